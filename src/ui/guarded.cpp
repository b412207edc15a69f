#include "ui/guarded.h"

#include <QString>

#include "base/errors.h"
#include "ui/notice.h"

namespace hm::ui {

bool RunGuarded(QWidget* parent, const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const Notice& n) {
    ShowNotice(parent, QString::fromStdString(n.what()));
  } catch (const ConversionError& e) {
    ShowErrorBox(parent, QString::fromStdString(e.what()));
  } catch (const StoreError& e) {
    ShowErrorBox(parent, QString::fromStdString(e.what()));
  } catch (const SilentAbort&) {
  }
  return false;
}

}  // namespace hm::ui
