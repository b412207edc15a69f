// The coin-divination, character and fingerprint windows on the fixture
// store: modes, throws and reminders, saving and printing, the key filters
// and what the main-window commands open and write.
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>
#include <csignal>
#include <deque>
#include <memory>

#include "app/ui/TFrmmain.h"
#include "base/content.h"
#include "base/text.h"
#include "divination/ui/TFrmQigua.h"
#include "divination/ui/TFrmcezhi.h"
#include "divination/ui/TFrmzhiwen.h"
#include "support/broken_store.h"
#include "support/window_support.h"
#include "support/window_test.h"
#include "ui/dialogs.h"
#include "ui/notice.h"

using hm::testing::child;

namespace {

const QString kFixture = QStringLiteral(HENGMU_FIXTURES_DIR "/coin");

hm::CoinDraw scripted(std::deque<int> values) {
  auto shared = std::make_shared<std::deque<int>>(std::move(values));
  return [shared](int) {
    const int v = shared->front();
    shared->pop_front();
    return v;
  };
}

QString faceOf(const QWidget& w, const char* image) {
  return child<QLabel>(w, image)->property("face").toString();
}

// Types text key by key, as an input method hands over characters that
// QTest::keyClicks cannot send.
void type(QWidget* edit, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(edit, &press);
  }
}

QStringList captions(const QWidget& w) {
  QStringList out;
  for (const char* name : {"CaptionA", "CaptionB", "CaptionC", "CaptionD", "CaptionE", "CaptionF"})
    out << child<QLabel>(w, name)->text();
  return out;
}

QString verdict(const QWidget& w) {
  return child<QLabel>(w, "Label9")->text();
}

QString paneText(const QWidget& w) {
  return child<QTextEdit>(w, "RzMemo1")->toPlainText();
}

const char* const kThrowButtons[] = {"RzBitBtn6", "RzBitBtn7", "RzBitBtn8", "RzBitBtn9", "RzBitBtn10", "RzBitBtn5"};

// A manual cast of six throws that all land on the 反面 (draws of 0): the
// code 111111, 乾 in the fixture.
std::unique_ptr<hm::TFrmQigua> castQian() {
  auto w = std::make_unique<hm::TFrmQigua>(nullptr, scripted({0, 0, 0, 0, 0, 0}));
  child<QRadioButton>(*w, "RzRadioButton1")->click();
  for (const char* b : kThrowButtons) child<QPushButton>(*w, b)->click();
  child<QPushButton>(*w, "RzBitBtn1")->click();
  return w;
}

QDialog* visibleCharacterWindow(QWidget& main) {
  for (auto* d : main.findChildren<QDialog*>(QStringLiteral("TFrmcezhi")))
    if (d->isVisible()) return d;
  return nullptr;
}

}  // namespace

class TestCoinWindows : public hm::testing::WindowTest {
  Q_OBJECT

 public:
  TestCoinWindows() : WindowTest(kFixture.toStdString()) {}

 private slots:
  void opensInAutomaticModeAndRefusesThrowsThere() {
    hm::TFrmQigua w(nullptr, scripted({2}));
    QCOMPARE(w.windowTitle(), QStringLiteral("金钱卦"));
    QVERIFY(child<QRadioButton>(w, "RzRadioButton2")->isChecked());
    QCOMPARE(verdict(w), QStringLiteral("未起卦"));
    QCOMPARE(faceOf(w, "Image1"), QStringLiteral("正面"));
    QCOMPARE(faceOf(w, "Image2"), QStringLiteral("反面"));
    for (const char* b : kThrowButtons) QVERIFY(!child<QPushButton>(w, b)->isEnabled());

    // A disabled button cannot be clicked; the handler still refuses.
    child<QPushButton>(w, "RzBitBtn6")->setEnabled(true);
    child<QPushButton>(w, "RzBitBtn6")->click();
    QCOMPARE(hm::ui::RecordedMessageBoxes(), QStringList{"信息提示|全自动模式请直接查看起卦！"});
    QCOMPARE(faceOf(w, "ImageA"), QString());

    child<QPushButton>(w, "RzBitBtn1")->click();  // draws 2: 屯, 100010
    QCOMPARE(verdict(w), QStringLiteral("水雷屯：万事起头难"));
    QCOMPARE(paneText(w), QStringLiteral("屯卦初生艰难，宜守正待时。"));
    QStringList faces;
    for (const char* image : {"ImageA", "ImageB", "ImageC", "ImageD", "ImageE", "ImageF"}) faces << faceOf(w, image);
    QCOMPARE(faces, QStringList({"反面", "正面", "正面", "正面", "反面", "正面"}));
    // The captions under the coins say the face each landed on.
    QCOMPARE(captions(w), faces);
  }

