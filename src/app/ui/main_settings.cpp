#include "app/ui/main_settings.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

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

}  // namespace

QString RememberedSettings::FilePath() {
  // Asked each time: the config folder follows XDG_CONFIG_HOME as it is now.
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/hengmu/hengmu.conf");
}

RememberedSettings RememberedSettings::Load() {
  RememberedSettings out;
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
  QSettings s(path, QSettings::IniFormat);
  // A file that did not parse is replaced rather than kept half-read.
  if (s.status() != QSettings::NoError) s.clear();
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
  return !saved.geometry.isEmpty() && restoreGeometry(saved.geometry);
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
