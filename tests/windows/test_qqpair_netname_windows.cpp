// The QQ-pairing window QQ缘分配对 and the net-name window 网名分析 on the
// fixture store: key filters, Enter, the checks with their notices and
// focus, the results, and the main-window commands that open them.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/ui/TFrmmain.h"
#include "base/content.h"
#include "numbers/ui/TFormQQpeidui.h"
#include "numbers/ui/TFrmWangming.h"
#include "support/broken_store.h"
#include "support/window_support.h"
#include "support/window_test.h"
#include "ui/dialogs.h"
#include "ui/notice.h"

using hm::TFormQQpeidui;
using hm::TFrmWangming;

using hm::testing::button;
using hm::testing::child;

namespace {

const QString kFixture = QStringLiteral(HENGMU_FIXTURES_DIR "/qqpd");

QStringList labelTexts(const QWidget& w) {
  QStringList out;
  for (auto* l : w.findChildren<QLabel*>())
    if (!l->text().isEmpty()) out << l->text();
  return out;
}

QString pairingText(const TFormQQpeidui& w) {
  return child<QLabel>(*child<QGroupBox>(w, "RzGroupBox1"), "RzLabel3")->text();
}

// Types the text key by key, as a keyboard (or an input method committing
// one character at a time) would; QTest::keyClicks takes Latin-1 only.
void typeText(QWidget* widget, const QString& text) {
  for (const QChar ch : text) {
    if (ch.unicode() < 0x80)
      QTest::keyClick(widget, ch.toLatin1());
    else
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
}

QString notice(const char* text) {
  return QStringLiteral("提示|") + QString::fromUtf8(text);
}

}  // namespace

class TestQQPairNetNameWindows : public hm::testing::WindowTest {
  Q_OBJECT

 public:
  TestQQPairNetNameWindows() : WindowTest(kFixture.toStdString()) {}

 private slots:
  void commandsOpenAFreshModalWindowEachTime() {
    hm::ui::SetModalNonBlocking(true);
    hm::TFrmmain w;
    w.show();
    w.RunCommand(QStringLiteral("QQ缘分配对"));
    w.RunCommand(QStringLiteral("QQ配对"));
    w.RunCommand(QStringLiteral("网名分析"));
    QCOMPARE(hm::ui::ModalWindowsShown(), QStringList({"TFormQQpeidui", "TFormQQpeidui", "TFrmWangming"}));
    const auto pairs = w.findChildren<TFormQQpeidui*>();
    QCOMPARE(pairs.size(), 2);
    QCOMPARE(pairs[0]->windowTitle(), QStringLiteral("QQ号码缘分配对"));
    QCOMPARE(w.findChild<TFrmWangming*>()->windowTitle(), QStringLiteral("网名与性格"));

    QPointer<TFormQQpeidui> first = pairs[0];
    button(*first, QStringLiteral("关闭"))->click();
    QTRY_VERIFY(first.isNull());  // destroyed when closed
    QPointer<TFrmWangming> net = w.findChild<TFrmWangming*>();
    button(*net, QStringLiteral("关闭"))->click();
    QTRY_VERIFY(net.isNull());
    pairs[1]->close();
    QVERIFY(hm::ui::RecordedMessageBoxes().isEmpty());
  }

  void qqWindowLabelsAndFields() {
    TFormQQpeidui win(nullptr);
    QCOMPARE(labelTexts(win), QStringList({"我的QQ：", "对方QQ："}));
    QCOMPARE(child<QGroupBox>(win, "RzGroupBox1")->title(), QStringLiteral("测算结果"));
    QVERIFY(child<QLabel>(win, "RzLabel3")->wordWrap());
    QCOMPARE(child<QLineEdit>(win, "QQ1")->maxLength(), 18);
    QCOMPARE(child<QLineEdit>(win, "QQ2")->maxLength(), 18);
    button(win, QStringLiteral("测算"));
    button(win, QStringLiteral("关闭"));
  }

  void qqFieldsPassOnlyDigitsBackspaceAndEnter() {
    TFormQQpeidui win(nullptr);
    win.show();
    const struct {
      const char* label;
      const char* field;
      const char* typed;
      int backspaces;
      const char* text;
    } cases[] = {
        {"digits pass", "QQ1", "1234567890", 0, "1234567890"},
        {"letters, blanks and signs are dropped", "QQ2", "1a2 3-4+5.", 0, "12345"},
        {"Chinese and full-width characters are dropped", "QQ1", "1一2１3", 0, "123"},
        {"Backspace passes", "QQ2", "98765", 2, "987"},
        {"at most 18 digits", "QQ1", "12345678901234567890", 0, "123456789012345678"},
    };
    for (const auto& c : cases) {
      auto* edit = child<QLineEdit>(win, c.field);
      edit->clear();
      typeText(edit, QString::fromUtf8(c.typed));
      for (int k = 0; k < c.backspaces; ++k) QTest::keyClick(edit, Qt::Key_Backspace);
      QCOMPARE(edit->text(), QString::fromUtf8(c.text));
    }
  }

