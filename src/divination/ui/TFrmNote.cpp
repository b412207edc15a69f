#include "divination/ui/TFrmNote.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <QVBoxLayout>
#include <memory>

#include "base/errors.h"
#include "divination/articles.h"
#include "ui/fonts.h"
#include "ui/modeless.h"

namespace hm {

TFrmNote::TFrmNote(QWidget* parent)
    : SmallWindow(parent, "TFrmNote", QString(), QSize(560, 420), Placement::ScreenCentre) {
  RzMemo1 = new QPlainTextEdit(this);
  RzMemo1->setObjectName(QStringLiteral("RzMemo1"));
  RzMemo1->setReadOnly(true);
  RzMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RzMemo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  RzMemo1->setFont(ui::CjkFont(10));
  auto* all = new QVBoxLayout(this);
  all->setContentsMargins(0, 0, 0, 0);
  all->addWidget(RzMemo1);
}

void TFrmNote::LoadArticle(const std::string& code) {
  const Article a = ReadArticle(code);
  QStringList lines;
  for (const std::string& l : a.lines) lines << QString::fromStdString(l);
  RzMemo1->setPlainText(lines.join(QLatin1Char('\n')));
  setWindowTitle(QString::fromStdString(a.title));
}

void OpenArticle(QWidget* mainWindow, const std::string& code) {
  auto w = std::make_unique<TFrmNote>(mainWindow);
  EndQuietlyOnStoreFailure("article", [&] { w->LoadArticle(code); });
  ui::ShowModeless(w.release(), mainWindow);
}

}  // namespace hm
