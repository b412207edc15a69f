// The Purple Star chart window: opened from the 周易 page and menu with the
// entry strip's person, the square's cells where the tradition puts them,
// the readings a click shows, and the picture, PDF and print preview.
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "app/ui/TFrmmain.h"
#include "support/window_support.h"
#include "support/window_test.h"
#include "ui/dialogs.h"
#include "ui/notice.h"
#include "ziwei/chart_text.h"
#include "ziwei/readings.h"
#include "ziwei/ui/TFrmZiwei.h"

using hm::testing::button;

namespace {

// 2000-08-16 寅时, female: 紫微 alone in 命宫 (午), 武曲 and 天相 in 财帛 (寅).
const hm::ZiweiBirth kBirth{{2000, 8, 16}, 2, false};

// The widget position of a point of the logical square.
QPoint at(const hm::ZiweiChartView& view, double x, double y) {
  const double side = std::min(view.width(), view.height()) - 2;
  const double left = (view.width() - side) / 2, top = (view.height() - side) / 2;
  return QPoint(static_cast<int>(left + x * side / hm::kChartSide), static_cast<int>(top + y * side / hm::kChartSide));
}

// The top-left corner of a branch's cell in the logical square.
QPointF cellCorner(int branch) {
  const hm::GridCell g = hm::GridCellOfBranch(branch);
  return QPointF(g.column * hm::kChartSide / 4, g.row * hm::kChartSide / 4);
}

hm::TFrmZiwei* openedWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* z = qobject_cast<hm::TFrmZiwei*>(w)) return z;
  return nullptr;
}

// The share of the picture's width that a ruled line crosses at this height
// (the line is antialiased over the rows beside it).
double ruledShare(const QImage& image, int y) {
  int n = 0;
  for (int x = 0; x < image.width(); ++x) {
    int darkest = 255;
    for (int row = std::max(0, y - 1); row <= std::min(image.height() - 1, y + 1); ++row)
      darkest = std::min(darkest, qGray(image.pixel(x, row)));
    if (darkest < 220) ++n;
  }
  return double(n) / image.width();
}

}  // namespace

class TestZiweiWindow : public hm::testing::WindowTest {
  Q_OBJECT

 public:
  TestZiweiWindow() : WindowTest(HENGMU_BIN_DIR, true) {}

 private slots:
  void cleanup() {
    WindowTest::cleanup();
    while (hm::TFrmZiwei* w = openedWindow()) delete w;
  }

  void opensFromTheZhouyiPageAndMenuWithTheEntryStripsPerson() {
    hm::TFrmmain main;
    main.findChild<QLineEdit*>("NameA")->setText("王");
    main.findChild<QComboBox*>("SYear")->setEditText("2000");
    main.findChild<QComboBox*>("SMonth")->setEditText("8");
    main.findChild<QComboBox*>("Sday")->setEditText("16");
    main.findChild<QComboBox*>("Shour")->setEditText("寅 3");
    main.findChild<QComboBox*>("Sex")->setEditText("女");

    auto* tabs = main.findChild<QTabWidget*>("RzPageControl1");
    QPushButton* ziwei = button(*tabs->widget(1), QStringLiteral("紫微斗数"));
    QVERIFY(ziwei->isEnabled());
    ziwei->click();
    QCOMPARE(hm::ui::ModalWindowsShown(), QStringList{"TFrmZiwei"});
    hm::TFrmZiwei* w = openedWindow();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("紫微斗数"));
    QCOMPARE(w->Chart().soulBranch, 6);  // 午
    QCOMPARE(w->Chart().bureau, 3);
    QVERIFY(!w->Chart().birth.male);
    delete w;

    // The 周易 menu has the entry too; a lunar entry is converted first.
    QAction* entry = hm::testing::MenuEntry(main, "周易", "紫微斗数");
    QVERIFY(entry && entry->isEnabled());
    main.findChild<QComboBox*>("ComDate")->setCurrentIndex(1);
    main.findChild<QComboBox*>("SMonth")->setEditText("7");
    main.findChild<QComboBox*>("Sday")->setEditText("17");
    entry->trigger();
    w = openedWindow();
    QVERIFY(w);
    QCOMPARE(w->Chart().birth.solar, (hm::Date{2000, 8, 16}));
    delete w;

