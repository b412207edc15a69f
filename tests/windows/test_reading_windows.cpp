// The omen, article and picture windows on the fixture store, opened the way
// the user opens them: through the main window's menus.
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>
#include <functional>

#include "app/ui/TFrmmain.h"
#include "base/content.h"
#include "divination/gallery.h"
#include "divination/ui/TImageInfoLoad.h"
#include "divination/ui/svg_picture.h"
#include "support/window_support.h"
#include "support/window_test.h"

using hm::TFrmmain;
using hm::TImageInfoLoad;
using hm::testing::button;
using hm::testing::child;

namespace {

QMenu* submenuOf(QMenu* menu, const QString& title) {
  for (QAction* a : menu->actions())
    if (a->menu() && a->text() == title) return a->menu();
  qFatal("no submenu %s", qPrintable(title));
}

QMenu* topMenu(TFrmmain& w, const QString& title) {
  for (QAction* a : w.menuBar()->actions())
    if (a->text() == title) return a->menu();
  qFatal("no menu %s", qPrintable(title));
}

// Triggers a menu entry and returns the window it opened (the newest visible
// top-level window of that kind).
template <class W = QWidget>
W* openFrom(QMenu* menu, const QString& caption, const QString& objectName) {
  QList<QWidget*> before;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == objectName && w->isVisible()) before << w;
  for (QAction* a : menu->actions())
    if (!a->menu() && a->text() == caption) {
      if (!a->isEnabled()) qFatal("entry %s is disabled", qPrintable(caption));
      a->trigger();
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == objectName && w->isVisible() && !before.contains(w)) return qobject_cast<W*>(w);
      return nullptr;
    }
  qFatal("no entry %s", qPrintable(caption));
}

}  // namespace

class TestReadingWindows : public hm::testing::WindowTest {
  Q_OBJECT

 public:
  TestReadingWindows() : WindowTest(HENGMU_FIXTURES_DIR "/readings") {}

 private slots:
  void cleanup() {
    WindowTest::cleanup();
    hm::testing::CloseWindows();
  }

  void omenEntriesOpenOnePageEachInAFreshWindow() {
    TFrmmain w;
    const struct {
      const char* entry;
      const char* caption;
      int page;
    } table[] = {{"打喷嚏占卜", "打喷嚏占卜吉凶", 0}, {"面热测占卜", "面热测吉凶", 1}, {"心惊测占卜", "心惊测吉凶", 2},
                 {"犬吠测占卜", "犬吠测吉凶", 3},     {"眼跳测占卜", "眼跳测吉凶", 4}, {"耳热测占卜", "耳热测吉凶", 5},
                 {"耳鸣测占卜", "耳鸣测吉凶", 6}};
    for (const auto& row : table) {
      QWidget* win = openFrom(topMenu(w, "民俗"), QString::fromUtf8(row.entry), "TFormOnther");
      QVERIFY2(win, row.entry);
      QCOMPARE(win->windowTitle(), QString::fromUtf8(row.caption));
      auto* pages = child<QTabWidget>(*win, "RzPageControl1");
      QCOMPARE(pages->currentIndex(), row.page);
      QVERIFY(!pages->tabBar()->isVisible());
      QVERIFY(child<QLabel>(*win, "RzLabel1")->text().startsWith(QStringLiteral("说明：\n")));
    }
    // A second 打喷嚏占卜 opens a second window, offset from the first.
    QWidget* first = openFrom(topMenu(w, "民俗"), "打喷嚏占卜", "TFormOnther");
    QWidget* second = openFrom(topMenu(w, "民俗"), "打喷嚏占卜", "TFormOnther");
    QVERIFY(first && second && first != second);
    QVERIFY(first->pos() != second->pos());
  }

