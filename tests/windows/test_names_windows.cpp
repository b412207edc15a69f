// The name-choosing window 取名宝典 and the surname-origin window 姓氏起源 on
// the fixture store, and the main-window commands that open them.
#include <sqlite3.h>

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QtTest>

#include "app/ui/TFrmmain.h"
#include "base/content.h"
#include "names/ui/TFrmChangeName.h"
#include "names/ui/TFrmNameCome.h"
#include "support/window_support.h"
#include "support/window_test.h"
#include "ui/notice.h"

using hm::TFrmChangeName;
using hm::TFrmNameCome;

using hm::testing::button;
using hm::testing::child;

namespace {

const QString kFixture = QStringLiteral(HENGMU_FIXTURES_DIR "/namechoose");

QStringList items(const QComboBox* box) {
  QStringList out;
  for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
  return out;
}

QList<QWidget*> openWindows(const QString& objectName) {
  QList<QWidget*> out;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == objectName && w->isVisible()) out << w;
  return out;
}

void setNames(hm::TFrmmain& w, const QString& surname, const QString& given) {
  child<QLineEdit>(w, "NameA")->setText(surname);
  child<QLineEdit>(w, "NameB")->setText(given);
}

// (3, 32) is left out: the fixture has no characters of 32 strokes.
const QStringList kOpeningEntries = {"第一字:3画 第二字:2画", "第一字:13画 第二字:22画", "第一字:23画 第二字:12画"};
const QStringList kModeEntries = {"名1字:3画 名2字:2画", "名1字:13画 名2字:22画", "名1字:23画 名2字:12画"};

}  // namespace

class TestNamesWindows : public hm::testing::WindowTest {
  Q_OBJECT

 public:
  TestNamesWindows()
      : WindowTest(kFixture.toStdString(), false, {QStringLiteral("TFrmChangeName"), QStringLiteral("TFrmNameCome")}) {}

 private slots:
  void choosingCommandNeedsOnlyTheSurname() {
    hm::TFrmmain w;
    w.show();
    w.State().record.GivenName = "明";
    setNames(w, QString(), QStringLiteral("文心"));
    w.RunCommand(QStringLiteral("起名宝典"));
    QCOMPARE(hm::ui::RecordedMessageBoxes(), QStringList({"提示|姓不能为空!"}));

    QVERIFY(openWindows(QStringLiteral("TFrmChangeName")).isEmpty());

    // No given name yet: the window opens on the surname alone.
    setNames(w, QStringLiteral(" 高 "), QStringLiteral("  "));
    w.RunCommand(QStringLiteral("起名宝典"));
    QCOMPARE(hm::ui::RecordedMessageBoxes().size(), 1);
    QCOMPARE(w.State().record.Surname, "高");
    QCOMPARE(w.State().record.GivenName, "");
    QCOMPARE(openWindows(QStringLiteral("TFrmChangeName")).size(), 1);
    hm::testing::CloseWindows({QStringLiteral("TFrmChangeName")});

    setNames(w, QStringLiteral("高"), QStringLiteral(" 文心"));
    w.RunCommand(QStringLiteral("起名宝典"));
    QCOMPARE(hm::ui::RecordedMessageBoxes().size(), 1);
    QCOMPARE(w.State().record.GivenName, "文心");
    const auto opened = openWindows(QStringLiteral("TFrmChangeName"));
    QCOMPARE(opened.size(), 1);
    auto* win = qobject_cast<TFrmChangeName*>(opened.first());
    QCOMPARE(win->windowTitle(), QStringLiteral("取名宝典"));
    QVERIFY(!win->isModal());
    QCOMPARE(child<QLineEdit>(*win, "RzEdit1")->text(), QStringLiteral("高"));
    QVERIFY(child<QLineEdit>(*win, "RzEdit1")->isReadOnly());
    QCOMPARE(items(child<QComboBox>(*win, "ComboBCode")), kOpeningEntries);
  }

  void quickNamingOpensTheNameChoosingWindow() {
    hm::TFrmmain w;
    w.show();
    setNames(w, QStringLiteral("高"), QString());
    w.RunCommand(QStringLiteral("快速起名"));
    QVERIFY(hm::ui::RecordedMessageBoxes().isEmpty());
    QCOMPARE(openWindows(QStringLiteral("TFrmChangeName")).size(), 1);
    QVERIFY(w.findChildren<QWidget*>(QStringLiteral("TFrmQigua")).isEmpty());
  }

