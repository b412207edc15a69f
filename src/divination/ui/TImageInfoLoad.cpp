#include "divination/ui/TImageInfoLoad.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>
#include <memory>

#include "base/errors.h"
#include "base/text.h"
#include "divination/gallery.h"
#include "divination/ui/svg_picture.h"
#include "ui/fonts.h"
#include "ui/modeless.h"
#include "ui/widgets.h"

namespace hm {

namespace {

const QColor kNormalFrame(0, 60, 116);
const QColor kCurrentFrame(Qt::red);
constexpr int kTextHeight = 166;

}  // namespace

TImageInfoLoad::TImageInfoLoad(QWidget* parent)
    : SmallWindow(parent, "TImageInfoLoad", QString(), QSize(652, 524), Placement::OverParent) {
  // The pages: no tabs, only the bar below turns them.
  RzPageControl1 = new QStackedWidget(this);
  RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
  for (int i = 0; i < kPages; ++i) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
    pictures_[i] = new ui::SvgPicture(page);
    pictures_[i]->setObjectName(QStringLiteral("Image%1").arg(i + 1));
    texts_[i] = new QPlainTextEdit(page);
    texts_[i]->setObjectName(QStringLiteral("RzMemo%1").arg(i + 1));
    texts_[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    texts_[i]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    texts_[i]->setFixedHeight(kTextHeight);
    texts_[i]->setFont(ui::CjkFont(10));
    auto* l = new QVBoxLayout(page);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    l->addWidget(pictures_[i], 1);
    l->addWidget(texts_[i]);
    RzPageControl1->addWidget(page);
  }

  BtnBegin = ui::MakeButton(QString(), this, "BtnBegin");
  BtnBegin->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
  BtnBegin->setToolTip(QStringLiteral("首页"));
  BtnEnd = ui::MakeButton(QString(), this, "BtnEnd");
  BtnEnd->setIcon(style()->standardIcon(QStyle::SP_MediaSkipForward));
  BtnEnd->setToolTip(QStringLiteral("最末"));
  auto* pagesRow = new QHBoxLayout;
  pagesRow->setSpacing(2);
  pagesRow->addWidget(BtnBegin);
  for (int k = 1; k <= kPages; ++k) {
    QPushButton* b = ui::MakeButton(QString::number(k), this, "");
    b->setObjectName(QStringLiteral("ABtn%1").arg(k));
    b->setFixedWidth(30);
    connect(b, &QPushButton::clicked, this, [this, k] { ABtn1Click(k); });
    pageButtons_[k - 1] = b;
    pagesRow->addWidget(b);
  }
  pagesRow->addWidget(BtnEnd);
  pagesRow->addStretch(1);

  RzBitBtn16 = ui::MakeButton(QStringLiteral("首页"), this, "RzBitBtn16");
  RzBitBtn18 = ui::MakeButton(QStringLiteral("上一页"), this, "RzBitBtn18");
  RzBitBtn19 = ui::MakeButton(QStringLiteral("下一页"), this, "RzBitBtn19");
  RzBitBtn17 = ui::MakeButton(QStringLiteral("最末"), this, "RzBitBtn17");
  RzBitBtn1 = ui::MakeButton(QStringLiteral("关闭"), this, "RzBitBtn1");
  auto* moveRow = new QHBoxLayout;
  for (QPushButton* b : {RzBitBtn16, RzBitBtn18, RzBitBtn19, RzBitBtn17}) moveRow->addWidget(b);
  moveRow->addStretch(1);
  moveRow->addWidget(RzBitBtn1);

  auto* all = new QVBoxLayout(this);
  all->setContentsMargins(4, 4, 4, 4);
  all->setSpacing(4);
  all->addWidget(RzPageControl1, 1);
  all->addLayout(pagesRow);
  all->addLayout(moveRow);

  connect(BtnBegin, &QPushButton::clicked, this, &TImageInfoLoad::BtnBeginClick);
  connect(RzBitBtn16, &QPushButton::clicked, this, &TImageInfoLoad::BtnBeginClick);
  connect(BtnEnd, &QPushButton::clicked, this, &TImageInfoLoad::BtnEndClick);
  connect(RzBitBtn17, &QPushButton::clicked, this, &TImageInfoLoad::BtnEndClick);
  connect(RzBitBtn18, &QPushButton::clicked, this, &TImageInfoLoad::RzBitBtn18Click);
  connect(RzBitBtn19, &QPushButton::clicked, this, &TImageInfoLoad::RzBitBtn19Click);
  connect(RzBitBtn1, &QPushButton::clicked, this, &TImageInfoLoad::RzBitBtn1Click);

  currentPage_ = 1;
  ShowGalleryPage(1);
}

void TImageInfoLoad::LoadItem(int item, const QString& caption) {
  item_ = item;
  setWindowTitle(caption);
  // The count comes first: the page buttons are set up from it.
  pageCount_ = GalleryPageCount(item);
  for (int n = 1; n <= pageCount_; ++n) {
    const GalleryPage page = GalleryPageOf(item, n);
    pictures_[n - 1]->SetSvg(QByteArray::fromStdString(page.svg));
    texts_[n - 1]->setPlainText(QString::fromStdString(Trim(page.content)));
  }
  currentPage_ = 1;
  SetupPageButtons();
  ShowGalleryPage(currentPage_);
}

QColor TImageInfoLoad::PageButtonFrame(int k) const {
  return k >= 1 && k <= kPages ? frames_[k - 1] : QColor();
}

void TImageInfoLoad::SetupPageButtons() {
  for (int k = 1; k <= kPages; ++k) pageButtons_[k - 1]->setEnabled(k <= pageCount_);
}

void TImageInfoLoad::ShowGalleryPage(int n) {
  for (int k = 1; k <= kPages; ++k) {
    frames_[k - 1] = k == n ? kCurrentFrame : kNormalFrame;
    pageButtons_[k - 1]->setStyleSheet(
        QStringLiteral("QPushButton { border: 2px solid %1; padding: 2px; }").arg(frames_[k - 1].name()));
  }
  if (n >= 1 && n <= kPages) RzPageControl1->setCurrentIndex(n - 1);
}

void TImageInfoLoad::BtnBeginClick() {
  currentPage_ = 1;
  ShowGalleryPage(currentPage_);
}

void TImageInfoLoad::BtnEndClick() {
  // An item without pages has no last page to go to.
  if (pageCount_ < 1) return;
  currentPage_ = pageCount_;
  ShowGalleryPage(currentPage_);
}

void TImageInfoLoad::RzBitBtn18Click() {
  if (currentPage_ > 1) --currentPage_;
  ShowGalleryPage(currentPage_);
}

void TImageInfoLoad::RzBitBtn19Click() {
  // Never past the last page, and nowhere at all without pages.
  if (currentPage_ < pageCount_) ++currentPage_;
  ShowGalleryPage(currentPage_);
}

void TImageInfoLoad::ABtn1Click(int k) {
  currentPage_ = k;
  ShowGalleryPage(currentPage_);
}

void TImageInfoLoad::RzBitBtn1Click() {
  close();
}

void OpenGallery(QWidget* mainWindow, int item, const QString& caption) {
  auto w = std::make_unique<TImageInfoLoad>(mainWindow);
  EndQuietlyOnStoreFailure("gallery", [&] { w->LoadItem(item, caption); });
  ui::ShowModeless(w.release(), mainWindow);
}

}  // namespace hm
