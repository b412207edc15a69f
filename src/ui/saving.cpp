#include "ui/saving.h"

#include <QSaveFile>

namespace hm::ui {

QString SaveTextAtomically(const QString& path, std::string_view bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
  const auto size = static_cast<qint64>(bytes.size());
  if (file.write(bytes.data(), size) != size) {
    const QString why = file.error() == QFileDevice::NoError ? QStringLiteral("文件没有写完整") : file.errorString();
    file.cancelWriting();
    return why;
  }
  if (!file.commit()) return file.errorString();
  return QString();
}

}  // namespace hm::ui