  void enterInAQQFieldDoesNotRead() {
    TFormQQpeidui win(nullptr);
    win.show();
    QVERIFY(QTest::qWaitForWindowActive(&win));
    // Empty fields: a reading would give a notice. Enter in the first field
    // moves on to the second.
    child<QLineEdit>(win, "QQ1")->setFocus();
    QTest::keyClick(child<QLineEdit>(win, "QQ1"), Qt::Key_Return);
    QVERIFY(child<QLineEdit>(win, "QQ2")->hasFocus());
    QTest::keyClick(child<QLineEdit>(win, "QQ2"), Qt::Key_Enter);
    QVERIFY(hm::ui::RecordedMessageBoxes().isEmpty());
    // Good numbers: a reading would fill the label.
    child<QLineEdit>(win, "QQ1")->setText(QStringLiteral("12345"));
    child<QLineEdit>(win, "QQ2")->setText(QStringLiteral("67890"));
    QTest::keyClick(child<QLineEdit>(win, "QQ2"), Qt::Key_Return);
    QCOMPARE(pairingText(win), QString());
    QVERIFY(hm::ui::RecordedMessageBoxes().isEmpty());
    button(win, QStringLiteral("测算"))->click();
    QCOMPARE(pairingText(win), QStringLiteral("四十五：心有灵犀，默契十足。"));
  }

  void qqChecksShowTheirNoticeAndFocusTheField() {
    TFormQQpeidui win(nullptr);
    win.show();
    auto* own = child<QLineEdit>(win, "QQ1");
    auto* other = child<QLineEdit>(win, "QQ2");
    const struct {
      const char* label;
      const char* own;  // pasted text, the key filter does not see it
      const char* other;
      const char* notice;
      const char* focus;
    } cases[] = {
        {"own empty", "  ", "67890", "请输入自己的QQ号码！", "QQ1"},
        {"own of 4 digits", "1234", "", "请输入正确的QQ号码！", "QQ1"},
        {"own of 11 digits", "12345678901", "67890", "请输入正确的QQ号码！", "QQ1"},
        {"own with a pasted letter", "1234x", "67890", "请输入正确的QQ号码！", "QQ1"},
        {"other empty", "12345", "", "请输入对方的QQ号码！", "QQ2"},
        {"other of 4 digits", "12345", "1234", "请输入正确的QQ号码！", "QQ2"},
        {"other with a pasted Chinese character", "12345", "6789十", "请输入正确的QQ号码！", "QQ2"},
    };
    for (const auto& c : cases) {
      hm::ui::RecordedMessageBoxes().clear();
      child<QLabel>(win, "RzLabel3")->setText(QStringLiteral("上一次"));
      own->setText(QString::fromUtf8(c.own));
      other->setText(QString::fromUtf8(c.other));
      (QString::fromLatin1(c.focus) == "QQ1" ? other : own)->setFocus();
      button(win, QStringLiteral("测算"))->click();
      QVERIFY2(hm::ui::RecordedMessageBoxes() == QStringList{notice(c.notice)}, c.label);
      QVERIFY2(win.focusWidget() == child<QLineEdit>(win, c.focus), c.label);
      QVERIFY2(pairingText(win) == QStringLiteral("上一次"), c.label);
    }
  }

  void qqResultsReplaceTheLabel() {
    TFormQQpeidui win(nullptr);
    win.show();
    const struct {
      const char* label;
      const char* own;
      const char* other;
      const char* text;
    } cases[] = {
        {"sum 45", "12345", "67890", "四十五：心有灵犀，默契十足。"},
        {"exactly 5 and 10 digits, sum 100", "55000", "9999999999", "一或一百：天作之合，情投意合。 "},
        {"sum 180 read as 80", "9999999999", "9999999999", "四或八十：缘分平平，需要用心经营。\n多些耐心，自有转机。"},
        {"no row: the label is cleared", "10000", "00001", ""},
        {"blanks around the numbers", " 67890 ", " 12345", "四十五：心有灵犀，默契十足。"},
    };
    for (const auto& c : cases) {
      child<QLineEdit>(win, "QQ1")->setText(QString::fromUtf8(c.own));
      child<QLineEdit>(win, "QQ2")->setText(QString::fromUtf8(c.other));
      button(win, QStringLiteral("测算"))->click();
      QVERIFY2(pairingText(win) == QString::fromUtf8(c.text), c.label);
    }
    QVERIFY(hm::ui::RecordedMessageBoxes().isEmpty());
  }

