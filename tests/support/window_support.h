// Small helpers the window tests share: finding a window's parts by object
// name or caption, failing loudly when a part is missing.
#pragma once

#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>

namespace hm::testing {

// The child with this object name; a missing one ends the test program.
template <class W = QWidget>
W* child(const QWidget& w, const char* name) {
  auto* c = w.findChild<W*>(QString::fromLatin1(name));
  if (!c) qFatal("no widget %s", name);
  return c;
}

// The push button with this caption; a missing one ends the test program.
inline QPushButton* button(const QWidget& w, const QString& text) {
  for (auto* b : w.findChildren<QPushButton*>())
    if (b->text() == text) return b;
  qFatal("no button %s", qPrintable(text));
}

// What a poppler-utils tool (pdffonts, pdftotext) prints for a PDF: a null
// string when the tool is not installed, a marker when it fails.
inline QString PopplerOutput(const QString& tool, const QStringList& args) {
  if (QStandardPaths::findExecutable(tool).isEmpty()) return QString();
  QProcess p;
  p.start(tool, args);
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return QStringLiteral("<%1 failed>").arg(tool);
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace hm::testing
