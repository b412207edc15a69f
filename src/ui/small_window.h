// The base of the program's small reading windows: a dialog of a fixed
// client size with its object name and caption, a close box only, the
// reading windows' Chinese face (9 pt), and where it asks for it, centred on
// the screen each time it is shown.
#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

namespace hm::ui {

class SmallWindow : public QDialog {
  Q_OBJECT

 public:
  enum class Placement { OverParent, ScreenCentre };

  SmallWindow(QWidget* parent, const char* objectName, const QString& caption, QSize clientSize,
              Placement placement = Placement::ScreenCentre);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Placement placement_;
};

}  // namespace hm::ui
