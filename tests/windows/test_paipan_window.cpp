// The 八字排盘 window: opened from both buttons and the menu on the entry
// strip's person, the pillars of a known birth in the painted cells, the
// current luck pillar for a pinned day and the flow years of a picked one,
// place completion, a place not found, and the copy, picture and PDF.
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <sstream>

#include "app/cli/cli.h"
#include "app/ui/TFrmmain.h"
#include "calendar/lunar.h"
#include "paipan/ui/TFrmPaipan.h"
#include "support/window_support.h"
#include "support/window_test.h"
#include "ui/dialogs.h"
#include "ui/notice.h"

using hm::PaipanCellKind;
using hm::testing::button;
using hm::testing::child;

namespace {

// 1988-06-15 12:00, a boy born in 乌鲁木齐 under the summer time of that
// year, read on true solar time (08:50).
hm::PaipanEntry urumqiBirth() {
  hm::PaipanEntry e;
  e.name = "王小明";
  e.year = 1988;
  e.month = 6;
  e.day = 15;
  e.hour = 12;
  e.place = "乌鲁木齐";
  e.trueSolar = true;
  return e;
}

std::vector<hm::TFrmPaipan*> openedWindows() {
  std::vector<hm::TFrmPaipan*> out;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* p = qobject_cast<hm::TFrmPaipan*>(w)) out.push_back(p);
  return out;
}

// The texts of the cells of a kind, column by column (rows joined).
QStringList cellTexts(hm::PaipanChartView& view, PaipanCellKind kind) {
  QStringList out;
  for (const hm::PaipanCell& c : view.Cells())
    if (c.kind == kind) {
      while (out.size() <= c.column) out << QString();
      out[c.column] += c.text;
    }
  return out;
}

const hm::PaipanCell* markedCell(hm::PaipanChartView& view, PaipanCellKind kind) {
  for (const hm::PaipanCell& c : view.Cells())
    if (c.kind == kind && c.marked) return &c;
  return nullptr;
}

QString pillars(const hm::paipan::PaipanChart& c) {
  QStringList s;
  for (const auto& col : c.columns) s << QString::fromStdString(col.pillar.Text());
  return s.join(' ');
}

QString cliChart(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  std::vector<std::string> argv = {"hengmu-cli", "chart"};
  argv.insert(argv.end(), args.begin(), args.end());
  if (hm::RunCli(argv, out, err) != 0) return QString::fromStdString("<failed> " + err.str());
  return QString::fromStdString(out.str());
}

}  // namespace

class TestPaipanWindow : public hm::testing::WindowTest {
  Q_OBJECT

 public:
  TestPaipanWindow() : WindowTest(HENGMU_BIN_DIR, true) {}

 private slots:
  void cleanup() {
    WindowTest::cleanup();
    for (hm::TFrmPaipan* w : openedWindows()) delete w;
  }

  void opensFromBothButtonsAndTheMenuOnTheEntryStripsPerson() {
    hm::TFrmmain main;
    child<QLineEdit>(main, "NameA")->setText("王");
    child<QComboBox>(main, "SYear")->setEditText("1988");
    child<QComboBox>(main, "SMonth")->setEditText("6");
    child<QComboBox>(main, "Sday")->setEditText("15");
    child<QComboBox>(main, "Shour")->setEditText("午 12");
    child<QComboBox>(main, "Sex")->setEditText("女");
    auto* tabs = child<QTabWidget>(main, "RzPageControl1");

    // 八字排盘 on the 周易 page, 四柱八字 on the 算命 page.
    for (const auto& [page, caption] : {std::pair{1, "八字排盘"}, std::pair{0, "四柱八字"}}) {
      QPushButton* b = button(*tabs->widget(page), QString::fromUtf8(caption));
      QVERIFY(b->isEnabled());
      b->click();
      const auto windows = openedWindows();
      QCOMPARE(windows.size(), std::size_t{1});
      hm::TFrmPaipan* w = windows.front();
      QCOMPARE(w->windowTitle(), QStringLiteral("八字排盘"));
      const hm::PaipanEntry e = w->Entry();
      QCOMPARE(e.name, std::string("王"));
      QCOMPARE((std::vector<int>{e.year, e.month, e.day, e.hour, e.minute}), (std::vector<int>{1988, 6, 15, 12, 0}));
      QVERIFY(!e.male && !e.lunar);
      QVERIFY(w->Chart());
      QCOMPARE(pillars(*w->Chart()), QStringLiteral("戊辰 戊午 辛丑 甲午"));
      delete w;
    }

    // 八字排盘... in the 算命 menu; a lunar entry stays lunar in the panel
    // and is drawn on its solar day.
    QAction* entry = hm::testing::MenuEntry(main, "算命", "八字排盘...");
    QVERIFY(entry && entry->isEnabled());
    child<QComboBox>(main, "ComDate")->setCurrentIndex(1);
    child<QComboBox>(main, "SMonth")->setEditText("5");
    child<QComboBox>(main, "Sday")->setEditText("2");
    entry->trigger();
    QCOMPARE(openedWindows().size(), std::size_t{1});
    hm::TFrmPaipan* w = openedWindows().front();
    QVERIFY(w->Entry().lunar);
    const hm::Date solar = hm::LunarToSolar({1988, 5, 2, false});
    QCOMPARE(w->Chart()->input.clock.month, solar.month);
    QCOMPARE(w->Chart()->input.clock.day, solar.day);
  }

