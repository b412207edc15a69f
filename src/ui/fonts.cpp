#include "ui/fonts.h"

#include <QStringList>

namespace hm::ui {

QFont ReportFont(int points) {
  QFont f(QStringLiteral("Noto Sans Mono CJK SC"));
  f.setStyleHint(QFont::TypeWriter);
  // Advances must not be rounded to whole pixels one glyph at a time (full
  // hinting would make a 16-point character 21 pixels and a blank 11), so
  // only vertical hinting is allowed.
  f.setHintingPreference(QFont::PreferVerticalHinting);
  f.setPointSize(points);
  return f;
}

QFont CjkFont(int points, bool bold) {
  QFont f;
  f.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Microsoft YaHei")});
  f.setPointSize(points);
  f.setBold(bold);
  return f;
}

QFont CjkSerifFont(int points) {
  QFont f;
  f.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC"),
                 QStringLiteral("Noto Sans CJK SC")});
  f.setPointSize(points);
  return f;
}

}  // namespace hm::ui
