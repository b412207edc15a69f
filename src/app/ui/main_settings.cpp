#include "app/ui/main_settings.h"

#include <sys/stat.h>

#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QtDebug>
#include <algorithm>
#include <cerrno>

#include "app/ui/TFrmmain.h"

namespace hm {

namespace {

const QString kFontSize = QStringLiteral("pane/fontSize");
const QString kGeometry = QStringLiteral("window/geometry");
const QString kOpenDir = QStringLiteral("folders/open");
const QString kSaveDir = QStringLiteral("folders/save");
const QString kExportDir = QStringLiteral("folders/export");

QString existingDir(const QSettings& s, const QString& key) {
  const QVariant v = s.value(key);
  if (v.typeId() != QMetaType::QString) return QString();
  const QString dir = v.toString();
  return !dir.isEmpty() && QFileInfo(dir).isDir() ? dir : QString();
}

// The settings file is read and written only when it is a regular file (or
// a link to one) or not there at all. A FIFO would block the start for
// ever, and writing into a device or a folder's place is never ours to do;
// such a file is left alone with one line in the log.
bool usableFile(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  struct stat st {};
  if (::lstat(native.constData(), &st) != 0) return errno == ENOENT;
  if (S_ISREG(st.st_mode)) return true;
  // A link counts as its target; a dangling one is not written through.
  if (S_ISLNK(st.st_mode) && ::stat(native.constData(), &st) == 0 && S_ISREG(st.st_mode)) return true;
  qWarning().noquote() << QStringLiteral("设置文件 %1 不是普通文件，不读也不写，使用默认设置").arg(path);
  return false;
}

// True when a saved geometry is whole and puts the window where the user can
// reach it. The toolkit restores a blob cut short with zeros for what is
// missing, so its fields are read here first (the layout of
// QWidget::saveGeometry: magic, version, frame, normal geometry, screen,
// maximized, full screen, screen width from version 2, geometry from 3).
bool geometryRestoresWhole(const QByteArray& blob) {
  QDataStream in(blob);
  in.setVersion(QDataStream::Qt_4_0);
  quint32 magic = 0;
  quint16 major = 0, minor = 0;
  QRect frame, normal, geometry;
  qint32 screen = 0, screenWidth = 0;
  quint8 maximized = 0, fullScreen = 0;
  in >> magic >> major >> minor >> frame >> normal >> screen >> maximized >> fullScreen;
  if (major > 1) in >> screenWidth;
  if (major > 2) in >> geometry;
  if (in.status() != QDataStream::Ok || magic != 0x1D9D0CB || major < 1 || major > 3 || !frame.isValid() ||
      frame.width() < 100 || frame.height() < 100)
    return false;
  // Some of the title area must lie on a screen, or the window could not be
  // moved back.
  const QRect title(frame.left(), frame.top(), frame.width(), std::min(frame.height(), 40));
  for (const QScreen* s : QGuiApplication::screens()) {
    const QRect seen = s->availableGeometry().intersected(title);
    if (seen.width() >= std::min(100, frame.width()) && seen.height() > 0) return true;
  }
  return false;
}

}  // namespace

QString RememberedSettings::FilePath() {
  // Asked each time: the config folder follows XDG_CONFIG_HOME as it is now.
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/hengmu/hengmu.conf");
}

RememberedSettings RememberedSettings::Load() {
  RememberedSettings out;
  if (!usableFile(FilePath())) return out;
  QSettings s(FilePath(), QSettings::IniFormat);
  if (s.status() != QSettings::NoError) return out;
  const QVariant font = s.value(kFontSize);
  if (font.typeId() == QMetaType::QString) out.fontSize = font.toString();
  const QVariant geometry = s.value(kGeometry);
  if (geometry.typeId() == QMetaType::QByteArray) out.geometry = geometry.toByteArray();
  out.openDir = existingDir(s, kOpenDir);
  out.saveDir = existingDir(s, kSaveDir);
  out.exportDir = existingDir(s, kExportDir);
  return out;
}

bool RememberedSettings::Save() const {
  const QString path = FilePath();
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (!usableFile(path)) return false;
  QSettings s(path, QSettings::IniFormat);
  // The file holds our values only: whatever else it held (a file that was
  // no INI file reads as stray [General] keys) is dropped, not kept.
  s.clear();
  // Written to a temporary file and renamed into place, so a crash never
  // leaves half a file.
  s.setAtomicSyncRequired(true);
  s.setValue(kFontSize, fontSize);
  s.setValue(kGeometry, geometry);
  s.setValue(kOpenDir, openDir);
  s.setValue(kSaveDir, saveDir);
  s.setValue(kExportDir, exportDir);
  s.sync();
  return s.status() == QSettings::NoError;
}

// The main window's use of them.

bool TFrmmain::RememberSettings() {
  rememberSettings_ = true;
  const RememberedSettings saved = RememberedSettings::Load();
  // A size that is no item of the list (an older or edited file) keeps the
  // default.
  if (const int item = CBFont->findText(saved.fontSize); item >= 0 && !saved.fontSize.isEmpty())
    CBFont->setCurrentIndex(item);
  openDir_ = saved.openDir;
  saveDir_ = saved.saveDir;
  exportDir_ = saved.exportDir;
  if (!saved.geometry.isEmpty() && geometryRestoresWhole(saved.geometry) && restoreGeometry(saved.geometry))
    return true;
  // A geometry that would not restore whole may have been applied in part:
  // the familiar size instead, which the caller centres.
  resize(800, 600);
  return false;
}

void TFrmmain::saveSettings() {
  RememberedSettings s;
  s.fontSize = CBFont->currentText();
  s.geometry = saveGeometry();
  s.openDir = openDir_;
  s.saveDir = saveDir_;
  s.exportDir = exportDir_;
  // Settings that cannot be written are only lost; the reading goes on.
  s.Save();
}

}  // namespace hm