  void originWindowStartsWithTheEnteredSurname() {
    hm::TFrmmain w;
    w.show();
    setNames(w, QStringLiteral(" 张 "), QString());
    w.RunCommand(QStringLiteral("姓氏起源"));
    const auto origin = openWindows(QStringLiteral("TFrmNameCome"));
    QCOMPARE(origin.size(), 1);
    QCOMPARE(child<QComboBox>(*origin.first(), "RzComboBox1")->currentText(), QStringLiteral("张"));
  }

  void modelessWindowsStayOpenSideBySideAndGoWhenClosed() {
    hm::TFrmmain w;
    w.show();
    setNames(w, QStringLiteral("高"), QStringLiteral("文心"));
    w.RunCommand(QStringLiteral("起名宝典"));
    w.RunCommand(QStringLiteral("起名宝典"));
    w.RunCommand(QStringLiteral("姓氏起源"));
    w.RunCommand(QStringLiteral("姓氏起源"));
    const auto choosing = openWindows(QStringLiteral("TFrmChangeName"));
    const auto origin = openWindows(QStringLiteral("TFrmNameCome"));
    QCOMPARE(choosing.size(), 2);
    QCOMPARE(origin.size(), 2);
    QVERIFY(choosing[0]->pos() != choosing[1]->pos());  // neither hides the other

    QPointer<QWidget> first = choosing[0];
    QPointer<QWidget> second = origin[0];
    button(*first, QStringLiteral("关闭"))->click();
    button(*second, QStringLiteral("关闭"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    QVERIFY(second.isNull());
    QCOMPARE(openWindows(QStringLiteral("TFrmChangeName")).size(), 1);
  }

  void modeButtonsRefillTheListWithTheirOwnWording() {
    TFrmChangeName win(nullptr, QStringLiteral("高"));
    win.show();
    auto* list = child<QComboBox>(win, "ComboBCode");
    QVERIFY(child<QRadioButton>(win, "RzRadioButton2")->isChecked());
    QCOMPARE(items(list), kOpeningEntries);
    QCOMPARE(list->currentIndex(), 0);

    QTest::mouseClick(child<QRadioButton>(win, "RzRadioButton1"), Qt::LeftButton);
    QCOMPARE(items(list), QStringList({"名1字:14画"}));
    QCOMPARE(list->currentIndex(), 0);
    QTest::mouseClick(child<QRadioButton>(win, "RzRadioButton2"), Qt::LeftButton);
    QCOMPARE(items(list), kModeEntries);
    // Clicking the chosen button again lists again.
    list->setCurrentIndex(2);
    QTest::mouseClick(child<QRadioButton>(win, "RzRadioButton2"), Qt::LeftButton);
    QCOMPARE(items(list), kModeEntries);
    QCOMPARE(list->currentIndex(), 0);
  }

  void takingANameFillsTheCharacterMemos() {
    TFrmChangeName win(nullptr, QStringLiteral("高"));
    win.show();
    QVERIFY(QTest::qWaitForWindowExposed(&win));
    auto* one = child<QPlainTextEdit>(win, "NameOne");
    auto* two = child<QPlainTextEdit>(win, "NameTwo");
    QVERIFY(one->isReadOnly() && two->isReadOnly());
    auto* take = button(win, QStringLiteral("取名"));

    const struct {
      int mode;  // 1 一个字名, 2 两个字名
      int entry;
      const char* first;
      const char* second;
    } cases[] = {
        {2, 0, "子川三", "丁乃力"},  // (3, 2)
        {2, 1, "义禄裕", "骁懿鉴"},  // (13, 22)
        {1, 0, "嘉寿福", ""},        // 14; the second memo is only cleared
    };
    for (const auto& c : cases) {
      QTest::mouseClick(child<QRadioButton>(win, c.mode == 1 ? "RzRadioButton1" : "RzRadioButton2"), Qt::LeftButton);
      child<QComboBox>(win, "ComboBCode")->setCurrentIndex(c.entry);
      two->setPlainText(QStringLiteral("上一次"));
      take->click();
      QCOMPARE(one->toPlainText(), QString::fromUtf8(c.first));
      QCOMPARE(two->toPlainText(), QString::fromUtf8(c.second));
    }

    // The first character's memo reads top to bottom: one character a line.
    QTest::mouseClick(child<QRadioButton>(win, "RzRadioButton2"), Qt::LeftButton);
    take->click();
    QCoreApplication::processEvents();
    const QTextBlock block = one->document()->firstBlock();
    QCOMPARE(block.text(), QStringLiteral("子川三"));
    QCOMPARE(block.layout()->lineCount(), 3);
    QVERIFY(hm::ui::RecordedMessageBoxes().isEmpty());
  }

  void surnameWithoutFirstGradeRowListsNothing() {
    TFrmChangeName win(nullptr, QStringLiteral("林"));
    win.show();
    auto* list = child<QComboBox>(win, "ComboBCode");
    QCOMPARE(list->count(), 0);
    QCOMPARE(list->currentIndex(), -1);
    child<QPlainTextEdit>(win, "NameOne")->setPlainText(QStringLiteral("上一次"));
    button(win, QStringLiteral("取名"))->click();
    QCOMPARE(child<QPlainTextEdit>(win, "NameOne")->toPlainText(), QString());
    QVERIFY(hm::ui::RecordedMessageBoxes().isEmpty());
  }

  void trialNameTestWritesTheResultMemo() {
    TFrmChangeName win(nullptr, QStringLiteral("高"));
    win.show();
    auto* given = child<QLineEdit>(win, "RzEdit2");
    auto* memo = child<QTextEdit>(win, "RzMemo1");
    auto* test = button(win, QStringLiteral("确认测算"));

    test->click();  // no trial name yet: nothing happens
    QCOMPARE(memo->toPlainText(), QString());

    for (QChar c : QStringLiteral("文心王")) {
      QTest::sendKeyEvent(QTest::Press, given, Qt::Key_unknown, QString(c), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, given, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QCOMPARE(given->text(), QStringLiteral("文心"));  // four GBK bytes
    test->click();
    const QString expected = QStringLiteral(
        "高文心,您的三才为木火金\n\n\n    木火金：先成后败，须防意外。\n\n"
        "天格: 11\n地格: 8\n人格: 14\n总格: 18\n外格: 5\n\n\n十八数：有志竟成，权威显达。\n\n补充:\n"
        "天格11分析:\n    十一数：草木逢春，稳健发达。\n\n地格8分析:\n    八数：意志刚健，勤勉发展。\n\n"
        "人格14分析:\n    十四数：家缘薄弱，孤独遭难。\n\n外格5分析:\n    无结果,请听下回分解");
    QCOMPARE(memo->toPlainText(), expected);

    given->setText(QStringLiteral("  "));
    test->click();
    QCOMPARE(memo->toPlainText(), expected);
    QVERIFY(hm::ui::RecordedMessageBoxes().isEmpty());

    // In a fresh window, Enter in the trial name runs 确认测算 (and not 取名).
    TFrmChangeName other(nullptr, QStringLiteral("高"));
    other.show();
    auto* otherGiven = child<QLineEdit>(other, "RzEdit2");
    otherGiven->setText(QStringLiteral("文心"));
    const QString listed = child<QPlainTextEdit>(other, "NameOne")->toPlainText();
    QTest::keyClick(otherGiven, Qt::Key_Return);
    QCOMPARE(child<QTextEdit>(other, "RzMemo1")->toPlainText(), expected);
    QCOMPARE(child<QPlainTextEdit>(other, "NameOne")->toPlainText(), listed);
  }

  // The first-grade statement reaches the error box; a failed stroke lookup
  // only leaves the list empty.
  void choosingStoreFailures() {
    QTemporaryDir dir;
    QVERIFY(QFile::copy(kFixture + "/MokFile.dll", dir.filePath("MokFile.dll")));
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(dir.filePath("MokFile.dll").toUtf8().constData(), &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db, "drop table sancai", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    hm::SetContentDir(dir.path().toStdString());
    {
      TFrmChangeName win(nullptr, QStringLiteral("高"));
      win.show();
      QCOMPARE(hm::ui::RecordedMessageBoxes(),
               QStringList({"衡木命理|no such table: sancai (" + dir.filePath("MokFile.dll") + ")"}));
      QCOMPARE(child<QComboBox>(win, "ComboBCode")->count(), 0);
    }
    hm::ui::RecordedMessageBoxes().clear();
    hm::SetContentDir(QDir(kFixture).filePath("src").toStdString());
    TFrmChangeName win(nullptr, QStringLiteral("高"));
    win.show();
    QCOMPARE(child<QComboBox>(win, "ComboBCode")->count(), 0);
    QVERIFY(hm::ui::RecordedMessageBoxes().isEmpty());
  }

  void surnameListIsInPinyinOrder() {
    TFrmNameCome win;
    win.show();
    QCOMPARE(win.windowTitle(), QStringLiteral("姓氏起源"));
    auto* box = child<QComboBox>(win, "RzComboBox1");
    QVERIFY(box->isEditable());
    QCOMPARE(box->currentText(), QString());
    QStringList chinese = items(box);
    QCOMPARE(chinese.size(), 7);
    chinese.removeAll(QStringLiteral("O'Neil"));
    QCOMPARE(chinese, QStringList({"艾", "白", "陈", "欧阳", "张", "赵"}));
    // Whatever order the store gives, not by character codes.
    QCOMPARE(TFrmNameCome::SortedForReaders({"赵", "张", "欧阳", "陈", "白", "艾"}),
             QStringList({"艾", "白", "陈", "欧阳", "张", "赵"}));
  }

  void searchShowsTheOriginOfTheTypedSurname() {
    TFrmNameCome win;
    win.show();
    auto* box = child<QComboBox>(win, "RzComboBox1");
    auto* memo = child<QPlainTextEdit>(win, "RzMemo1");
    auto* search = button(win, QStringLiteral("开始搜索"));
    const QString zhang = QStringLiteral("张姓出自黄帝之孙挥。\n挥造弓矢，受封于张。");
    const QString zhao = QStringLiteral("赵姓出自嬴姓，造父封于赵城。");
    const struct {
      const char* label;
      QString typed;
      QString shown;
    } steps[] = {
        {"typed, not chosen", QStringLiteral("张"), zhang},
        {"typed with blanks", QStringLiteral("  赵 "), zhao},
        {"missing: said plainly, not the text before", QStringLiteral("钱"), QStringLiteral("未收录“钱”姓的资料")},
        {"a quote in the surname", QStringLiteral("O'Neil"), QStringLiteral("O'Neil 是带撇号的姓。")},
        {"empty: the area is cleared", QString(), QString()},
    };
    for (const auto& s : steps) {
      box->setEditText(s.typed);
      search->click();
      QVERIFY2(memo->toPlainText() == s.shown, s.label);
    }
    QCOMPARE(box->count(), 7);  // searching adds nothing to the list
    QVERIFY(hm::ui::RecordedMessageBoxes().isEmpty());
  }

  void surnameStoreFailuresReachTheErrorBox() {
    TFrmNameCome win;
    win.show();
    auto* memo = child<QPlainTextEdit>(win, "RzMemo1");
    child<QComboBox>(win, "RzComboBox1")->setEditText(QStringLiteral("张"));
    button(win, QStringLiteral("开始搜索"))->click();
    const QString shown = memo->toPlainText();

    const QString sources = QDir(kFixture).filePath("src");
    const QString message = "衡木命理|无法打开数据文件 " + sources + "/MokBirth.dll";
    hm::SetContentDir(sources.toStdString());
    button(win, QStringLiteral("开始搜索"))->click();
    QCOMPARE(hm::ui::RecordedMessageBoxes(), QStringList({message}));
    QCOMPARE(memo->toPlainText(), shown);

    // Opening needs the list: the command reports the failure and opens nothing.
    hm::TFrmmain w;
    w.show();
    w.RunCommand(QStringLiteral("姓氏起源"));
    QCOMPARE(hm::ui::RecordedMessageBoxes(), QStringList({message, message}));
    QCOMPARE(openWindows(QStringLiteral("TFrmNameCome")).size(), 1);
  }
};

QTEST_MAIN(TestNamesWindows)
#include "test_names_windows.moc"
