#include "divination/ui/TFormOnther.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "divination/omens.h"
#include "ui/fonts.h"
#include "ui/modeless.h"

namespace hm {

namespace {

QString joined(const std::vector<std::string>& lines) {
  QStringList out;
  for (const std::string& l : lines) out << QString::fromStdString(l);
  return out.join(QLatin1Char('\n'));
}

}  // namespace

TFormOnther::TFormOnther(QWidget* parent)
    : SmallWindow(parent, "TFormOnther", QString(), QSize(380, 249), Placement::OverParent) {
  // Every page shows whole: as wide as its longest line (two hours side by
  // side must not wrap) and as high as the longest page, in the font and
  // scale the window is drawn with.
  const QFontMetrics metrics(font());
  int widestLine = 0;
  int mostLines = 0;
  for (int page = 0; page < kOmenPages; ++page) {
    const auto lines = OmenPageLines(page);
    mostLines = std::max(mostLines, static_cast<int>(lines.size()));
    for (const std::string& line : lines)
      widestLine = std::max(widestLine, metrics.horizontalAdvance(QString::fromStdString(line)));
  }
  RzPageControl1 = new QTabWidget(this);
  RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
  // Only the page the command chose is ever seen.
  RzPageControl1->tabBar()->hide();
  for (int page = 0; page < kOmenPages; ++page) {
    auto* text = new QPlainTextEdit;
    text->setObjectName(QStringLiteral("RzMemo%1").arg(page + 1));
    text->setReadOnly(true);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setPlainText(joined(OmenPageLines(page)));
    const int chrome = 2 * (text->frameWidth() + static_cast<int>(text->document()->documentMargin())) + 8;
    text->setMinimumSize(widestLine + chrome + text->verticalScrollBar()->sizeHint().width(),
                         mostLines * metrics.lineSpacing() + chrome);
    RzPageControl1->addTab(text, QString::fromUtf8(OmenCaption(page).data(), OmenCaption(page).size()));
  }
  RzLabel1 = new QLabel(joined(OmenLegend()), this);
  RzLabel1->setObjectName(QStringLiteral("RzLabel1"));
  // The legend's lines are fixed; the font shrinks until the widest fits
  // under the page.
  for (int points = 9; points >= 6; --points) {
    const QFont f = ui::CjkFont(points);
    int widest = 0;
    for (const std::string& line : OmenLegend())
      widest = std::max(widest, QFontMetrics(f).horizontalAdvance(QString::fromStdString(line)));
    RzLabel1->setFont(f);
    if (widest <= std::max(width(), RzPageControl1->minimumSizeHint().width()) - 12) break;
  }

  auto* all = new QVBoxLayout(this);
  all->setContentsMargins(4, 4, 4, 4);
  all->setSpacing(2);
  all->addWidget(RzPageControl1, 1);
  all->addWidget(RzLabel1);
  setFixedSize(all->minimumSize().expandedTo(size()));
}

int TFormOnther::CurrentPage() const {
  return RzPageControl1->currentIndex();
}

void TFormOnther::SelectPage(int page) {
  RzPageControl1->setCurrentIndex(page);
}

void OpenOmen(QWidget* mainWindow, const QString& caption, int page) {
  auto* w = new TFormOnther(mainWindow);
  w->setWindowTitle(caption);
  w->SelectPage(page);
  ui::ShowModeless(w, mainWindow);
}

}  // namespace hm
