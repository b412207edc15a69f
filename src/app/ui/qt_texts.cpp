#include "app/ui/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace hm {

bool UseChineseQtDialogs() {
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  // One translator for the application's whole life; qt_zh_CN pulls in the
  // catalogues of the modules (qtbase_zh_CN ...).
  static QTranslator* qtTexts = new QTranslator(QCoreApplication::instance());
  if (!qtTexts->isEmpty()) return true;
  if (!qtTexts->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qt"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  return QCoreApplication::installTranslator(qtTexts);
}

}  // namespace hm
