// The toolkit's own dialogs (file, print, page set-up, colour) in Chinese,
// whatever language the user's system is set to.
#pragma once

namespace hm {

// Installs Qt's Chinese translations on the running application and keeps
// the toolkit to its own dialogs, which those translations reach (a
// desktop's native file dialog would follow the system language). False
// when the translations are not installed; the dialogs then stay English.
bool UseChineseQtDialogs();

}  // namespace hm