  // Every page shows whole: no line wraps (the two hours of a line stay side
  // by side) and nothing is left for the scroll bar.
  void omenPagesFitTheirWindowUnwrapped() {
    TFrmmain w;
    QWidget* win = openFrom(topMenu(w, "民俗"), "打喷嚏占卜", "TFormOnther");
    QVERIFY(win);
    QVERIFY(QTest::qWaitForWindowExposed(win));
    auto* pages = child<QTabWidget>(*win, "RzPageControl1");
    for (int page = 0; page < pages->count(); ++page) {
      pages->setCurrentIndex(page);
      QCoreApplication::processEvents();
      auto* text = qobject_cast<QPlainTextEdit*>(pages->widget(page));
      QVERIFY(text);
      for (QTextBlock b = text->document()->begin(); b.isValid(); b = b.next())
        QVERIFY2(b.layout()->lineCount() <= 1, qPrintable(b.text()));
      QVERIFY2(text->verticalScrollBar()->maximum() == 0, qPrintable(QString::number(page)));
    }
    QVERIFY(win->rect().contains(child<QLabel>(*win, "RzLabel1")->geometry()));
  }

  void nameArticleOpensFromBothMenusAndAMissingArticleGetsTheFallbackCaption() {
    TFrmmain w;
    QMenu* names = topMenu(w, "起名");
    QMenu* destiny = submenuOf(submenuOf(topMenu(w, "工具"), "造命"), "八字与姓名");
    for (QMenu* menu : {names, destiny}) {
      QWidget* note = openFrom(menu, "姓名原理", "TFrmNote");
      QVERIFY(note);
      QCOMPARE(note->windowTitle(), QStringLiteral("姓名原理"));
      auto* text = child<QPlainTextEdit>(*note, "RzMemo1");
      QCOMPARE(text->toPlainText(), QStringLiteral("姓名由姓与名组成。\n笔画数决定五格。"));
      QVERIFY(text->isReadOnly());
    }
    QWidget* missing = openFrom(destiny, "什么是八字", "TFrmNote");
    QVERIFY(missing);
    QCOMPARE(missing->windowTitle(), QStringLiteral("算命"));
    QVERIFY(child<QPlainTextEdit>(*missing, "RzMemo1")->toPlainText().isEmpty());
  }

  void pageBarMovesWithinTheCountAndFramesTheCurrentPage() {
    TFrmmain w;
    auto* win = openFrom<TImageInfoLoad>(topMenu(w, "面相"), "面型分析", "TImageInfoLoad");
    QVERIFY(win);
    QCOMPARE(win->windowTitle(), QStringLiteral("面型分析"));
    QCOMPARE(win->PageCount(), 3);
    QCOMPARE(win->CurrentPage(), 1);
    for (int k = 1; k <= 15; ++k) {
      auto* b = child<QPushButton>(*win, qPrintable(QStringLiteral("ABtn%1").arg(k)));
      QCOMPARE(b->text(), QString::number(k));
      QCOMPARE(b->isEnabled(), k <= 3);
    }
    auto* pages = child<QStackedWidget>(*win, "RzPageControl1");
    auto go = [&](const QString& caption) { QTest::mouseClick(button(*win, caption), Qt::LeftButton); };

    go("上一页");  // stays on page 1
    QCOMPARE(win->CurrentPage(), 1);
    QCOMPARE(pages->currentIndex(), 0);
    go("下一页");
    go("下一页");
    go("下一页");  // stays on the last page
    QCOMPARE(win->CurrentPage(), 3);
    QCOMPARE(pages->currentIndex(), 2);
    QCOMPARE(win->PageButtonFrame(3), QColor(Qt::red));
    QCOMPARE(win->PageButtonFrame(1), QColor(0, 60, 116));
    QCOMPARE(child<QPlainTextEdit>(*win, "RzMemo3")->toPlainText(), QStringLiteral("第三页回到面部。"));
    QVERIFY(!child<QPlainTextEdit>(*win, "RzMemo3")->isReadOnly());
    QCOMPARE(child<QPlainTextEdit>(*win, "RzMemo3")->height(), 166);

    QTest::mouseClick(child<QPushButton>(*win, "ABtn2"), Qt::LeftButton);
    QCOMPARE(win->CurrentPage(), 2);
    QCOMPARE(win->PageButtonFrame(2), QColor(Qt::red));
    QCOMPARE(win->PageButtonFrame(3), QColor(0, 60, 116));
    go("首页");
    QCOMPARE(win->CurrentPage(), 1);
    QTest::mouseClick(child<QPushButton>(*win, "BtnEnd"), Qt::LeftButton);
    QCOMPARE(win->CurrentPage(), 3);
    QTest::mouseClick(child<QPushButton>(*win, "BtnBegin"), Qt::LeftButton);
    QCOMPARE(win->CurrentPage(), 1);
  }

