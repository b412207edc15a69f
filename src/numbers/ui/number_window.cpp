#include "numbers/ui/number_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <utility>

#include "ui/gbk_limit.h"
#include "ui/guarded.h"
#include "ui/widgets.h"

namespace hm {

namespace {

QLabel* wrapped(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

NumberWindow::NumberWindow(QWidget* parent, const char* objectName, const QString& caption, QSize clientSize,
                           const Texts& texts, int maxLength, Reading reading)
    : SmallWindow(parent, objectName, caption, clientSize), reading_(std::move(reading)) {
  edtmun = ui::Named(new QLineEdit(this), "edtmun");
  edtmun->setMaxLength(maxLength);
  // Pasted text is cut like typed text; a Chinese character counts two.
  ui::LimitGbkBytes(edtmun, maxLength);
  // Only digits are typed here: no input method composes text past the key filter.
  edtmun->setAttribute(Qt::WA_InputMethodEnabled, false);
  edtmun->installEventFilter(this);
  RzButton1 = ui::Named(new QPushButton(QStringLiteral("测算"), this), "RzButton1");
  RzButton2 = ui::Named(new QPushButton(QStringLiteral("关闭"), this), "RzButton2");

  RzGroupBox1 = ui::Named(new QGroupBox(QStringLiteral("测算结果"), this), "RzGroupBox1");
  LabNumber = ui::Named(wrapped(QString(), RzGroupBox1), "LabNumber");
  LabState = ui::Named(wrapped(QString(), RzGroupBox1), "LabState");
  LabVerdict = ui::Named(wrapped(QString(), RzGroupBox1), "LabVerdict");
  LabDetail = ui::Named(wrapped(QString(), RzGroupBox1), "LabDetail");

  auto* entry = new QHBoxLayout;
  entry->addWidget(new QLabel(texts.fieldLabel, this));
  entry->addWidget(edtmun, 1);
  entry->addWidget(RzButton1);
  entry->addWidget(RzButton2);

  auto* results = new QGridLayout(RzGroupBox1);
  const QString captions[] = {texts.numberCaption, QStringLiteral("状态："), QStringLiteral("吉凶："),
                              QStringLiteral("具体表现：")};
  QLabel* values[] = {LabNumber, LabState, LabVerdict, LabDetail};
  for (int row = 0; row < 3; ++row) {
    results->addWidget(wrapped(captions[row], RzGroupBox1), row, 0);
    results->addWidget(values[row], row, 1);
  }
  // A long stored text scrolls inside the fixed window instead of being cut off.
  auto* detail = new QScrollArea(RzGroupBox1);
  detail->setFrameShape(QFrame::NoFrame);
  detail->setWidgetResizable(true);
  detail->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  detail->setWidget(LabDetail);
  detail->viewport()->setAutoFillBackground(false);
  LabDetail->setAutoFillBackground(false);
  results->addWidget(wrapped(captions[3], RzGroupBox1), 3, 0);
  results->addWidget(detail, 3, 1);
  results->setColumnStretch(1, 1);
  results->setRowStretch(3, 1);

  auto* all = new QVBoxLayout(this);
  all->addLayout(entry);
  if (!texts.hint.isEmpty()) all->addWidget(ui::Named(wrapped(texts.hint, this), "LabHint"));
  all->addWidget(RzGroupBox1, 1);
  if (!texts.note.isEmpty()) all->addWidget(ui::Named(wrapped(texts.note, this), "LabNote"));

  connect(RzButton1, &QPushButton::clicked, this, &NumberWindow::RzButton1Click);
  connect(RzButton2, &QPushButton::clicked, this, &NumberWindow::RzButton2Click);
  edtmun->setFocus();
}

bool NumberWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edtmun && event->type() == QEvent::KeyPress && edtmunKeyPress(static_cast<QKeyEvent*>(event)))
    return true;
  return SmallWindow::eventFilter(watched, event);
}

bool NumberWindow::edtmunKeyPress(const QKeyEvent* key) {
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    RzButton1Click();
    return true;
  }
  // Copy, paste, undo and the like are commands, not typed characters.
  if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
  const QString text = key->text();
  // Cursor keys, Delete, Backspace, Tab and Escape type no character of text.
  if (text.isEmpty() || text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7F) return false;
  const bool digit = text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9');
  return !digit;
}

void NumberWindow::RzButton1Click() {
  const std::string typed = edtmun->text().toStdString();
  NumberReading reading;
  if (!ui::RunGuarded(this, [&] { reading = reading_(typed); })) {
    // Back to the field, so the number can be typed again at once.
    edtmun->setFocus();
    return;
  }
  for (QLabel* label : {LabNumber, LabState, LabVerdict, LabDetail}) label->clear();
  LabNumber->setText(QString::fromStdString(reading.number));
  LabState->setText(QString::fromStdString(reading.state));
  LabVerdict->setText(QString::fromStdString(reading.verdict));
  LabDetail->setText(QString::fromStdString(reading.detail));
}

void NumberWindow::RzButton2Click() {
  close();
}

}  // namespace hm
