// A gallery picture: SVG text drawn with Qt SVG, scaled to fit its area with
// its proportions kept and centred in it.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QWidget>
#include <memory>

class QPainter;
class QSvgRenderer;

namespace hm::ui {

// Where a picture of `picture` proportions lands inside `area`: as large as
// fits, centred. An empty picture size fills the area.
QRectF FitRect(QSizeF picture, QRectF area);

// Draws SVG text into `area` of a painter, fitted and centred. False when the
// text is not a picture Qt SVG can read (nothing is drawn then).
bool DrawSvg(QPainter& painter, const QByteArray& svg, QRectF area);

// The widget of the picture window's pages.
class SvgPicture : public QWidget {
  Q_OBJECT

 public:
  explicit SvgPicture(QWidget* parent = nullptr);
  ~SvgPicture() override;

  // Sets the picture; false when the text is not a readable SVG picture
  // (the area then stays empty).
  bool SetSvg(const QByteArray& svg);
  bool HasPicture() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::unique_ptr<QSvgRenderer> renderer_;
};

}  // namespace hm::ui