  void drawsTheKnownChartInItsCellsAndCopiesWhatTheCliPrints() {
    hm::TFrmPaipan w(nullptr, urumqiBirth());
    w.SetToday({2024, 6, 1});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    hm::PaipanChartView& view = *w.View();

    // Read on 08:50 true solar time: the hour is 壬辰, not the 甲午 of noon.
    QCOMPARE(cellTexts(view, PaipanCellKind::Stem), (QStringList{"戊", "戊", "辛", "壬"}));
    QCOMPARE(cellTexts(view, PaipanCellKind::Branch), (QStringList{"辰", "午", "丑", "辰"}));
    QCOMPARE(cellTexts(view, PaipanCellKind::StemGod), (QStringList{"正印", "正印", "日主", "伤官"}));
    QCOMPARE(cellTexts(view, PaipanCellKind::HiddenStem), (QStringList{"戊乙癸", "丁己", "己癸辛", "戊乙癸"}));
    QCOMPARE(cellTexts(view, PaipanCellKind::NaYin), (QStringList{"大林木", "天上火", "壁上土", "长流水"}));
    const QStringList notes = cellTexts(view, PaipanCellKind::Note);
    QVERIFY2(notes.value(0).contains("夏令时减1小时") && notes.value(0).contains("真太阳时 08:50"),
             qPrintable(notes.join('|')));
    QVERIFY2(notes.value(1).contains("芒种") && notes.value(1).contains("小暑"), qPrintable(notes.join('|')));
    // Every part of the sheet is there: palaces, relations, elements, season.
    QCOMPARE(cellTexts(view, PaipanCellKind::Palace).size(), 4);
    QVERIFY(!cellTexts(view, PaipanCellKind::Relation).isEmpty());
    QCOMPARE(cellTexts(view, PaipanCellKind::ElementBar).size(), 5);
    const hm::PaipanCell* dayElement = markedCell(view, PaipanCellKind::ElementBar);
    QVERIFY(dayElement);
    QCOMPARE(dayElement->column, static_cast<int>(hm::paipan::kMetal));

    // No two texts of the sheet overlap.
    const auto& cells = view.Cells();
    for (std::size_t i = 0; i < cells.size(); ++i)
      for (std::size_t j = i + 1; j < cells.size(); ++j) {
        const bool nested = cells[i].kind == PaipanCellKind::Luck || cells[j].kind == PaipanCellKind::Luck ||
                            cells[i].kind == PaipanCellKind::ElementBar || cells[j].kind == PaipanCellKind::ElementBar;
        if (nested) continue;
        QVERIFY2(!cells[i].rect.adjusted(1, 1, -1, -1).intersects(cells[j].rect.adjusted(1, 1, -1, -1)),
                 qPrintable(cells[i].text + " / " + cells[j].text));
      }

    const QString cli =
        cliChart({"--date", "1988-06-15", "--time", "12:00", "--sex", "男", "--place", "乌鲁木齐", "--true-solar"});
    QCOMPARE(w.ChartText(), cli);
    button(w, QStringLiteral("复制"))->click();
    QCOMPARE(QApplication::clipboard()->text(), cli);
  }

  void marksTheCurrentLuckPillarAndListsTheFlowYearsOfAPickedOne() {
    hm::TFrmPaipan w(nullptr, urumqiBirth());
    w.resize(1120, 880);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    hm::PaipanChartView& view = *w.View();
    const hm::paipan::PaipanChart& c = *w.Chart();
    for (int year : {c.luck[2].startYear, c.luck[2].startYear + 9, c.luck[5].startYear + 3}) {
      w.SetToday({year, 7, 1});
      const hm::PaipanCell* now = markedCell(view, PaipanCellKind::Luck);
      QVERIFY(now);
      QCOMPARE(now->column, hm::paipan::LuckIndexOfYear(c, year));
      // Its flow years are listed, this year among them marked.
      const hm::PaipanCell* thisYear = markedCell(view, PaipanCellKind::FlowYear);
      QVERIFY(thisYear);
      QVERIFY(thisYear->text.startsWith(QString::number(year) + " "));
    }
    // Before the first luck pillar none is marked.
    w.SetToday({1989, 1, 1});
    QVERIFY(!markedCell(view, PaipanCellKind::Luck));

    // A click on the seventh box lists its ten years with their ages.
    QRectF box;
    for (const hm::PaipanCell& cell : view.Cells())
      if (cell.kind == PaipanCellKind::Luck && cell.column == 6) box = cell.rect;
    QTest::mouseClick(&view, Qt::LeftButton, {}, view.WidgetPoint(box.center()).toPoint());
    const QStringList years = cellTexts(view, PaipanCellKind::FlowYear);
    QCOMPARE(years.size(), 10);
    const hm::paipan::LuckPillar& l = c.luck[6];
    for (int i = 0; i < 10; ++i)
      QCOMPARE(years[i], QStringLiteral("%1 %2 %3岁")
                             .arg(l.years[i].year)
                             .arg(QString::fromStdString(l.years[i].pillar.Text()))
                             .arg(l.years[i].age));
    QCOMPARE(l.years[0].age, l.startAge);
  }

