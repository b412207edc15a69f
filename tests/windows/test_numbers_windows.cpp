// The mobile, QQ and any-number windows on the fixture store: their texts,
// the key filter of the number field, 测算 by button and by Enter, and the
// main-window commands that open them.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "app/ui/TFrmmain.h"
#include "base/content.h"
#include "numbers/ui/number_windows.h"
#include "support/window_support.h"
#include "support/window_test.h"
#include "ui/dialogs.h"
#include "ui/notice.h"

using hm::NumberWindow;

using hm::testing::child;

namespace {

const QString kFixture = QStringLiteral(HENGMU_FIXTURES_DIR "/numbers");
const QString kRow0Omen = QStringLiteral("大展鸿图，信用得固，名利双收，可获成功");
const QString kRow72Omen = QStringLiteral("安乐自来，自然吉祥，力行不懈，终必成功");

QLineEdit* field(const QWidget& w) {
  return child<QLineEdit>(w, "edtmun");
}

// Number, 状态, 吉凶, 具体表现 as the result group shows them.
QStringList results(const QWidget& w) {
  return {child<QLabel>(w, "LabNumber")->text(), child<QLabel>(w, "LabState")->text(),
          child<QLabel>(w, "LabVerdict")->text(), child<QLabel>(w, "LabDetail")->text()};
}

QStringList labelTexts(const QWidget& w) {
  QStringList out;
  for (auto* l : w.findChildren<QLabel*>()) out << l->text();
  return out;
}

std::unique_ptr<NumberWindow> make(const QString& kind) {
  if (kind == QLatin1String("mobile")) return std::make_unique<hm::TFrm_SJcs>(nullptr);
  if (kind == QLatin1String("qq")) return std::make_unique<hm::TFrmQQhm>(nullptr);
  return std::make_unique<hm::TFrm_onther>(nullptr);
}

}  // namespace

class TestNumbersWindows : public hm::testing::WindowTest {
  Q_OBJECT

 public:
  TestNumbersWindows() : WindowTest(kFixture.toStdString()) {}

