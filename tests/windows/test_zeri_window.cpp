// The 择吉日 window on the built store: the 24 buttons of the 吉日 page and
// the menu entry open it on their undertaking, the dates and the sign of the
// entry strip narrow the list, notices leave it as it was, a double-click
// opens the almanac on the day, and the list is copied, saved and printed.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "app/ui/TFrmmain.h"
#include "base/content.h"
#include "base/dates.h"
#include "divination/ui/TFormHuangdao.h"
#include "support/broken_store.h"
#include "support/window_support.h"
#include "support/window_test.h"
#include "ui/dialogs.h"
#include "ui/notice.h"
#include "zeri/good_days.h"
#include "zeri/ui/TFrmZeri.h"

using hm::TFrmZeri;
using hm::testing::child;

namespace {

TFrmZeri* lastZeri(const QWidget& main) {
  const auto all = main.findChildren<TFrmZeri*>();
  return all.isEmpty() ? nullptr : all.last();
}

QStringList dateColumn(const QWidget& w) {
  auto* grid = child<QTableWidget>(w, "ResultGrid");
  QStringList out;
  for (int row = 0; row < grid->rowCount(); ++row) out << grid->item(row, 0)->text();
  return out;
}

void search(const QWidget& w, QDate from, QDate to) {
  child<QDateEdit>(w, "FromDate")->setDate(from);
  child<QDateEdit>(w, "ToDate")->setDate(to);
  child<QPushButton>(w, "FindButton")->click();
}

// The entry strip's birth date, as typed.
void typeBirth(const QWidget& main, const QString& y, const QString& m, const QString& d) {
  child<QComboBox>(main, "SYear")->setEditText(y);
  child<QComboBox>(main, "SMonth")->setEditText(m);
  child<QComboBox>(main, "Sday")->setEditText(d);
}

}  // namespace

class TestZeriWindow : public hm::testing::WindowTest {
  Q_OBJECT

 public:
  TestZeriWindow() : WindowTest(HENGMU_BIN_DIR) {}

 private slots:
  void init() {
    WindowTest::init();
    hm::testing::PinToday(2027, 1, 1);
  }

  void everyButtonOfThePageAndTheMenuEntryOpenTheirUndertaking() {
    hm::TFrmmain main;
    main.show();
    QStringList captions;
    for (const hm::ZeriActivity& a : hm::ZeriActivities())
      captions << QString::fromUtf8(a.name.data(), a.name.size()) + QStringLiteral("吉日");
    for (const QString& caption : captions) {
      QVERIFY2(main.CommandAvailable(caption), qPrintable(caption));
      main.RunCommand(caption);
      TFrmZeri* w = lastZeri(main);
      QVERIFY(w);
      QCOMPARE(w->windowTitle(), QStringLiteral("择吉日"));
      QVERIFY(!w->isModal());
      QCOMPARE(child<QListWidget>(*w, "ActivityList")->currentItem()->text(), caption);
      // Opened on today to three months ahead, with the days already listed.
      QCOMPARE(child<QDateEdit>(*w, "FromDate")->date(), QDate(2027, 1, 1));
      QCOMPARE(child<QDateEdit>(*w, "ToDate")->date(), QDate(2027, 4, 1));
      QVERIFY2(w->Report().Lines().size() > 1, qPrintable(caption));
      QCOMPARE(QString::fromStdString(w->Report().Lines().front()),
               caption + QStringLiteral(" 2027-01-01 至 2027-04-01"));
      w->close();
    }
    main.RunCommand(QStringLiteral("择吉日..."));
    QCOMPARE(child<QListWidget>(*lastZeri(main), "ActivityList")->currentItem()->text(), QStringLiteral("开市吉日"));
    QVERIFY(hm::ui::RecordedMessageBoxes().isEmpty());
  }

  void theDatesStayInsideTheAlmanacsYears() {
    hm::testing::PinToday(2100, 11, 15);
    TFrmZeri w(nullptr, hm::FindZeriActivity("祭祀"), "");
    w.show();
    QCOMPARE(child<QDateEdit>(w, "ToDate")->date(), QDate(2100, 12, 31));
    QCOMPARE(dateColumn(w).last(), QStringLiteral("2100-12-31"));
  }

  void theSignOfTheEntryStripLeavesOutTheDaysThatClashWithIt() {
    hm::TFrmmain main;
    main.show();
    typeBirth(main, QStringLiteral("1982"), QStringLiteral("6"), QStringLiteral("1"));  // 壬戌, the dog
    main.RunCommand(QStringLiteral("嫁娶吉日"));
    TFrmZeri* w = lastZeri(main);
    QCOMPARE(child<QLabel>(*w, "AnimalLabel")->text(), QStringLiteral("（本人属狗）"));
    search(*w, QDate(2027, 1, 1), QDate(2027, 1, 31));
    QCOMPARE(dateColumn(*w).size(), 11);
    QCOMPARE(dateColumn(*w).first(), QStringLiteral("2027-01-01"));  // a 辰 day
    child<QCheckBox>(*w, "AvoidClash")->setChecked(true);            // searches again at once
    QCOMPARE(dateColumn(*w).size(), 10);
    QCOMPARE(dateColumn(*w).first(), QStringLiteral("2027-01-02"));
    QCOMPARE(QString::fromStdString(w->Report().Lines().front()),
             QStringLiteral("嫁娶吉日 2027-01-01 至 2027-01-31，避开冲狗的日子"));

    // The default strip (1980-1-1) is still in the lunar year of the goat.
    typeBirth(main, QStringLiteral("1980"), QStringLiteral("1"), QStringLiteral("1"));
    main.RunCommand(QStringLiteral("嫁娶吉日"));
    QCOMPARE(child<QLabel>(*lastZeri(main), "AnimalLabel")->text(), QStringLiteral("（本人属羊）"));
    // A birth date that does not convert gives no sign to avoid.
    typeBirth(main, QStringLiteral("1980"), QStringLiteral("2"), QStringLiteral("30"));
    main.RunCommand(QStringLiteral("嫁娶吉日"));
    QVERIFY(!child<QCheckBox>(*lastZeri(main), "AvoidClash")->isEnabled());
    QVERIFY(hm::ui::RecordedMessageBoxes().isEmpty());
  }