  void qqStoreFailureReachesTheErrorBox() {
    const hm::testing::BrokenStore broken(kFixture.toStdString(), "MokBirth.dll", {"QQpd"});
    hm::SetContentDir(broken.Dir());
    TFormQQpeidui win(nullptr);
    win.show();
    child<QLabel>(win, "RzLabel3")->setText(QStringLiteral("上一次"));
    child<QLineEdit>(win, "QQ1")->setText(QStringLiteral("12345"));
    child<QLineEdit>(win, "QQ2")->setText(QStringLiteral("67890"));
    button(win, QStringLiteral("测算"))->click();
    QCOMPARE(hm::ui::RecordedMessageBoxes().size(), 1);
    QVERIFY(hm::ui::RecordedMessageBoxes().first().startsWith(hm::ui::AppTitle() + "|"));
    QCOMPARE(pairingText(win), QStringLiteral("上一次"));
    hm::SetContentDir(kFixture.toStdString());
  }

  void netWindowLabelsAndField() {
    TFrmWangming win(nullptr);
    QCOMPARE(labelTexts(win), QStringList({"输入网名："}));
    QCOMPARE(child<QGroupBox>(win, "RzGroupBox1")->title(), QStringLiteral("测算结果"));
    QVERIFY(child<QLabel>(win, "lblName")->wordWrap());
    QVERIFY(child<QLabel>(win, "lblPersonality")->wordWrap());
    button(win, QStringLiteral("测算"));
    button(win, QStringLiteral("关闭"));
  }

  void netFieldTakesAnyCharacterUpTo18Bytes() {
    TFrmWangming win(nullptr);
    win.show();
    auto* edit = child<QLineEdit>(win, "edtmun");
    const struct {
      const char* label;
      const char* typed;
      const char* text;
    } cases[] = {
        {"letters, digits and signs", "a1!@ b", "a1!@ b"},
        {"Chinese and symbols", "张⒓Θ", "张⒓Θ"},
        {"at most 18 GBK bytes", "一二三四五六七八九十", "一二三四五六七八九"},
        {"a character that no longer fits stays out", "12345678901234567张", "12345678901234567"},
    };
    for (const auto& c : cases) {
      edit->clear();
      typeText(edit, QString::fromUtf8(c.typed));
      QVERIFY2(edit->text() == QString::fromUtf8(c.text), c.label);
    }
  }

  void netReadingByButtonAndByEnter() {
    TFrmWangming win(nullptr);
    win.show();
    auto* edit = child<QLineEdit>(win, "edtmun");
    auto* name = child<QLabel>(win, "lblName");
    auto* personality = child<QLabel>(win, "lblPersonality");
    const struct {
      const char* label;
      const char* field;
      bool byEnter;
      const char* name;
      const char* personality;
    } cases[] = {
        {"ending in 张", "小张", false, "你的网名：小张", "你的性格：老实，想问题容易兜圈子"},
        {"Enter runs the reading", "abc7", true, "你的网名：abc7", "你的性格：大丈夫主义者"},
        {"⒓ reads b", "⒓", true, "你的网名：⒓", "你的性格：老实，沉默"},
        {"Θ reads h, shown without blanks", " Θ ", false, "你的网名：Θ", "你的性格：自立，自强，可依靠"},
        {"0 reads j", "0", true, "你的网名：0", "你的性格：煽情高手"},
        {"full-width letters", "ＡＢｃ", false, "你的网名：ＡＢｃ", "你的性格：可爱，较明显的自恋"},
        {"punctuation only", "!!", true, "你的网名：!!",
         "你的性格：网名末尾没有可以解读的字母、数字或汉字，请换一个网名再试！"},
    };
    for (const auto& c : cases) {
      edit->setText(QString::fromUtf8(c.field));
      if (c.byEnter)
        QTest::keyClick(edit, Qt::Key_Return);
      else
        button(win, QStringLiteral("测算"))->click();
      QVERIFY2(name->text() == QString::fromUtf8(c.name), c.label);
      QVERIFY2(personality->text() == QString::fromUtf8(c.personality), c.label);
    }
    QVERIFY(hm::ui::RecordedMessageBoxes().isEmpty());

    // An empty name: one notice (Enter does not also press a button), and
    // the lines keep their text.
    edit->setText(QStringLiteral("   "));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(hm::ui::RecordedMessageBoxes(), QStringList{notice("请输入你的网名！")});
    button(win, QStringLiteral("测算"))->click();
    QCOMPARE(hm::ui::RecordedMessageBoxes().size(), 2);
    QCOMPARE(name->text(), QStringLiteral("你的网名：!!"));
  }
};

QTEST_MAIN(TestQQPairNetNameWindows)
#include "test_qqpair_netname_windows.moc"