 private slots:
  void windowsCarryTheirTexts_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("maxLength");
    QTest::newRow("mobile") << "mobile"
                            << "TFrm_SJcs"
                            << "手机号码测算"
                            << QStringList{"输入号码：", "手机号码是：", "请注意：手机号码是11位，请正确输入。"} << 11;
    QTest::newRow("qq") << "qq"
                        << "TFrmQQhm"
                        << "QQ号码测试" << QStringList{"QQ号码：", "qq号码是："} << 18;
    QTest::newRow("any number") << "any"
                                << "TFrm_onther"
                                << "任意号码分析" << QStringList{"任意号码：", "输入号码是："} << 18;
  }

  void windowsCarryTheirTexts() {
    QFETCH(QString, kind);
    QFETCH(QString, objectName);
    QFETCH(QString, caption);
    QFETCH(QStringList, labels);
    QFETCH(int, maxLength);
    const auto w = make(kind);
    QCOMPARE(w->objectName(), objectName);
    QCOMPARE(w->windowTitle(), caption);
    const QStringList texts = labelTexts(*w);
    for (const QString& l : labels + QStringList{"状态：", "吉凶：", "具体表现："})
      QVERIFY2(texts.contains(l), qPrintable(l));
    QCOMPARE(child<QGroupBox>(*w, "RzGroupBox1")->title(), QStringLiteral("测算结果"));
    QCOMPARE(child<QPushButton>(*w, "RzButton1")->text(), QStringLiteral("测算"));
    QCOMPARE(child<QPushButton>(*w, "RzButton2")->text(), QStringLiteral("关闭"));
    QCOMPARE(field(*w)->maxLength(), maxLength);
    const bool mobile = kind == QLatin1String("mobile");
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("LabNote")) != nullptr, mobile);
    if (mobile)
      QVERIFY(child<QLabel>(*w, "LabNote")
                  ->text()
                  .startsWith(QStringLiteral("注：有些人会问，手机号码为什么会影响一个人的运势？")));
    for (const QString& r : results(*w)) QVERIFY(r.isEmpty());
  }

  void keyFilterLetsDigitsAndBackspaceThrough_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("mobile") << "mobile";
    QTest::newRow("qq") << "qq";
    QTest::newRow("any number") << "any";
  }

  void keyFilterLetsDigitsAndBackspaceThrough() {
    QFETCH(QString, kind);
    const auto w = make(kind);
    w->show();
    QLineEdit* edit = field(*w);
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("1a2-3 b.4+x"));
    QCOMPARE(edit->text(), QStringLiteral("1234"));
    // A full-width character typed as one key.
    QKeyEvent wide(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("５"));
    QApplication::sendEvent(edit, &wide);
    QCOMPARE(edit->text(), QStringLiteral("1234"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QStringLiteral("123"));
    QTest::keyClick(edit, Qt::Key_5, Qt::KeypadModifier);
    QCOMPARE(edit->text(), QStringLiteral("1235"));
    // Cursor keys still move: a digit typed after Home goes first.
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClicks(edit, QStringLiteral("9"));
    QCOMPARE(edit->text(), QStringLiteral("91235"));
    QVERIFY(hm::ui::RecordedMessageBoxes().isEmpty());
    for (const QString& r : results(*w)) QVERIFY(r.isEmpty());  // nothing ran
  }

  void fieldStopsAtItsLimit() {
    const auto mobile = make(QStringLiteral("mobile"));
    QTest::keyClicks(field(*mobile), QStringLiteral("1391234567899"));
    QCOMPARE(field(*mobile)->text(), QStringLiteral("13912345678"));
    const auto qq = make(QStringLiteral("qq"));
    QTest::keyClicks(field(*qq), QString(20, QLatin1Char('9')));
    QCOMPARE(field(*qq)->text(), QString(18, QLatin1Char('9')));
  }

  void enterRunsTheReadingAndASecondOneReplacesAllLabels() {
    const auto w = make(QStringLiteral("qq"));
    w->show();
    QLineEdit* edit = field(*w);
    QTest::keyClicks(edit, QStringLiteral("1"));
    QTest::keyClick(edit, Qt::Key_Return);
    QStringList r = results(*w);
    QCOMPARE(r.mid(0, 3), QStringList({"1", kRow0Omen, "吉"}));
    QVERIFY(r[3].startsWith(QStringLiteral("主人性格类型：[做事喜好凭直觉型]，其具体表现为：")));
    QVERIFY(w->isVisible());  // Enter is not the dialog's default button

    edit->setText(QStringLiteral("153"));
    QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
    r = results(*w);
    QCOMPARE(r.mid(0, 3), QStringList({"153", kRow72Omen, "吉"}));
    QVERIFY(r[3].startsWith(QStringLiteral("主人性格类型：[独断独行/吸引人型]")));

    // A pasted negative number: the fallback fills 具体表现 only.
    edit->setText(QStringLiteral("-1"));
    child<QPushButton>(*w, "RzButton1")->click();
    QCOMPARE(results(*w), QStringList({"-1", "", "", "对不起,此号不在分解之类。"}));
    QVERIFY(hm::ui::RecordedMessageBoxes().isEmpty());
  }

  void emptyOrPastedTextGetsTheNoticeAndKeepsTheLabels_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("good");
    QTest::addColumn<QString>("notice");
    QTest::newRow("mobile") << "mobile"
                            << "13912345678"
                            << "提示|请输入11位手机号码！";
    QTest::newRow("qq") << "qq"
                        << "81"
                        << "提示|请输入你的QQ号码！";
    QTest::newRow("any number") << "any"
                                << "81"
                                << "提示|请输入你的号码！";
  }

  void emptyOrPastedTextGetsTheNoticeAndKeepsTheLabels() {
    QFETCH(QString, kind);
    QFETCH(QString, good);
    QFETCH(QString, notice);
    const auto w = make(kind);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QLineEdit* edit = field(*w);
    edit->setText(good);
    child<QPushButton>(*w, "RzButton1")->click();
    const QStringList shown = results(*w);
    QCOMPARE(shown[0], good);

    QStringList expectedBoxes;
    for (const QString& text : {QStringLiteral("  "), QStringLiteral("12ab"), QStringLiteral("12 3")}) {
      edit->setText(text);
      child<QPushButton>(*w, "RzButton2")->setFocus();
      child<QPushButton>(*w, "RzButton1")->click();
      expectedBoxes << notice;
      QCOMPARE(hm::ui::RecordedMessageBoxes(), expectedBoxes);
      QCOMPARE(results(*w), shown);
      QVERIFY(edit->hasFocus());
    }
  }

  void mobileReadsTheStoreByItsLastFourDigits() {
    const auto w = make(QStringLiteral("mobile"));
    w->show();
    QLineEdit* edit = field(*w);
    QTest::keyClicks(edit, QStringLiteral("13912345678"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(results(*w),
             QStringList({"13912345678", "如走夜路，前途无光", "凶", "测试用的第七十八行正文，前后留有空格。"}));
    // Digits 8 to 11 of 5600 are a multiple of 80: the last row of the table.
    edit->setText(QStringLiteral("13800005600"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(results(*w), QStringList({"13800005600", "归元之数，周而复始", "吉", "测试用的第八十行正文。"}));
    // No row for key 11: the number alone.
    edit->setText(QStringLiteral("13800000011"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(results(*w), QStringList({"13800000011", "", "", ""}));
    // Fewer than eight characters.
    edit->setText(QStringLiteral("13800"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(hm::ui::RecordedMessageBoxes(), QStringList{"提示|请输入11位手机号码！"});
    QCOMPARE(results(*w)[0], QStringLiteral("13800000011"));
  }

  void closeButtonClosesTheWindow() {
    auto* w = new hm::TFrmQQhm(nullptr);
    w->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> guard = w;
    w->show();
    child<QPushButton>(*w, "RzButton2")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
  }

  void mainWindowCommandsOpenAFreshModalWindowEachTime() {
    hm::ui::SetModalNonBlocking(true);
    hm::TFrmmain main;
    main.show();
    const struct {
      const char* caption;
      const char* objectName;
    } cases[] = {
        {"手机号码分析", "TFrm_SJcs"},   {"手机号码", "TFrm_SJcs"},   {"QQ号码分析", "TFrmQQhm"},
        {"更多数字分析", "TFrm_onther"}, {"数字分析", "TFrm_onther"},
    };
    for (const auto& c : cases) {
      hm::ui::ModalWindowsShown().clear();
      main.RunCommand(QString::fromUtf8(c.caption));
      QCOMPARE(hm::ui::ModalWindowsShown(), QStringList{QString::fromLatin1(c.objectName)});
      QPointer<QWidget> first = main.findChild<QWidget*>(QString::fromLatin1(c.objectName));
      QVERIFY(first);
      QVERIFY(first->isVisible());
      main.RunCommand(QString::fromUtf8(c.caption));
      QCOMPARE(main.findChildren<QWidget*>(QString::fromLatin1(c.objectName)).size(), 2);
      for (QWidget* w : main.findChildren<QWidget*>(QString::fromLatin1(c.objectName))) w->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY(first.isNull());
      QVERIFY(main.findChildren<QWidget*>(QString::fromLatin1(c.objectName)).isEmpty());
    }
  }
};

QTEST_MAIN(TestNumbersWindows)
#include "test_numbers_windows.moc"