  void manualModeRemindsOfTheMissingCoinAndMovesTheFocus() {
    hm::TFrmQigua w(nullptr, scripted({1, 1, 1, 1, 1, 1}));
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    child<QRadioButton>(w, "RzRadioButton1")->click();
    QCOMPARE(captions(w), QStringList({"未投", "未投", "未投", "未投", "未投", "未投"}));
    for (int k : {0, 1, 3}) child<QPushButton>(w, kThrowButtons[k])->click();
    QCOMPARE(faceOf(w, "ImageA"), QStringLiteral("正面"));
    QCOMPARE(captions(w), QStringList({"正面", "正面", "未投", "正面", "未投", "未投"}));
    QVERIFY(!child<QPushButton>(w, "RzBitBtn6")->isEnabled());
    child<QPushButton>(w, "RzBitBtn1")->click();
    QCOMPARE(hm::ui::RecordedMessageBoxes(), QStringList{"投币提示|请投第3币！"});
    QCOMPARE(w.focusWidget(), child<QPushButton>(w, "RzBitBtn8"));
    QCOMPARE(verdict(w), QStringLiteral("未起卦"));

    for (int k : {2, 4, 5}) child<QPushButton>(w, kThrowButtons[k])->click();
    child<QPushButton>(w, "RzBitBtn1")->click();  // six 正面: 坤
    QCOMPARE(verdict(w), QStringLiteral("坤为地：厚德载物"));

    child<QPushButton>(w, "RzBitBtn11")->click();  // 重新起卦
    QCOMPARE(verdict(w), QStringLiteral("未起卦"));
    QCOMPARE(paneText(w), QString());
    QCOMPARE(faceOf(w, "ImageA"), QString());
    QVERIFY(child<QPushButton>(w, "RzBitBtn6")->isEnabled());
  }

  void aStoreFailureReachesTheErrorBox() {
    const hm::testing::BrokenStore broken(kFixture.toStdString(), "Tgcode.dll", {"64gua"});
    hm::SetContentDir(broken.Dir());
    hm::TFrmQigua w(nullptr, scripted({0}));
    child<QPushButton>(w, "RzBitBtn1")->click();
    QCOMPARE(hm::ui::RecordedMessageBoxes().size(), 1);
    QVERIFY(hm::ui::RecordedMessageBoxes()[0].startsWith(hm::ui::AppTitle() + QLatin1Char('|')));
    QCOMPARE(verdict(w), QStringLiteral("未起卦"));
  }