  void noticesKeepTheListAndAnEmptySearchSaysSoInTheTable() {
    TFrmZeri w(nullptr, hm::FindZeriActivity("嫁娶"), "狗");
    w.show();
    search(w, QDate(2027, 1, 1), QDate(2027, 1, 31));
    const QStringList shown = dateColumn(w);
    search(w, QDate(2027, 2, 1), QDate(2027, 1, 1));
    search(w, QDate(1900, 6, 1), QDate(1901, 1, 31));
    QCOMPARE(hm::ui::RecordedMessageBoxes(),
             QStringList({"提示|截止日期不能早于起始日期!", "提示|日期须在1901-01-01至2100-12-31之间!"}));
    QCOMPARE(dateColumn(w), shown);

    search(w, QDate(2027, 1, 3), QDate(2027, 1, 3));
    auto* grid = child<QTableWidget>(w, "ResultGrid");
    QCOMPARE(grid->rowCount(), 1);
    QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("此期间没有适合嫁娶的日子"));
    QCOMPARE(grid->columnSpan(0, 0), grid->columnCount());
    emit grid->cellDoubleClicked(0, 0);  // opens nothing
    QCOMPARE(w.findChildren<hm::TFormHuangdao*>().size(), 0);
  }

  void sortedEitherWayADoubleClickOpensTheAlmanacOnThatDay() {
    hm::TFrmmain main;
    main.show();
    main.RunCommand(QStringLiteral("入宅吉日"));
    TFrmZeri* w = lastZeri(main);
    search(*w, QDate(2027, 3, 1), QDate(2027, 3, 31));
    auto* grid = child<QTableWidget>(*w, "ResultGrid");
    const QStringList ascending = dateColumn(*w);
    QVERIFY(ascending.size() > 2);
    grid->sortItems(0, Qt::DescendingOrder);
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    QCOMPARE(dateColumn(*w), descending);

    emit grid->cellDoubleClicked(0, 3);
    const auto almanacs = main.findChildren<hm::TFormHuangdao*>();
    QCOMPARE(almanacs.size(), 1);
    QVERIFY(almanacs[0]->isVisible());
    QVERIFY(child<QLabel>(*almanacs[0], "Label1")->text().startsWith(descending.first() + QStringLiteral("  农历")));
  }

  void theListIsCopiedAndSavedAsUtf8Text() {
    TFrmZeri w(nullptr, hm::FindZeriActivity("开市"), "");
    w.show();
    search(w, QDate(2027, 1, 1), QDate(2027, 1, 31));
    const QString text = QString::fromStdString(w.Report().Text());
    QVERIFY(text.startsWith(QStringLiteral("开市吉日 2027-01-01 至 2027-01-31\n2027-01-05 星期二 农历")));

    child<QPushButton>(w, "CopyButton")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), text);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("开市.txt"));
    hm::ui::SetNextSaveFileName(path);
    child<QPushButton>(w, "SaveButton")->click();
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), text.toUtf8());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"开市.txt"});  // no temporary file left

    // A folder that cannot be written gets the error box; nothing is left.
    hm::ui::SetNextSaveFileName(dir.filePath(QStringLiteral("none/开市.txt")));
    child<QPushButton>(w, "SaveButton")->click();
    QCOMPARE(hm::ui::RecordedMessageBoxes().size(), 1);
    QVERIFY(hm::ui::RecordedMessageBoxes().first().startsWith(hm::ui::AppTitle() + "|无法保存文件"));
  }

  void aStoreWithoutTheAlmanacReachesTheErrorBox() {
    const hm::testing::BrokenStore broken(HENGMU_FIXTURES_DIR "/almanac", "MokBirth.dll", {"huangdao"});
    hm::SetContentDir(broken.Dir());
    TFrmZeri w(nullptr, hm::FindZeriActivity("嫁娶"), "");
    w.show();
    QCOMPARE(hm::ui::RecordedMessageBoxes().size(), 1);
    QVERIFY(hm::ui::RecordedMessageBoxes().first().startsWith(hm::ui::AppTitle() + "|"));
    QVERIFY(w.Report().Lines().empty());
    hm::SetContentDir(HENGMU_BIN_DIR);
  }

  void withoutAPrinterTheListIsPrintedToAPdf() {
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a printer is installed here");
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    TFrmZeri w(nullptr, hm::FindZeriActivity("纳财"), "");
    w.show();
    hm::ui::SetNextPrintAnswer(true);
    child<QPushButton>(w, "PrintButton")->click();
    qputenv("HOME", savedHome);
    QFile pdf(home.filePath(QStringLiteral("择吉日.pdf")));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.readAll().startsWith("%PDF"));
  }
};

QTEST_MAIN(TestZeriWindow)
#include "test_zeri_window.moc"
