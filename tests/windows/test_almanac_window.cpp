// The almanac window 黄道吉日 on the fixture store: its first showing on
// today's date, 测算 on typed dates, and the main-window commands that open it.
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include "app/ui/TFrmmain.h"
#include "base/content.h"
#include "base/dates.h"
#include "divination/ui/TFormHuangdao.h"
#include "support/broken_store.h"
#include "support/window_support.h"
#include "support/window_test.h"
#include "ui/notice.h"

using hm::TFormHuangdao;
using hm::testing::child;

namespace {

const QString kFixture = QStringLiteral(HENGMU_FIXTURES_DIR "/almanac");

QString label(const QWidget& w) {
  return child<QLabel>(w, "Label1")->text();
}
QString memo(const QWidget& w) {
  return child<QPlainTextEdit>(w, "Memo1")->toPlainText();
}

void typeDate(const QWidget& w, const QString& y, const QString& m, const QString& d) {
  child<QComboBox>(w, "SYear")->setEditText(y);
  child<QComboBox>(w, "SMonth")->setEditText(m);
  child<QComboBox>(w, "Sday")->setEditText(d);
  child<QPushButton>(w, "RzBitBtn1")->click();
}

QList<QWidget*> openWindows() {
  QList<QWidget*> out;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QStringLiteral("TFormHuangdao") && w->isVisible()) out << w;
  return out;
}

}  // namespace

class TestAlmanacWindow : public hm::testing::WindowTest {
  Q_OBJECT

 public:
  TestAlmanacWindow() : WindowTest(kFixture.toStdString(), false, {QStringLiteral("TFormHuangdao")}) {}

 private slots:
  void firstShowingPutsTodayInTheBoxesAndShowsItsEntry() {
    hm::testing::PinToday(2024, 2, 10);
    TFormHuangdao win;
    QCOMPARE(win.windowTitle(), QStringLiteral("黄道吉日"));
    QCOMPARE(win.size(), QSize(640, 560));
    QVERIFY(label(win).isEmpty());
    win.show();
    QCOMPARE(child<QComboBox>(win, "SYear")->currentText(), QStringLiteral("2024"));
    QCOMPARE(child<QComboBox>(win, "SMonth")->currentText(), QStringLiteral("02"));
    QCOMPARE(child<QComboBox>(win, "Sday")->currentText(), QStringLiteral("10"));
    QCOMPARE(label(win), QStringLiteral("2024-02-10  农历甲辰年正月初一 星期六 满日 金匮（黄道）"));
    QVERIFY(memo(win).startsWith(QStringLiteral("岁次:甲辰\n\n每日胎神占方:占门栖 房内东\n")));
    QVERIFY(!child<QPlainTextEdit>(win, "Memo1")->isReadOnly());
    auto* glossary = child<QPlainTextEdit>(win, "Memo2");
    QVERIFY(glossary->isReadOnly());
    // Folded away at first; the toggle unfolds it and folds it again.
    QVERIFY(!glossary->isVisible());
    auto* fold = child<QToolButton>(win, "GlossaryToggle");
    fold->click();
    QVERIFY(glossary->isVisible());
    fold->click();
    QVERIFY(!glossary->isVisible());
    QCOMPARE(glossary->document()->blockCount(), 34);
    QCOMPARE(child<QComboBox>(win, "SYear")->count(), 12);
    QVERIFY(hm::ui::RecordedMessageBoxes().isEmpty());
  }

  void aDayWithoutEntryOpensEmptyAndLaterKeepsWhatWasShown() {
    hm::testing::PinToday(2011, 1, 1);
    TFormHuangdao win;
    win.show();
    QVERIFY(label(win).isEmpty());
    QVERIFY(memo(win).isEmpty());

    typeDate(win, QStringLiteral("2010"), QStringLiteral("3"), QStringLiteral("05"));
    QCOMPARE(label(win), QStringLiteral("2010-3-05  农历庚寅年正月二十 星期五 建日 天刑（黑道）"));
    const QString shown = memo(win);
    typeDate(win, QStringLiteral("2011"), QStringLiteral("01"), QStringLiteral("01"));
    typeDate(win, QStringLiteral("2013"), QStringLiteral("02"), QStringLiteral("29"));
    typeDate(win, QStringLiteral("2012"), QStringLiteral(""), QStringLiteral("29"));
    typeDate(win, QStringLiteral("2101"), QStringLiteral("01"), QStringLiteral("01"));
    QCOMPARE(hm::ui::RecordedMessageBoxes(),
             QStringList({"提示|请选择有效的日期!", "提示|请选择月!", "提示|只能查询1901年至2100年的日期!"}));
    QCOMPARE(label(win), QStringLiteral("2010-3-05  农历庚寅年正月二十 星期五 建日 天刑（黑道）"));
    QCOMPARE(memo(win), shown);

    typeDate(win, QStringLiteral("2012"), QStringLiteral("02"), QStringLiteral("29"));
    QVERIFY(memo(win).endsWith(QStringLiteral("\n\n忌:开市 嫁娶")));
  }

  // On the real store, at the default size, the longest entries show whole:
  // 宜 and 忌 are read without scrolling.
  void favouredAndForbiddenShowWithoutScrolling() {
    hm::SetContentDir(HENGMU_BIN_DIR);
    hm::testing::PinToday(2024, 2, 10);
    TFormHuangdao win;
    win.show();
    QVERIFY(QTest::qWaitForWindowExposed(&win));
    auto* memo1 = child<QPlainTextEdit>(win, "Memo1");
    // 1902-01-01 has the longest lines of the two centuries.
    for (const char* day : {"01", "02"}) {
      typeDate(win, QStringLiteral("1902"), QStringLiteral("01"), QString::fromLatin1(day));
      QVERIFY(memo(win).contains(QStringLiteral("\n\n忌:")));
      QCoreApplication::processEvents();
      QCOMPARE(memo1->verticalScrollBar()->maximum(), 0);
    }
    QVERIFY(memo(win).contains(QStringLiteral("\n冲:(")));  // 冲 said once
    QVERIFY(hm::ui::RecordedMessageBoxes().isEmpty());
  }

  void storeFailureOnOpeningReachesTheErrorBox() {
    const hm::testing::BrokenStore broken(kFixture.toStdString(), "MokBirth.dll", {"huangdao"});
    hm::SetContentDir(broken.Dir());
    hm::testing::PinToday(2024, 2, 10);
    TFormHuangdao win;
    win.show();
    QCOMPARE(hm::ui::RecordedMessageBoxes().size(), 1);
    QVERIFY(hm::ui::RecordedMessageBoxes().first().startsWith(hm::ui::AppTitle() + "|"));
    hm::SetContentDir(kFixture.toStdString());
  }

  void bothCommandsOpenAFreshModelessWindowEachTime() {
    hm::testing::PinToday(2024, 2, 10);
    hm::TFrmmain w;
    w.show();
    w.RunCommand(QStringLiteral("黄道吉日"));
    w.RunCommand(QStringLiteral("本日吉日"));
    const auto opened = openWindows();
    QCOMPARE(opened.size(), 2);
    QVERIFY(!opened[0]->isModal());
    QVERIFY(opened[0]->pos() != opened[1]->pos());
    QCOMPARE(label(*opened[1]), QStringLiteral("2024-02-10  农历甲辰年正月初一 星期六 满日 金匮（黄道）"));

    QPointer<QWidget> first = opened[0];
    child<QPushButton>(*first, "RzBitBtn2")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    QCOMPARE(openWindows().size(), 1);
  }
};

QTEST_MAIN(TestAlmanacWindow)
#include "test_almanac_window.moc"
