// Keeping readings from the main window: 保存记录... and 打开记录... round trip,
// a save that fails, the entries without a reading, the PDF export, and the
// settings the program remembers between runs.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <sstream>
#include <vector>

#include "app/cli/cli.h"
#include "app/ui/TAbout.h"
#include "app/ui/TFrmmain.h"
#include "app/ui/main_settings.h"
#include "base/content.h"
#include "support/window_support.h"
#include "ui/dialogs.h"
#include "ui/notice.h"

using hm::TFrmmain;
using hm::testing::child;

namespace {

// The output of a poppler tool on a file; a null text when the tool is not
// installed.
// A main window showing the Four Pillars report of 王明 from the fixture store.
void showReport(TFrmmain& w) {
  child<QLineEdit>(w, "NameA")->setText("王");
  child<QLineEdit>(w, "NameB")->setText("明");
  child<QComboBox>(w, "SYear")->setEditText("2000");
  w.RunCommand("八字详批");
}

}  // namespace

class TestKeepingReadings : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The user's own settings and documents are never touched: the config
    // folder and the home folder are this test's.
    QVERIFY(config_.isValid() && home_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    qputenv("HOME", home_.path().toUtf8());
    QVERIFY(QDir(home_.path()).mkpath("Documents"));
    hm::ui::RecordMessageBoxes(true);
    hm::SetContentDir(HENGMU_FIXTURES_DIR "/bazi");
  }

  void init() { hm::ui::RecordedMessageBoxes().clear(); }

  void savedReportOpensAgainUnchanged() {
    QTemporaryDir dir;
    TFrmmain w;
    showReport(w);
    auto* memo = child<QTextEdit>(w, "RzMemo1");
    const QString shown = memo->toPlainText();
    QVERIFY(shown.contains(QStringLiteral("八字：")));
    QVERIFY(shown.contains(QStringLiteral("   ")));  // its columns

    // The proposed file is named after the person and the reading, in the
    // documents folder.
    const QString path = dir.filePath("王明报告.txt");
    hm::ui::SetNextSaveFileName(path);
    w.RunCommand("保存记录...");
    QCOMPARE(hm::ui::LastProposedSaveFileName(), home_.path() + "/Documents/王明-八字详批.txt");
    QVERIFY(hm::ui::RecordedMessageBoxes().isEmpty());
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    QCOMPARE(QString::fromUtf8(bytes), shown + "\n");  // UTF-8, one line break per line

    w.RunCommand("新建测算");
    QVERIFY(memo->toPlainText() != shown);
    hm::ui::SetNextOpenFileName(path);
    w.RunCommand("打开记录...");
    QCOMPARE(memo->toPlainText(), shown);

    // Saved again, an opened record proposes its own name in its folder, and
    // a name typed without extension gets one.
    hm::ui::SetNextSaveFileName(dir.filePath("again"));
    w.RunCommand("保存记录...");
    QCOMPARE(hm::ui::LastProposedSaveFileName(), dir.filePath("王明报告.txt"));
    QFile again(dir.filePath("again.txt"));
    QVERIFY(again.open(QIODevice::ReadOnly));
    QCOMPARE(again.readAll(), bytes);
  }

  void failedSaveLeavesNoFileAndSaysWhy_data() {
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<QString>("within");
    QTest::newRow("read-only folder") << true << QString();
    // Refused to root as well: a "folder" that is a file.
    QTest::newRow("file as folder") << false << QStringLiteral("plain.txt");
  }
  void failedSaveLeavesNoFileAndSaysWhy() {
    QFETCH(bool, readOnlyFolder);
    QFETCH(QString, within);
    if (readOnlyFolder && geteuid() == 0) QSKIP("root writes into read-only folders");
    QTemporaryDir dir;
    QString folder = dir.path();
    if (!within.isEmpty()) {
      QFile plain(dir.filePath(within));
      QVERIFY(plain.open(QIODevice::WriteOnly));
      folder = plain.fileName();
    }
    const QStringList before = QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    const auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    if (readOnlyFolder) QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    TFrmmain w;
    showReport(w);
    const QString path = folder + "/王明-八字详批.txt";
    hm::ui::SetNextSaveFileName(path);
    w.RunCommand("保存记录...");
    if (readOnlyFolder) QVERIFY(QFile::setPermissions(dir.path(), all));
    const QStringList boxes = hm::ui::RecordedMessageBoxes();
    QCOMPARE(boxes.size(), 1);
    const QString head = hm::ui::AppTitle() + "|无法保存记录：" + path + "\n";
    QVERIFY2(boxes[0].startsWith(head) && boxes[0].size() > head.size(), qPrintable(boxes[0]));  // and why
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), before);
  }

  void keepingNeedsAReading() {
    TFrmmain w;
    auto* save = child<QAction>(w, "SaveRecordAction");
    auto* pdf = child<QAction>(w, "ExportPdfAction");
    QVERIFY(!save->isEnabled() && !pdf->isEnabled());
    // Run by caption all the same, they ask nothing.
    const QString proposed = hm::ui::LastProposedSaveFileName();
    hm::ui::SetNextSaveFileName(QString());
    w.RunCommand("保存记录...");
    w.RunCommand("导出PDF...");
    QCOMPARE(hm::ui::LastProposedSaveFileName(), proposed);

    showReport(w);
    QVERIFY(save->isEnabled() && pdf->isEnabled());
    w.RunCommand("新建测算");
    QVERIFY(!save->isEnabled() && !pdf->isEnabled());
  }

  void exportedPdfHasTheTextItsFontAndPageNumbers() {
    QTemporaryDir dir;
    TFrmmain w;
    showReport(w);
    child<QComboBox>(w, "CBFont")->setCurrentIndex(0);  // 三号: the report takes several pages
    const QString path = dir.filePath("王明.pdf");
    hm::ui::SetNextSaveFileName(path);
    w.RunCommand("导出PDF...");
    QVERIFY(hm::ui::RecordedMessageBoxes().isEmpty());
    QCOMPARE(hm::ui::LastProposedSaveFileName(), home_.path() + "/Documents/王明-八字详批.pdf");
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    QVERIFY(bytes.contains("/MediaBox [0 0 595"));  // A4

    const QString fonts = hm::testing::PopplerOutput("pdffonts", {path});
    if (fonts.isNull()) QSKIP("poppler-utils is not installed (scripts/setup.sh installs it)");
    QVERIFY2(fonts.contains("NotoSansMonoCJK"), qPrintable(fonts));
    for (const QString& line : fonts.split('\n').mid(2))
      if (!line.isEmpty()) QVERIFY2(line.contains(" yes "), qPrintable(line));  // embedded

    // Qt names some shared glyphs by their radical (⽣ for 生) in the PDF's
    // text map; compatibility normalisation reads them as the characters.
    const QString text =
        hm::testing::PopplerOutput("pdftotext", {"-enc", "UTF-8", path, "-"}).normalized(QString::NormalizationForm_KC);
    const QStringList pages = text.split('\f', Qt::SkipEmptyParts);
    QVERIFY2(pages.size() >= 2, qPrintable(text));
    for (int i = 0; i < pages.size(); ++i)
      QVERIFY2(pages[i].split('\n').contains(QStringLiteral("%1 / %2").arg(i + 1).arg(pages.size())),
               qPrintable(pages[i]));
    QVERIFY(text.contains(QStringLiteral("八字:己卯")));  // full-width colon normalised
    // Every year of the monthly table once: a line at a page break is on
    // one page only, not also hidden at the foot of the one before.
    static const QRegularExpression yearRow(QStringLiteral("\\d{4}\\("));
    const QString shown = child<QTextEdit>(w, "RzMemo1")->toPlainText();
    QCOMPARE(text.count(yearRow), shown.count(yearRow));

    // Columns stay aligned, and the widest line is whole: the items of the
    // luck pillars and of their first years start at the same places.
    const QString boxes = hm::testing::PopplerOutput("pdftotext", {"-bbox", "-enc", "UTF-8", path, "-"});
    QMap<QString, QList<double>> starts;  // the first word of a line -> its words' left edges
    QString lineHead;
    double lineTop = -1;
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
      const auto m = it.next();
      const double top = m.captured(2).toDouble();
      if (qAbs(top - lineTop) > 1) {
        lineHead = m.captured(3).normalized(QString::NormalizationForm_KC);
        lineTop = top;
      }
      starts[lineHead] << m.captured(1).toDouble();
    }
    const QList<double> luck = starts.value(QStringLiteral("大运:丙子"));
    const QList<double> years = starts.value(QStringLiteral("始于:2000"));
    QCOMPARE(luck.size(), 10);
    QCOMPARE(years.size(), 10);
    for (int i = 1; i < luck.size(); ++i) QVERIFY2(qAbs(luck[i] - years[i]) < 0.5, qPrintable(QString::number(i)));
    QVERIFY(text.contains(QStringLiteral("丁卯")));
  }

  void printPreviewOffersThePdfExport() {
    QTemporaryDir dir;
    TFrmmain w;
    showReport(w);
    w.Printer()->setOutputFormat(QPrinter::PdfFormat);  // no printer needed
    hm::ui::SetNextPageSetupChoice(hm::ui::PageSetupChoice::Preview);
    hm::ui::SetNextSaveFileName(dir.filePath("preview.pdf"));
    bool offered = false;
    QTimer::singleShot(0, [&offered] {
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(top)) {
          if (auto* action = preview->findChild<QAction*>("PreviewExportPdf")) {
            offered = action->text() == QStringLiteral("导出PDF...");
            action->trigger();
          }
          preview->reject();
        }
    });
    w.RunCommand("打印设置...");
    QVERIFY(offered);
    QVERIFY(QFile(dir.filePath("preview.pdf")).size() > 1000);
  }

  void settingsAreRememberedAndABrokenFileGivesTheDefaults() {
    QTemporaryDir dir;
    QFile::remove(hm::RememberedSettings::FilePath());
    {
      TFrmmain w;
      QVERIFY(!w.RememberSettings());  // nothing remembered yet
      QCOMPARE(child<QComboBox>(w, "CBFont")->currentText(), QStringLiteral("小五号"));
      child<QComboBox>(w, "CBFont")->setCurrentIndex(2);  // 四号
      w.setGeometry(40, 50, 700, 520);
      showReport(w);
      hm::ui::SetNextSaveFileName(dir.filePath("r.txt"));
      w.RunCommand("保存记录...");
      w.close();
    }
    QVERIFY(QFile::exists(config_.path() + "/hengmu/hengmu.conf"));
    {
      TFrmmain w;
      QVERIFY(w.RememberSettings());
      QCOMPARE(child<QComboBox>(w, "CBFont")->currentText(), QStringLiteral("四号"));
      QCOMPARE(child<QTextEdit>(w, "RzMemo1")->font().pointSize(), 14);
      QCOMPARE(w.size(), QSize(700, 520));
      showReport(w);
      hm::ui::SetNextSaveFileName(QString());
      w.RunCommand("保存记录...");
      QCOMPARE(QFileInfo(hm::ui::LastProposedSaveFileName()).absolutePath(), dir.path());
      w.close();
    }

    for (const QByteArray& broken :
         {QByteArrayLiteral("\xff\xfe\x00garbage[[[\n=\n\x01\x02"),
          QByteArray(
              "[pane]\nfontSize=八号\n[window]\ngeometry=@ByteArray(nonsense)\n[folders]\nsave=/nonexistent\n")}) {
      QFile f(hm::RememberedSettings::FilePath());
      QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(broken);
      f.close();
      TFrmmain w;
      QVERIFY(!w.RememberSettings());
      QCOMPARE(child<QComboBox>(w, "CBFont")->currentText(), QStringLiteral("小五号"));
      QCOMPARE(w.size(), QSize(800, 600));
      showReport(w);
      hm::ui::SetNextSaveFileName(QString());
      w.RunCommand("保存记录...");
      QCOMPARE(QFileInfo(hm::ui::LastProposedSaveFileName()).absolutePath(), home_.path() + "/Documents");
      // Closing writes a sound file again.
      child<QComboBox>(w, "CBFont")->setCurrentIndex(4);  // 五号
      w.close();
      QCOMPARE(hm::RememberedSettings::Load().fontSize, QStringLiteral("五号"));
    }
  }

  // A settings file that is no regular file is neither read (a FIFO would
  // block the start) nor written (a link to a device must not turn the
  // device into a text file): the defaults are used and it stays as it was.
  void aSettingsFileThatIsNoRegularFileIsLeftAlone() {
    const QString path = hm::RememberedSettings::FilePath();
    const QByteArray native = QFile::encodeName(path);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QTemporaryDir dir;
    const QString folder = dir.filePath("folder");
    QVERIFY(QDir().mkpath(folder));
    const QString fifo = dir.filePath("fifo");
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    struct Case {
      const char* what;
      std::function<bool()> make;
      std::function<bool()> unchanged;
    };
    const auto isLinkTo = [&](const QString& target) {
      return [&, target] { return QFileInfo(path).isSymLink() && QFileInfo(path).symLinkTarget() == target; };
    };
    // A device of the test's own (a twin of /dev/null, which needs root to
    // make), so that a fault could only ever replace this one.
    const QString device = dir.filePath("device");
    const QByteArray deviceName = QFile::encodeName(device);
    const bool haveDevice = ::mknod(deviceName.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    const auto deviceUntouched = [&] {
      struct stat st {};
      return ::lstat(deviceName.constData(), &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == makedev(1, 3);
    };
    std::vector<Case> cases = {
        {"a FIFO", [&] { return ::mkfifo(native.constData(), 0600) == 0; },
         [&] {
           struct stat st {};
           return ::lstat(native.constData(), &st) == 0 && S_ISFIFO(st.st_mode);
         }},
        {"a link to a FIFO", [&] { return QFile::link(fifo, path); }, isLinkTo(fifo)},
        {"a folder", [&] { return QDir().mkpath(path); }, [&] { return QFileInfo(path).isDir(); }},
        {"a link to a folder", [&] { return QFile::link(folder, path); }, isLinkTo(folder)},
    };
    if (haveDevice)
      cases.push_back({"a link to a device", [&] { return QFile::link(device, path); },
                       [&, link = isLinkTo(device)] { return link() && deviceUntouched(); }});
    else
      qInfo("no device of our own (not root): the link to a device is not tried");
    for (const Case& c : cases) {
      QFile::remove(path);
      QDir().rmdir(path);
      QVERIFY2(c.make(), c.what);
      {
        TFrmmain w;
        QVERIFY2(!w.RememberSettings(), c.what);
        QCOMPARE(child<QComboBox>(w, "CBFont")->currentText(), QStringLiteral("小五号"));
        QCOMPARE(w.size(), QSize(800, 600));
        child<QComboBox>(w, "CBFont")->setCurrentIndex(2);
        w.close();
      }
      QVERIFY2(c.unchanged(), c.what);
      QVERIFY2(QDir(folder).isEmpty(), c.what);
    }
    QFile::remove(path);
    QDir().rmdir(path);
  }

  // What is written is a sound INI file of our values only, put in place
  // whole; a saved place that would not restore whole (cut short, off every
  // screen) gives the familiar size instead.
  void settingsAreWrittenWholeAndABadGeometryGivesTheDefaultSize() {
    const QString path = hm::RememberedSettings::FilePath();
    QFile::remove(path);
    QByteArray good;
    {
      TFrmmain w;
      w.setGeometry(40, 50, 700, 520);
      good = w.saveGeometry();
    }
    QWidget far;
    far.setGeometry(20000, 20000, 700, 520);
    const QByteArray offScreen = far.saveGeometry();
    const std::pair<const char*, QByteArray> geometries[] = {
        {"cut short", good.left(good.size() - 20)},
        {"only the header", good.left(8)},
        {"off every screen", offScreen},
    };
    for (const auto& [what, geometry] : geometries) {
      hm::RememberedSettings s;
      s.geometry = geometry;
      QVERIFY(s.Save());
      TFrmmain w;
      QVERIFY2(!w.RememberSettings(), what);
      QCOMPARE(w.size(), QSize(800, 600));
    }

    // Bytes that are no INI file are replaced, not kept as [General] keys.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    static const char junk[] =
        "\x7f"
        "ELF\x02\x01 junk=1\nmore junk\x00\x01=2\n";
    f.write(junk, sizeof junk - 1);  // every byte but the closing NUL
    f.close();
    {
      TFrmmain w;
      w.RememberSettings();
      w.close();
    }
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray written = f.readAll();
    f.close();
    QVERIFY2(!written.contains("General") && !written.contains("junk"), written.constData());
    QVERIFY(written.contains("[pane]") && written.contains("fontSize="));
    // No temporary file is left beside it.
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList{"hengmu.conf"});
  }

  // Not a reading, but kept with the program's own files: 关于系统 and
  // hengmu-cli --version name the same version.
  void aboutShowsTheVersionTheCliPrints() {
    std::ostringstream out, err;
    QCOMPARE(hm::RunCli({"hengmu-cli", "--version"}, out, err), 0);
    const QString cli = QString::fromStdString(out.str()).trimmed();
    QVERIFY(cli.startsWith("hengmu-cli "));
    hm::TAbout about(nullptr);
    QCOMPARE(child<QLabel>(about, "VersionLabel")->text(), "版本：" + cli.mid(QStringLiteral("hengmu-cli ").size()));
  }

 private:
  QTemporaryDir config_;
  QTemporaryDir home_;
};

QTEST_MAIN(TestKeepingReadings)
#include "test_keeping_readings.moc"
