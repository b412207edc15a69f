// A key filter for an edit: typed characters that a rule refuses are
// swallowed before the edit sees them. Keys that type nothing (arrows,
// Delete, Escape, Enter) pass.
#pragma once

#include <QObject>
#include <functional>

class QLineEdit;

namespace hm::ui {

class KeyFilter : public QObject {
  Q_OBJECT

 public:
  using Rule = std::function<bool(char32_t key)>;
  // Installs itself on the edit, which owns it.
  KeyFilter(QLineEdit* edit, Rule allowed);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Rule allowed_;
};

}  // namespace hm::ui
