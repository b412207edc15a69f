#include "divination/ui/svg_picture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace hm::ui {

QRectF FitRect(QSizeF picture, QRectF area) {
  if (picture.isEmpty()) return area;
  const QSizeF size = picture.scaled(area.size(), Qt::KeepAspectRatio);
  QRectF r(QPointF(0, 0), size);
  r.moveCenter(area.center());
  return r;
}

namespace {

QSizeF pictureSize(const QSvgRenderer& r) {
  const QRectF box = r.viewBoxF();
  return box.isEmpty() ? QSizeF(r.defaultSize()) : box.size();
}

}  // namespace

bool DrawSvg(QPainter& painter, const QByteArray& svg, QRectF area) {
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) return false;
  renderer.render(&painter, FitRect(pictureSize(renderer), area));
  return true;
}

SvgPicture::SvgPicture(QWidget* parent) : QWidget(parent) {}

SvgPicture::~SvgPicture() = default;

bool SvgPicture::SetSvg(const QByteArray& svg) {
  renderer_.reset();
  if (!svg.isEmpty()) {
    auto r = std::make_unique<QSvgRenderer>(svg);
    if (r->isValid()) renderer_ = std::move(r);
  }
  update();
  return renderer_ != nullptr;
}

bool SvgPicture::HasPicture() const {
  return renderer_ != nullptr;
}

void SvgPicture::paintEvent(QPaintEvent*) {
  if (!renderer_) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer_->render(&painter, FitRect(pictureSize(*renderer_), QRectF(rect())));
}

}  // namespace hm::ui
