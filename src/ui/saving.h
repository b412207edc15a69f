// Writing a file the user asked for: whole or not at all.
#pragma once

#include <QString>

class QImage;
#include <string_view>

namespace hm::ui {

// Writes `bytes` to `path` through a temporary file beside it that is renamed
// over the target only when every byte is on disk, so a full disk or a
// cut-off write never leaves half a file or destroys the one that was there.
// The write is unbuffered and its size checked, so a short write is seen at
// once and not only when a buffer is flushed. Returns an empty text on
// success, else the reason of the failure, fit for a message box.
QString SaveTextAtomically(const QString& path, std::string_view bytes);
// The picture as a PNG file, written the same way.
QString SaveImageAtomically(const QString& path, const QImage& image);

// The folder a save dialog first proposes: the user's documents folder, or
// the home folder where there is none.
QString DocumentsDir();

// The path with `.suffix` added unless its name already ends in it (in any
// case), so an export is always recognised by its kind.
QString WithSuffix(QString path, const QString& suffix);

}  // namespace hm::ui
