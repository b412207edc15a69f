#include "divination/ui/TFrmQigua.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/text.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/guarded.h"
#include "ui/notice.h"
#include "ui/pane_view.h"
#include "ui/pictures.h"
#include "ui/printing.h"
#include "ui/saving.h"
#include "ui/widgets.h"

namespace hm {

namespace {

constexpr QSize kCoinSize(44, 44);

// Shows a face on a picture; the property "face" names it for tests.
void showFace(QLabel* picture, CoinFace face) {
  switch (face) {
    case CoinFace::None:
      picture->clear();
      picture->setProperty("face", QString());
      return;
    case CoinFace::Front:
      picture->setPixmap(ui::SvgPixmap(QStringLiteral(":/coin_front.svg"), kCoinSize, picture->devicePixelRatioF()));
      picture->setProperty("face", QStringLiteral("正面"));
      return;
    case CoinFace::Back:
      picture->setPixmap(ui::SvgPixmap(QStringLiteral(":/coin_back.svg"), kCoinSize, picture->devicePixelRatioF()));
      picture->setProperty("face", QStringLiteral("反面"));
      return;
  }
}

QLabel* picture(QWidget* parent, const char* name) {
  auto* p = ui::Named(new QLabel(parent), name);
  p->setFixedSize(kCoinSize);
  p->setAlignment(Qt::AlignCenter);
  return p;
}

QPointer<TFrmQigua>& openWindow() {
  static QPointer<TFrmQigua> window;
  return window;
}

}  // namespace

TFrmQigua::TFrmQigua(QWidget* parent, CoinDraw draw) : QDialog(parent), cast_(std::move(draw)) {
  setObjectName(QStringLiteral("TFrmQigua"));
  setWindowTitle(QStringLiteral("金钱卦"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
  setFont(ui::CjkFont(9));
  resize(680, 600);

  // The buttons of the control panel.
  auto* RzBitBtn2 = ui::MakeButton(QStringLiteral("保存"), this, "RzBitBtn2");
  auto* RzBitBtn1 = ui::MakeButton(QStringLiteral("查看起卦"), this, "RzBitBtn1");
  auto* RzBitBtn4 = ui::MakeButton(QStringLiteral("关闭"), this, "RzBitBtn4");
  auto* RzBitBtn3 = ui::MakeButton(QStringLiteral("打印"), this, "RzBitBtn3");
  auto* RzBitBtn11 = ui::MakeButton(QStringLiteral("重新起卦"), this, "RzBitBtn11");

  auto* modeGroup = new QGroupBox(QStringLiteral("起卦方式"), this);
  RzRadioButton1 = ui::Named(new QRadioButton(QStringLiteral("投币"), modeGroup), "RzRadioButton1");
  RzRadioButton2 = ui::Named(new QRadioButton(QStringLiteral("电脑自动"), modeGroup), "RzRadioButton2");
  RzRadioButton2->setChecked(true);
  auto* modeLayout = new QVBoxLayout(modeGroup);
  modeLayout->addWidget(RzRadioButton1);
  modeLayout->addWidget(RzRadioButton2);

  auto* legend = new QGroupBox(QStringLiteral("图形说明"), this);
  auto* Image1 = picture(legend, "Image1");
  auto* Image2 = picture(legend, "Image2");
  showFace(Image1, CoinFace::Front);
  showFace(Image2, CoinFace::Back);
  auto* legendLayout = new QGridLayout(legend);
  legendLayout->addWidget(Image1, 0, 0, Qt::AlignCenter);
  legendLayout->addWidget(Image2, 0, 1, Qt::AlignCenter);
  legendLayout->addWidget(new QLabel(QStringLiteral("正面"), legend), 1, 0, Qt::AlignCenter);
  legendLayout->addWidget(new QLabel(QStringLiteral("反面"), legend), 1, 1, Qt::AlignCenter);

  auto* actions = new QGridLayout;
  actions->addWidget(RzBitBtn2, 0, 0);
  actions->addWidget(RzBitBtn1, 0, 1);
  actions->addWidget(RzBitBtn4, 1, 0);
  actions->addWidget(RzBitBtn3, 1, 1);

  // The six coins: picture, caption and throw button each.
  static const char* const imageNames[kCoinCount] = {"ImageA", "ImageB", "ImageC", "ImageD", "ImageE", "ImageF"};
  static const char* const buttonNames[kCoinCount] = {"RzBitBtn6", "RzBitBtn7",  "RzBitBtn8",
                                                      "RzBitBtn9", "RzBitBtn10", "RzBitBtn5"};
  static const char* const captionNames[kCoinCount] = {"CaptionA", "CaptionB", "CaptionC",
                                                       "CaptionD", "CaptionE", "CaptionF"};
  auto* coins = new QGroupBox(QStringLiteral("投币"), this);
  auto* coinLayout = new QGridLayout(coins);
  for (int k = 0; k < kCoinCount; ++k) {
    coinImages_[k] = picture(coins, imageNames[k]);
    throwButtons_[k] = ui::MakeButton(QStringLiteral("投第%1币").arg(k + 1), coins, buttonNames[k]);
    coinLayout->addWidget(coinImages_[k], 0, k, Qt::AlignCenter);
    coinCaptions_[k] = ui::Named(new QLabel(QStringLiteral("未投"), coins), captionNames[k]);
    coinLayout->addWidget(coinCaptions_[k], 1, k, Qt::AlignCenter);
    coinLayout->addWidget(throwButtons_[k], 2, k);
    connect(throwButtons_[k], &QPushButton::clicked, this, [this, k] { ThrowCoin(k); });
  }

  auto* verdictGroup = new QGroupBox(QStringLiteral("简语"), this);
  Label9 = ui::Named(new QLabel(verdictGroup), "Label9");
  Label9->setTextFormat(Qt::PlainText);
  Label9->setWordWrap(true);
  auto* verdictLayout = new QHBoxLayout(verdictGroup);
  verdictLayout->addWidget(Label9, 1);
  verdictLayout->addWidget(RzBitBtn11);

  RzMemo1 = ui::Named(new ui::PaneView(this, 10), "RzMemo1");
  RzMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  auto* top = new QHBoxLayout;
  top->addWidget(modeGroup);
  top->addWidget(legend);
  top->addStretch();
  top->addLayout(actions);
  auto* all = new QVBoxLayout(this);
  all->addLayout(top);
  all->addWidget(coins);
  all->addWidget(verdictGroup);
  all->addWidget(RzMemo1, 1);

  connect(RzBitBtn1, &QPushButton::clicked, this, &TFrmQigua::RzBitBtn1Click);
  connect(RzBitBtn2, &QPushButton::clicked, this, &TFrmQigua::RzBitBtn2Click);
  connect(RzBitBtn3, &QPushButton::clicked, this, &TFrmQigua::RzBitBtn3Click);
  connect(RzBitBtn4, &QPushButton::clicked, this, &TFrmQigua::RzBitBtn4Click);
  connect(RzBitBtn11, &QPushButton::clicked, this, &TFrmQigua::RzBitBtn11Click);
  // Choosing either mode starts over.
  connect(RzRadioButton1, &QRadioButton::toggled, this, [this](bool on) {
    if (on) RzBitBtn11Click();
  });
  connect(RzRadioButton2, &QRadioButton::toggled, this, [this](bool on) {
    if (on) RzBitBtn11Click();
  });

  FormCreate();
}

void TFrmQigua::Open(QWidget* parent) {
  QPointer<TFrmQigua>& open = openWindow();
  delete open.data();
  auto* window = new TFrmQigua(parent);
  open = window;
  ui::ShowModal(window);
}

void TFrmQigua::FormCreate() {
  RzBitBtn11Click();
}

void TFrmQigua::showCast() {
  Label9->setText(QString::fromStdString(cast_.Verdict()));
  for (int k = 0; k < kCoinCount; ++k) {
    const CoinSlot& s = cast_.Slots()[k];
    showFace(coinImages_[k], s.picture);
    const QString face = coinImages_[k]->property("face").toString();
    coinCaptions_[k]->setText(face.isEmpty() ? QStringLiteral("未投") : face);
    throwButtons_[k]->setEnabled(s.throwable);
  }
  RzMemo1->ShowPane(cast_.Result(), cast_.Result().ScrollRequests());
}

void TFrmQigua::RzBitBtn11Click() {
  cast_.SetMode(RzRadioButton1->isChecked() ? CoinMode::Manual : CoinMode::Automatic);
  showCast();
}

void TFrmQigua::ThrowCoin(int k) {
  const std::string notice = cast_.Throw(k);
  if (!notice.empty()) {
    ui::ShowCaptioned(this, QString::fromUtf8(kAutomaticThrowCaption), QString::fromStdString(notice));
    return;
  }
  showCast();
}

void TFrmQigua::RzBitBtn1Click() {
  // A store failure reaches the error box; the window keeps its state.
  ui::RunGuarded(this, [this] {
    const CoinCast::ShowOutcome out = cast_.Show();
    if (!out.reminder.empty()) {
      ui::ShowCaptioned(this, QString::fromUtf8(kThrowReminderCaption), QString::fromStdString(out.reminder));
      throwButtons_[out.focusCoin]->setFocus();
      return;
    }
    showCast();
  });
}

// The saved and printed record names the hexagram: 金钱卦-乾为天.
QString TFrmQigua::recordName() const {
  const QString name = QString::fromStdString(cast_.HexagramName());
  return name.isEmpty() ? QStringLiteral("金钱卦") : QStringLiteral("金钱卦-") + name;
}

void TFrmQigua::RzBitBtn2Click() {
  const std::vector<std::string> lines = cast_.Record();
  if (lines.empty() || Trim(cast_.Result().Text()).empty()) return;
  const QString chosen =
      ui::AskSaveFileName(this, QStringLiteral("保存"), recordName(), QStringLiteral("文本文件 (*.txt)"));
  if (chosen.isEmpty()) return;
  const QString path = QString::fromStdString(CoinSaveName(chosen.toStdString()));
  const QString why = ui::SaveTextAtomically(path, CoinRecordBytes(lines));
  if (!why.isEmpty()) ui::ShowErrorBox(this, QStringLiteral("无法保存文件 %1：%2").arg(path, why));
}

QString TFrmQigua::PdfFolder() {
  return QDir::homePath();
}

void TFrmQigua::RzBitBtn3Click() {
  QPrinter printer(QPrinter::HighResolution);
  ui::SetUpA4Page(printer, recordName());
  // What is printed is the record 保存 writes, in the pane's face.
  ui::PaneView record(nullptr, 10);
  record.setFont(RzMemo1->font());
  Pane lines = cast_.Result();
  if (!cast_.Record().empty()) lines.SetLines(cast_.Record());
  record.ShowPane(lines, lines.ScrollRequests());
  const QPrinterInfo installed = QPrinterInfo::defaultPrinter();
  if (!installed.isNull()) {
    // Straight to the default printer, without a dialog.
    printer.setPrinterName(installed.printerName());
    record.Print(&printer);
    return;
  }
  // No printer installed: the print dialog offers a PDF file instead.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QDir(PdfFolder()).filePath(recordName() + QStringLiteral(".pdf")));
  if (ui::AskPrint(this, &printer)) record.Print(&printer);
}

void TFrmQigua::RzBitBtn4Click() {
  close();
}

}  // namespace hm