  void galleryWithoutPagesStaysOnPageOne() {
    TFrmmain w;
    auto* win = openFrom<TImageInfoLoad>(topMenu(w, "面相"), "额形分析", "TImageInfoLoad");
    QVERIFY(win);
    QCOMPARE(win->PageCount(), 0);
    for (const char* caption : {"最末", "下一页"}) {
      QTest::mouseClick(button(*win, QString::fromUtf8(caption)), Qt::LeftButton);
      QCOMPARE(win->CurrentPage(), 1);
    }
    QTest::mouseClick(child<QPushButton>(*win, "BtnEnd"), Qt::LeftButton);
    QCOMPARE(win->CurrentPage(), 1);
    for (int k = 1; k <= 15; ++k)
      QVERIFY(!child<QPushButton>(*win, qPrintable(QStringLiteral("ABtn%1").arg(k)))->isEnabled());
  }

  void everyGalleryAndArticleEntryOpensItsWindow() {
    TFrmmain w;
    int galleries = 0, articles = 0;
    std::function<void(QMenu*)> walk = [&](QMenu* menu) {
      for (QAction* a : menu->actions()) {
        if (a->menu()) {
          walk(a->menu());
          continue;
        }
        QVERIFY2(a->isEnabled(), qPrintable(a->text()));
        const int before = QApplication::topLevelWidgets().size();
        a->trigger();
        for (QWidget* t : QApplication::topLevelWidgets())
          if (t->isVisible() && t->windowTitle() == a->text() && t->objectName() == "TImageInfoLoad") ++galleries;
        for (QWidget* t : QApplication::topLevelWidgets())
          if (t->isVisible() && t->objectName() == "TFrmNote") ++articles;
        QVERIFY2(QApplication::topLevelWidgets().size() > before, qPrintable(a->text()));
        hm::testing::CloseWindows();
      }
    };
    for (const char* m : {"手相", "面相", "痣相", "风水"}) walk(topMenu(w, m));
    walk(submenuOf(topMenu(w, "工具"), "造命"));
    QCOMPARE(galleries, 54);
    QCOMPARE(articles, 2 + 8 + 13);
  }

  // Every picture page of the real store is SVG that Qt SVG reads and draws
  // (the builder only checks how a picture begins).
  void everyPictureOfTheBuiltStoreRenders() {
    hm::SetContentDir(HENGMU_BIN_DIR);
    QImage image(300, 140, QImage::Format_RGB32);
    for (const hm::GalleryItem& g : hm::GalleryItems()) {
      const int count = hm::GalleryPageCount(g.number);
      for (int p = 1; p <= count; ++p) {
        image.fill(Qt::white);
        QPainter painter(&image);
        const QByteArray svg = QByteArray::fromStdString(hm::GalleryPageOf(g.number, p).svg);
        QVERIFY2(hm::ui::DrawSvg(painter, svg, QRectF(image.rect())),
                 qPrintable(QStringLiteral("%1-%2").arg(g.number).arg(p)));
      }
    }
    hm::SetContentDir(HENGMU_FIXTURES_DIR "/readings");
  }
};

QTEST_MAIN(TestReadingWindows)
#include "test_reading_windows.moc"