    // An hour that is not one of the list's items is refused with a notice.
    main.findChild<QComboBox*>("Shour")->setEditText("寅 30");
    ziwei->click();
    QVERIFY(!openedWindow());
    QCOMPARE(hm::ui::RecordedMessageBoxes(), QStringList{"提示|请从列表中选择出生小时!"});
  }

  void drawsEachStarInItsPalacesCellAndShowsWhatAClickPicks() {
    hm::TFrmZiwei w(nullptr, kBirth, "王小明");
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    hm::ZiweiChartView& view = *w.View();
    view.repaint();

    // Under the chart at first: the reading of 紫微 in 命宫.
    QCOMPARE(w.ReadingText(), QString::fromStdString(hm::SoulStarReading(hm::MajorStar::ZiWei)));

    // The first line of the 午 cell (top row, second column) is 紫微; that of
    // 寅 (bottom left) 武曲.
    const QPointF wu = cellCorner(6), yin = cellCorner(2);
    const hm::ChartHit* star = view.HitAt(at(view, wu.x() + 12, wu.y() + 12));
    QVERIFY(star);
    QCOMPARE(star->major, static_cast<int>(hm::MajorStar::ZiWei));
    QCOMPARE(star->branch, 6);
    star = view.HitAt(at(view, yin.x() + 12, yin.y() + 12));
    QVERIFY(star);
    QCOMPARE(star->major, static_cast<int>(hm::MajorStar::WuQu));

    // A click on 武曲 (化权) shows its nature and the transformation's meaning.
    QTest::mouseClick(&view, Qt::LeftButton, {}, at(view, yin.x() + 12, yin.y() + 12));
    QVERIFY(w.ReadingText().startsWith("【武曲】" + QString::fromStdString(hm::MajorStarReading(hm::MajorStar::WuQu))));
    QVERIFY(w.ReadingText().contains("【化权】"));
    QCOMPARE(view.Selected(), 2);

    // A click on an empty part of the cell picks the palace: 财帛.
    QTest::mouseClick(&view, Qt::LeftButton, {}, at(view, yin.x() + 150, yin.y() + 120));
    QCOMPARE(w.ReadingText(), "【财帛】" + QString::fromStdString(hm::PalaceReading(4)));

    // The centre block picks nothing.
    QTest::mouseClick(&view, Qt::LeftButton, {}, at(view, 360, 360));
    QCOMPARE(w.ReadingText(), "【财帛】" + QString::fromStdString(hm::PalaceReading(4)));
  }

  void pictureIsTheSameDrawingAtTwiceTheResolution() {
    hm::TFrmZiwei w(nullptr, kBirth);
    const QImage one = w.RenderImage(1.0);
    const QImage two = w.RenderImage(2.0);
    QCOMPARE(two.size(), one.size() * 2);
    // The square's frame and the lines under the top row and over the
    // bottom row cross the whole width at both scales; half-way down only
    // the side columns are ruled, the centre block being one.
    for (int y : {0, 180, 540, 720}) {
      QVERIFY2(ruledShare(one, y) > 0.95, qPrintable(QString::number(y)));
      QVERIFY2(ruledShare(two, y * 2) > 0.95, qPrintable(QString::number(y)));
    }
    QVERIFY(ruledShare(two, 720) < 0.9);
    QVERIFY(ruledShare(two, 720) > 0.4);
    // Text is drawn in every palace's cell: none of them is blank.
    for (int b = 0; b < 12; ++b) {
      const QPointF c = cellCorner(b);
      const QImage cell = two.copy(QRect(QPoint(int(c.x() * 2) + 8, int(c.y() * 2) + 8), QSize(340, 340)));
      bool ink = false;
      for (int y = 0; y < cell.height() && !ink; y += 2)
        for (int x = 0; x < cell.width() && !ink; x += 2) ink = qGray(cell.pixel(x, y)) < 160;
      QVERIFY2(ink, qPrintable(QString::number(b)));
    }
  }

  void savesPictureAndPdfAndPrintsThroughThePreview() {
    QTemporaryDir dir;
    hm::TFrmZiwei w(nullptr, kBirth);

    const QString png = dir.filePath("chart");
    hm::ui::SetNextSaveFileName(png);
    button(w, QStringLiteral("保存图片..."))->click();
    const QImage saved(png + ".png");
    QCOMPARE(saved.size(), w.RenderImage(2.0).size());

    const QString pdf = dir.filePath("chart.pdf");
    hm::ui::SetNextSaveFileName(pdf);
    button(w, QStringLiteral("导出PDF..."))->click();
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    QVERIFY(file.size() > 10000);

    // The preview paints the same page: under the hook it paints once
    // without showing itself, and nothing is reported.
    hm::ui::SetPreviewSkipped(true);
    button(w, QStringLiteral("打印..."))->click();
    hm::ui::SetPreviewSkipped(false);
    QVERIFY(hm::ui::RecordedMessageBoxes().isEmpty());

    // A folder that cannot be written is reported, not passed over.
    QCOMPARE(w.ExportPdf(dir.filePath("missing/chart.pdf")).isEmpty(), false);
  }
};

QTEST_MAIN(TestZiweiWindow)
#include "test_ziwei_window.moc"