  void completesPlacesAndKeepsTheChartWhenAPlaceIsNotFound() {
    hm::TFrmPaipan w(nullptr, urumqiBirth());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* place = child<QLineEdit>(w, "PaipanPlace");

    // 乌鲁 offers 乌鲁木齐 with its province; pinyin finds it too.
    for (const char* typed : {"乌鲁", "wulu"}) {
      place->clear();
      // Chinese comes through the input method, letters from the keys.
      QInputMethodEvent input;
      input.setCommitString(QString::fromUtf8(typed));
      if (QString::fromUtf8(typed).at(0).unicode() > 0x7F)
        QApplication::sendEvent(place, &input);
      else
        QTest::keyClicks(place, QString::fromUtf8(typed));
      QVERIFY2(w.PlaceSuggestions().contains("乌鲁木齐市（新疆 中国）"), qPrintable(w.PlaceSuggestions().join('|')));
    }
    place->completer()->popup()->hide();
    place->setText("乌鲁木齐市（新疆 中国）");
    QVERIFY(w.Draw());
    QCOMPARE(w.Chart()->input.place->zone, std::string("Asia/Urumqi"));

    // A place the gazetteer lacks: the notice, and the chart drawn before stays.
    const QString before = w.ChartText();
    place->setText("婺源");
    QTest::keyClick(place, Qt::Key_Return);
    QCOMPARE(hm::ui::RecordedMessageBoxes(), QStringList{"提示|找不到地名：婺源（可改用经度）"});
    QCOMPARE(w.ChartText(), before);
    QCOMPARE(cellTexts(*w.View(), PaipanCellKind::Branch), (QStringList{"辰", "午", "丑", "辰"}));

    // A longitude is a birthplace too; Enter draws the changed entry.
    place->setText("120");
    child<QSpinBox>(w, "PaipanDay")->setValue(16);
    QTest::keyClick(place, Qt::Key_Return);
    QCOMPARE(w.Chart()->input.clock.day, 16);
    QVERIFY(!w.Chart()->input.place);
  }

  void savesThePictureAndTheA4PdfWithItsFonts() {
    QTemporaryDir dir;
    hm::TFrmPaipan w(nullptr, urumqiBirth());

    const QString png = dir.filePath("chart");
    hm::ui::SetNextSaveFileName(png);
    button(w, QStringLiteral("保存图片..."))->click();
    const QImage saved(png + ".png");
    QCOMPARE(saved.width(), qRound(hm::kPaipanWidth * hm::TFrmPaipan::kPictureScale));
    QCOMPARE(saved.height(), qRound(hm::kPaipanHeight * hm::TFrmPaipan::kPictureScale));

    const QString pdf = dir.filePath("chart.pdf");
    hm::ui::SetNextSaveFileName(pdf);
    button(w, QStringLiteral("导出PDF..."))->click();
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    if (const QString fonts = hm::testing::PopplerOutput("pdffonts", {pdf}); !fonts.isNull()) {
      // Two heading lines, then one line per font; its "emb" column says yes.
      const QStringList lines = fonts.split('\n', Qt::SkipEmptyParts);
      QVERIFY2(lines.size() > 2, qPrintable(fonts));
      for (const QString& line : lines.mid(2)) QVERIFY2(line.contains(" yes "), qPrintable(line));
    }

    hm::ui::SetPreviewSkipped(true);
    button(w, QStringLiteral("打印..."))->click();
    hm::ui::SetPreviewSkipped(false);
    QVERIFY(hm::ui::RecordedMessageBoxes().isEmpty());
    QVERIFY(!w.ExportPdf(dir.filePath("missing/chart.pdf")).isEmpty());
  }

  // Not a check: the time of opening the window and of drawing a chart, for
  // the record of the test output.
  void timesOpeningAndDrawing() {
    hm::paipan::LoadGazetteer();
    QElapsedTimer t;
    t.start();
    auto* w = new hm::TFrmPaipan(nullptr, urumqiBirth());
    w->show();
    w->View()->repaint();
    const qint64 open = t.nsecsElapsed();
    t.restart();
    QVERIFY(w->Draw());
    w->View()->repaint();
    const qint64 draw = t.nsecsElapsed();
    t.restart();
    const auto hits = hm::paipan::FindPlaces("wulu", 12);
    const qint64 find = t.nsecsElapsed();
    qInfo("open %.1f ms, draw %.1f ms, place query %.2f ms (%zu hits)", open / 1e6, draw / 1e6, find / 1e6,
          hits.size());
    delete w;
  }
};

QTEST_MAIN(TestPaipanWindow)
#include "test_paipan_window.moc"
