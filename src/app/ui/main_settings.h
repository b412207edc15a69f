// What the desktop program remembers between runs: the pane's font size,
// the main window's place and size, and the folders last used to open, save
// and export records. Kept in the user's config folder
// ($XDG_CONFIG_HOME/hengmu/hengmu.conf, ~/.config by default).
#pragma once

#include <QByteArray>
#include <QString>

namespace hm {

struct RememberedSettings {
  QString fontSize;     // the font-size item's name (小五号, ...); empty: the default
  QByteArray geometry;  // the main window's saved geometry; empty: the default
  QString openDir;      // folders; empty: the dialog's default
  QString saveDir;
  QString exportDir;

  static QString FilePath();
  // The settings of the file. A file that cannot be parsed counts as none;
  // a folder that no longer exists is dropped. Values the window cannot use
  // are its to ignore.
  static RememberedSettings Load();
  // Writes every value; false when the file cannot be written.
  bool Save() const;
};

}  // namespace hm
