#include "ui/guarded.h"

#include <QString>

#include "base/errors.h"
#include "base/store_check.h"
#include "ui/notice.h"

namespace hm::ui {

bool RunGuarded(QWidget* parent, const std::function<void()>& action) {
  TakeStoreDamage();
  bool done = false;
  try {
    action();
    done = true;
  } catch (const Notice& n) {
    ShowNotice(parent, QString::fromStdString(n.what()));
  } catch (const ConversionError& e) {
    ShowErrorBox(parent, QString::fromStdString(e.what()));
  } catch (const StoreError& e) {
    // The error box names the damage itself.
    TakeStoreDamage();
    ShowErrorBox(parent, QString::fromStdString(e.what()));
  } catch (const SilentAbort&) {
  }
  // Damage met on the way is said, so a short reading is not taken for a
  // whole one.
  WarnOfStoreDamageMet(parent);
  return done;
}

}  // namespace hm::ui