  void savesTxtOnlyWhereTheNameLacksIt() {
    QTemporaryDir dir;
    hm::PinClock(hm::DateTime{hm::Date{2024, 2, 10}, 9, 5, 7, 0});
    const auto w = castQian();
    hm::UnpinClock();
    QCOMPARE(verdict(*w), QStringLiteral("乾为天：元亨利贞"));
    // UTF-8 as 保存记录 writes, with the hexagram and the moment of the cast.
    const QByteArray expected(
        "金钱卦：乾为天\n起卦时间：2024-02-10 9:05:07\n简语：乾为天：元亨利贞\n\n乾卦六爻皆阳。\n刚健自强，宜进取。\n");

    const struct {
      QString chosen, written;
    } cases[] = {{dir.filePath(QStringLiteral("卦")), dir.filePath(QStringLiteral("卦.txt"))},
                 {dir.filePath(QStringLiteral("a.txt")), dir.filePath(QStringLiteral("a.txt"))}};
    for (const auto& c : cases) {
      hm::ui::SetNextSaveFileName(c.chosen);
      child<QPushButton>(*w, "RzBitBtn2")->click();
      QFile f(c.written);
      QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(c.written));
      QCOMPARE(f.readAll(), expected);
    }
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("a.txt.txt"))));
    QCOMPARE(hm::ui::LastProposedSaveFileName(), QStringLiteral("金钱卦-乾为天"));
    QVERIFY(hm::ui::RecordedMessageBoxes().isEmpty());
  }

  void anEmptyPaneOpensNoDialog() {
    hm::TFrmQigua w(nullptr);
    hm::ui::SetNextSaveFileName(QStringLiteral("/nonexistent/never"));
    child<QPushButton>(w, "RzBitBtn2")->click();
    // The answer waiting for a dialog is still there: none was asked.
    QCOMPARE(hm::ui::AskSaveFileName(nullptr, {}, {}, {}), QStringLiteral("/nonexistent/never"));
    QVERIFY(hm::ui::RecordedMessageBoxes().isEmpty());
  }

  void aFailedSaveSaysSoAndKeepsTheOldFile() {
    QTemporaryDir dir;
    const auto w = castQian();
    hm::ui::SetNextSaveFileName(dir.filePath(QStringLiteral("missing/卦")));
    child<QPushButton>(*w, "RzBitBtn2")->click();
    QCOMPARE(hm::ui::RecordedMessageBoxes().size(), 1);
    QVERIFY(hm::ui::RecordedMessageBoxes()[0].contains(QStringLiteral("无法保存文件")));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing/卦.txt"))));

    // A write that fails half-way (here: the file-size limit of the
    // process, which binds the superuser too) leaves the old file whole.
    const QString old = dir.filePath(QStringLiteral("a.txt"));
    {
      QFile f(old);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("old record");
    }
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto savedSignal = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 16;  // the record is 36 bytes
    setrlimit(RLIMIT_FSIZE, &small);
    hm::ui::SetNextSaveFileName(old);
    child<QPushButton>(*w, "RzBitBtn2")->click();
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, savedSignal);
    QCOMPARE(hm::ui::RecordedMessageBoxes().size(), 2);
    QFile f(old);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("old record"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.txt"});  // no temporary file left
  }

  void withoutAPrinterTheDialogOffersAPdf() {
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a printer is installed here");
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    const auto w = castQian();
    hm::ui::SetNextPrintAnswer(true);
    child<QPushButton>(*w, "RzBitBtn3")->click();
    qputenv("HOME", savedHome);
    QFile pdf(home.filePath(QStringLiteral("金钱卦-乾为天.pdf")));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.readAll().startsWith("%PDF"));
  }

  void aNewCoinWindowReplacesTheEarlierOne() {
    hm::ui::SetModalNonBlocking(true);
    hm::TFrmmain main;
    main.RunCommand(QStringLiteral("金钱卦"));
    QPointer<QWidget> first = main.findChild<QWidget*>(QStringLiteral("TFrmQigua"));
    QVERIFY(first);
    main.RunCommand(QStringLiteral("金钱卦"));
    QVERIFY(first.isNull());
    QCOMPARE(main.findChildren<QWidget*>(QStringLiteral("TFrmQigua")).size(), 1);
    QCOMPARE(hm::ui::ModalWindowsShown(), QStringList({"TFrmQigua", "TFrmQigua"}));
  }

  void characterWindowFiltersKeysAndWritesTheVerse() {
    hm::ui::SetModalNonBlocking(true);
    hm::TFrmmain main;
    main.RunCommand(QStringLiteral("诸葛测字"));
    auto* w = main.findChild<QDialog*>(QStringLiteral("TFrmcezhi"));
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("测字算命"));
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto* e1 = child<QLineEdit>(*w, "RzEdit1");
    type(e1, QStringLiteral("a1 正高"));
    QCOMPARE(e1->text(), QStringLiteral("正"));  // no key below 127, one character
    QTest::keyClick(e1, Qt::Key_Backspace);
    QCOMPARE(e1->text(), QString());
    type(e1, QStringLiteral("正"));
    QTest::keyClick(e1, Qt::Key_Return);
    QVERIFY(child<QLineEdit>(*w, "RzEdit2")->hasFocus());
    child<QLineEdit>(*w, "RzEdit2")->setText(QStringLiteral("高"));
    child<QLineEdit>(*w, "RzEdit3")->setText(QStringLiteral("李"));
    child<QPushButton>(*w, "RzBitBtn1")->click();  // 测算
    QCOMPARE(main.State().pane.Lines(),
             (std::vector<std::string>{"你测算的三个字是:正高李 解析如下...", "", "    第一百三十四签", "",
                                       "    春水初生，舟行自稳。"}));

    // 关闭, Escape and the close box hand nothing over: the pane keeps the
    // verse it showed.
    const std::vector<std::string> shown = main.State().pane.Lines();
    for (const char* way : {"关闭", "Escape", "close box"}) {
      main.RunCommand(QStringLiteral("测字论命"));
      w = visibleCharacterWindow(main);
      QVERIFY2(w, way);
      child<QLineEdit>(*w, "RzEdit1")->setText(QStringLiteral("正"));
      if (way == std::string("关闭")) child<QPushButton>(*w, "RzBitBtn3")->click();
      if (way == std::string("Escape")) QTest::keyClick(child<QLineEdit>(*w, "RzEdit1"), Qt::Key_Escape);
      if (way == std::string("close box")) w->close();
      QVERIFY2(!w->isVisible(), way);
      QVERIFY2(main.State().pane.Lines() == shown, way);
    }
  }

  // Enter walks the three fields and the third runs 测算; three empty
  // fields get a notice and the window stays open with the pane untouched.
  void characterWindowEnterRunsTheDivinationAndEmptyFieldsGetANotice() {
    hm::ui::SetModalNonBlocking(true);
    hm::TFrmmain main;
    main.RunCommand(QStringLiteral("诸葛测字"));
    QDialog* w = visibleCharacterWindow(main);
    QVERIFY(w);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QVERIFY(child<QPushButton>(*w, "RzBitBtn1")->isDefault());
    const std::vector<std::string> before = main.State().pane.Lines();

    auto* e1 = child<QLineEdit>(*w, "RzEdit1");
    e1->setFocus();
    QTest::keyClick(e1, Qt::Key_Return);
    QTest::keyClick(child<QLineEdit>(*w, "RzEdit2"), Qt::Key_Return);
    QTest::keyClick(child<QLineEdit>(*w, "RzEdit3"), Qt::Key_Return);  // 测算 with nothing typed
    QCOMPARE(hm::ui::RecordedMessageBoxes(), QStringList{"提示|请输入要测的字!"});
    QVERIFY(w->isVisible());
    QVERIFY(main.State().pane.Lines() == before);

    e1->setFocus();
    type(e1, QStringLiteral("正"));
    QTest::keyClick(e1, Qt::Key_Return);
    QVERIFY(child<QLineEdit>(*w, "RzEdit2")->hasFocus());
    type(child<QLineEdit>(*w, "RzEdit2"), QStringLiteral("高"));
    QTest::keyClick(child<QLineEdit>(*w, "RzEdit2"), Qt::Key_Return);
    QVERIFY(child<QLineEdit>(*w, "RzEdit3")->hasFocus());
    QVERIFY(w->isVisible());  // two Enters only move on
    type(child<QLineEdit>(*w, "RzEdit3"), QStringLiteral("李"));
    QTest::keyClick(child<QLineEdit>(*w, "RzEdit3"), Qt::Key_Return);
    QVERIFY(!w->isVisible());
    QCOMPARE(main.State().pane.Lines().front(), std::string("你测算的三个字是:正高李 解析如下..."));
  }

  void fingerprintWindowTakesCapitalsClosesOnEscapeAndShowsItsWholeInstruction() {
    hm::TFrmzhiwen w(nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* code = child<QLineEdit>(w, "RzEditOX");
    QTest::keyClicks(code, QStringLiteral("OOXXO"));
    QCOMPARE(code->text(), QStringLiteral("OOXXO"));
    child<QPushButton>(w, "RzBitBtn1")->click();
    QCOMPARE(child<QLabel>(w, "RzLabel2")->text(), QStringLiteral("测算结果:起步果断，随后随和，末了又见坚持。"));

    // The instruction wraps inside the window and is read to its end.
    auto* instruction = child<QLabel>(w, "RzLabel1");
    QVERIFY(instruction->text().endsWith(QStringLiteral("结果将显示在按钮下方。")));
    QVERIFY(instruction->text().contains(QStringLiteral("与生俱来")));
    QVERIFY(instruction->wordWrap());
    QVERIFY2(instruction->heightForWidth(instruction->width()) <= instruction->height(),
             qPrintable(QStringLiteral("%1 > %2")
                            .arg(instruction->heightForWidth(instruction->width()))
                            .arg(instruction->height())));
    QVERIFY(w.rect().contains(instruction->geometry()));

    QTest::keyClick(code, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
  }

  void characterWindowIntroductionIsSetAsParagraphs() {
    hm::TFrmcezhi w(nullptr);
    const QString intro = child<QPlainTextEdit>(w, "RzPanel1")->toPlainText();
    // Every line is a whole paragraph that ends its sentence.
    for (const QString& line : intro.split(QLatin1Char('\n')))
      QVERIFY2(line.endsWith(QStringLiteral("。")), qPrintable(line));
    QVERIFY(intro.contains(QStringLiteral("焚香向天祷告，然后，在纸上写三个字。")));
  }

  void fingerprintWindowFiltersKeysAndShowsTheReading() {
    hm::TFrmzhiwen w(nullptr);
    QCOMPARE(w.windowTitle(), QStringLiteral("指纹算命"));
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* code = child<QLineEdit>(w, "RzEditOX");
    QTest::keyClicks(code, QStringLiteral("o o0xax oxx"));
    QCOMPARE(code->text(), QStringLiteral("ooxxo"));  // only o and x (either case), five at most
    QCOMPARE(child<QLabel>(w, "RzLabel2")->text(), QString());
    QTest::keyClick(code, Qt::Key_Return);
    QVERIFY(child<QPushButton>(w, "RzBitBtn1")->hasFocus());
    child<QPushButton>(w, "RzBitBtn1")->click();
    QCOMPARE(child<QLabel>(w, "RzLabel2")->text(), QStringLiteral("测算结果:起步果断，随后随和，末了又见坚持。"));

    child<QPushButton>(w, "RzBitBtn2")->click();  // 清除
    QCOMPARE(code->text(), QString());
    QTest::keyClicks(code, QStringLiteral("oxo"));
    child<QPushButton>(w, "RzBitBtn1")->click();
    QCOMPARE(child<QLabel>(w, "RzLabel2")->text(), QStringLiteral("测算结果:"));

    const hm::testing::BrokenStore broken(kFixture.toStdString(), "MokFile.dll", {"zhiwen"});
    hm::SetContentDir(broken.Dir());
    child<QPushButton>(w, "RzBitBtn1")->click();
    QCOMPARE(child<QLabel>(w, "RzLabel2")->text(), QString());
    QVERIFY(hm::ui::RecordedMessageBoxes().isEmpty());
  }
};

QTEST_MAIN(TestCoinWindows)
#include "test_coin_windows.moc"
