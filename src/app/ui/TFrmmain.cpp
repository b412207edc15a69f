#include "app/ui/TFrmmain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <map>

#include "app/ui/contact.h"
#include "app/ui/main_menus.h"
#include "bazi/birth_entry.h"
#include "shell/record_file.h"
#include "shell/registry.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/gbk_limit.h"
#include "ui/guarded.h"
#include "ui/notice.h"
#include "ui/pane_view.h"
#include "ui/pictures.h"
#include "ui/printing.h"
#include "ui/window_commands.h"

namespace hm {

namespace {

// Point sizes of the pane's font, by the items of CBFont.
struct FontSize {
  const char* name;
  int points;
};
constexpr FontSize kFontSizes[] = {{"三号", 16},   {"小三号", 15}, {"四号", 14},
                                   {"小四号", 12}, {"五号", 11},   {"小五号", 9}};
constexpr int kDefaultFontItem = 5;
constexpr int kNoItemPoints = 9;

// What a control's caption runs: a window command (the main window's own
// commands among them) or a pane command, directly or through its alias.
enum class CommandKind { None, Pane, Window };

CommandKind kindOf(const QString& caption) {
  if (WindowCommands().Find(caption)) return CommandKind::Window;
  if (Commands().FindPaneCommand(caption.toStdString())) return CommandKind::Pane;
  return CommandKind::None;
}

// ---------------------------------------------------------------------------
// Pictures drawn behind widgets.

// The input strip sits on the banner; a click on the banner itself (not on a
// field or button) opens the product's web page.
class BannerStrip : public QWidget {
 public:
  explicit BannerStrip(QWidget* parent) : QWidget(parent), renderer_(QStringLiteral(":/banner.svg"), this) {
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("访问衡木命理网站"));
  }
  std::function<void()> clicked;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    renderer_.render(&p, rect());
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && clicked) clicked();
  }

 private:
  QSvgRenderer renderer_;
};

// The area of the result pane: the background picture shows until the pane
// is made visible by the first reading.
class PaneBackdrop : public QWidget {
 public:
  explicit PaneBackdrop(QWidget* parent) : QWidget(parent), renderer_(QStringLiteral(":/background.svg"), this) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(246, 255, 238));
    QSizeF size = renderer_.defaultSize();
    size.scale(QSizeF(this->size()), Qt::KeepAspectRatioByExpanding);
    QRectF target(QPointF(0, 0), size);
    target.moveCenter(QRectF(rect()).center());
    renderer_.render(&p, target);
  }

 private:
  QSvgRenderer renderer_;
};

QLabel* fieldLabel(const char* text, QWidget* parent) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

QComboBox* editableCombo(const char* name, const QStringList& items, const QString& initial, int width,
                         QWidget* parent) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QString::fromUtf8(name));
  c->setEditable(true);
  // Typed texts are taken as they stand; they never join the list.
  c->setInsertPolicy(QComboBox::NoInsert);
  c->addItems(items);
  c->setCurrentIndex(items.indexOf(initial));
  c->setFixedWidth(width);
  return c;
}

void setComboText(QComboBox* combo, const std::string& text) {
  QString t = QString::fromStdString(text);
  if (combo->currentText() == t) return;
  int index = combo->findText(t);
  if (index >= 0)
    combo->setCurrentIndex(index);
  else
    combo->setEditText(t);
}

}  // namespace

// ---------------------------------------------------------------------------

TFrmmain::TFrmmain(QWidget* parent) : QMainWindow(parent) {
  ui::EnsurePictures();
  setObjectName("TFrmmain");
  setWindowTitle(ui::AppTitle());
  setWindowIcon(QIcon(QStringLiteral(":/icon.svg")));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(ui::CjkFont(9));
  // The window opens at its familiar size; made larger, the pane takes the
  // room while the input strip and the tab pages keep theirs.
  resize(800, 600);

  state_.showMessage = [this](const std::string& text) { ui::ShowMessage(this, QString::fromStdString(text)); };

  buildMenus();
  updateRecordActions();

  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(buildEntryStrip());
  auto* body = new QHBoxLayout;
  body->setContentsMargins(2, 2, 2, 0);
  body->setSpacing(3);
  body->addWidget(buildTabs());
  body->addWidget(buildPaneColumn(), 1);
  column->addLayout(body, 1);
  setCentralWidget(central);

  statusText_ = new QLabel(QStringLiteral("欢迎使用衡木命理出品系列软件,联系电话:") + contact::kPhone +
                               QStringLiteral(" ,QQ: ") + contact::kQQ,
                           this);
  statusText_->setObjectName("StatusText");
  statusBar()->setObjectName("RzStatusBar1");
  statusBar()->setSizeGripEnabled(false);
  statusBar()->addWidget(statusText_, 1);
}

TFrmmain::~TFrmmain() = default;

void TFrmmain::buildMenus() {
  std::function<void(QMenu*, const std::vector<MenuItem>&)> fill = [&](QMenu* menu,
                                                                       const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
      if (!item.children.empty()) {
        QMenu* sub = menu->addMenu(item.caption);
        sub->setObjectName(QStringLiteral("menu_") + item.caption);
        fill(sub, item.children);
        // A submenu with nothing to choose is greyed out like an entry, and
        // comes back as soon as one of its entries can be chosen.
        auto follow = [sub] {
          const QList<QAction*> entries = sub->actions();
          sub->menuAction()->setEnabled(std::any_of(
              entries.begin(), entries.end(), [](const QAction* a) { return !a->isSeparator() && a->isEnabled(); }));
        };
        for (QAction* entry : sub->actions()) connect(entry, &QAction::changed, sub, follow);
        follow();
        continue;
      }
      QAction* action = menu->addAction(item.caption);
      if (!item.name.isEmpty()) action->setObjectName(item.name);
      wireAction(action, item.caption, item.carriesCommand);
    }
  };
  for (const MenuItem& top : MainMenus()) {
    QMenu* menu = menuBar()->addMenu(top.caption);
    menu->setObjectName(QStringLiteral("menu_") + top.caption);
    fill(menu, top.children);
  }
}

QWidget* TFrmmain::buildEntryStrip() {
  auto* strip = new BannerStrip(this);
  strip->setObjectName("Banner");
  strip->setFixedHeight(92);
  strip->clicked = [] { ui::OpenUrl(QUrl(QString::fromUtf8(contact::kProductPage))); };

  auto* outer = new QHBoxLayout(strip);
  // The right end of the banner carries the product's emblem and name.
  outer->setContentsMargins(10, 4, 92, 6);
  outer->setSpacing(8);
  auto* fields = new QVBoxLayout;
  fields->setSpacing(4);
  outer->addLayout(fields);

  auto* heading = new QLabel(QStringLiteral("请输入基本信息："), strip);
  heading->setObjectName("HeadingLabel");
  QFont hf = heading->font();
  hf.setBold(true);
  heading->setFont(hf);
  fields->addWidget(heading);

  NameA = new QLineEdit(strip);
  NameA->setObjectName("NameA");
  NameA->setFixedWidth(64);
  ui::LimitGbkBytes(NameA, kNameFieldBytes);
  NameB = new QLineEdit(strip);
  NameB->setObjectName("NameB");
  NameB->setFixedWidth(64);
  ui::LimitGbkBytes(NameB, kNameFieldBytes);
  Sex = editableCombo("Sex", {"男", "女"}, "男", 52, strip);
  Xuxing = editableCombo("Xuxing", {"A型", "B型", "O型", "AB型"}, "A型", 64, strip);
  ComDate = editableCombo("ComDate", {"生日公历", "生日农历"}, "生日公历", 96, strip);

  QStringList years;
  for (int y = 1900; y <= 2019; ++y) years << QString::number(y);
  QStringList months;
  for (int m = 1; m <= 12; ++m) months << QString::number(m);
  QStringList days;
  for (int d = 1; d <= 31; ++d) days << QString::number(d);
  QStringList hours;
  for (const std::string& item : HourItems()) hours << QString::fromStdString(item);
  SYear = editableCombo("SYear", years, "1980", 64, strip);
  SMonth = editableCombo("SMonth", months, "1", 52, strip);
  Sday = editableCombo("Sday", days, "1", 52, strip);
  Shour = editableCombo("Shour", hours, QStringLiteral("子 0"), 64, strip);

  // Each row is a label and its field, in tab order.
  auto row = [&](std::initializer_list<std::pair<const char*, QWidget*>> items) {
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    for (const auto& [label, field] : items) {
      if (*label) {
        line->addSpacing(4);
        line->addWidget(fieldLabel(label, strip));
      }
      line->addWidget(field);
    }
    line->addStretch(1);
    fields->addLayout(line);
  };
  row({{"姓", NameA}, {"名", NameB}, {"姓别", Sex}, {"血型", Xuxing}, {"", ComDate}});
  row({{"年", SYear}, {"月", SMonth}, {"日", Sday}, {"时", Shour}});

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(5);
  grid->setVerticalSpacing(4);
  grid->setRowMinimumHeight(0, heading->sizeHint().height());
  outer->addStretch(1);
  outer->addLayout(grid);

  struct StripButton {
    const char* caption;
    const char* name;
    void (TFrmmain::*handler)();
  };
  const StripButton buttons[] = {{"八字分析", "RzButton1", &TFrmmain::RzButton1Click},
                                 {"姓名分析", "RzButton2", &TFrmmain::RzButton2Click},
                                 {"星座分析", "RzButton3", &TFrmmain::RzButton3Click},
                                 {"诸葛测字", "RzButton4", nullptr},
                                 {"本日吉日", "RzButton5", nullptr}};
  for (int i = 0; i < 5; ++i) {
    auto* b = new QPushButton(QString::fromUtf8(buttons[i].caption), strip);
    b->setObjectName(buttons[i].name);
    b->setFixedWidth(68);
    b->setCursor(Qt::ArrowCursor);
    grid->addWidget(b, 1 + i / 3, i % 3);
    if (buttons[i].handler) {
      connect(b, &QPushButton::clicked, this, buttons[i].handler);
      b->setEnabled(CommandAvailable(b->text()));
    } else {
      wireButton(b, b->text());
    }
  }
  return strip;
}

QWidget* TFrmmain::buildTabs() {
  auto* tabs = new QTabWidget(this);
  tabs->setObjectName("RzPageControl1");
  tabs->setFixedWidth(191);
  tabs->setUsesScrollButtons(false);
  tabs->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 10px; }"));
  int pageNumber = 0;
  for (const TabPage& page : TabPages()) {
    auto* w = new QWidget(tabs);
    w->setObjectName(QStringLiteral("TabSheet%1").arg(++pageNumber));
    auto* grid = new QGridLayout(w);
    grid->setContentsMargins(5, 6, 5, 6);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    int i = 0;
    for (const TabButton& tb : page.buttons) {
      auto* b = new QPushButton(QString::fromUtf8(tb.caption), w);
      if (*tb.name) b->setObjectName(tb.name);
      b->setFixedHeight(26);
      grid->addWidget(b, i / 2, i % 2);
      wireButton(b, b->text(), tb.carriesCommand);
      ++i;
    }
    grid->setRowStretch((i + 1) / 2, 1);
    tabs->addTab(w, QString::fromUtf8(page.caption));
  }
  return tabs;
}

QWidget* TFrmmain::buildPaneColumn() {
  auto* column = new QWidget(this);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);

  auto* backdrop = new PaneBackdrop(column);
  backdrop->setObjectName("PaneBackdrop");
  auto* inner = new QVBoxLayout(backdrop);
  inner->setContentsMargins(0, 0, 0, 0);
  RzMemo1 = new ui::PaneView(backdrop, kFontSizes[kDefaultFontItem].points);
  RzMemo1->setObjectName("RzMemo1");
  QPalette pal = RzMemo1->palette();
  pal.setColor(QPalette::Base, QColor(246, 255, 238));
  RzMemo1->setPalette(pal);
  RzMemo1->setVisible(false);
  inner->addWidget(RzMemo1);
  layout->addWidget(backdrop, 1);

  auto* bar = new QWidget(column);
  bar->setObjectName("FontBar");
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(4, 2, 4, 2);
  row->setSpacing(6);
  row->addWidget(new QLabel(QStringLiteral("字体大小："), bar));
  CBFont = new QComboBox(bar);
  CBFont->setObjectName("CBFont");
  for (const FontSize& fs : kFontSizes) CBFont->addItem(QString::fromUtf8(fs.name));
  CBFont->setCurrentIndex(kDefaultFontItem);
  CBFont->setFixedWidth(80);
  connect(CBFont, &QComboBox::currentIndexChanged, this, &TFrmmain::CBFontChange);
  row->addWidget(CBFont);
  row->addStretch(1);
  const struct {
    const char* caption;
    const char* name;
  } buttons[] = {{"QQ服务(&Q)", "BtnQQ"}, {"客户服务(&S)", "BtnService"}, {"退出(&E)", "BtnExit"}};
  for (const auto& item : buttons) {
    auto* b = new QPushButton(QString::fromUtf8(item.caption), bar);
    b->setObjectName(item.name);
    wireButton(b, QString::fromUtf8(item.caption));
    row->addWidget(b);
  }
  layout->addWidget(bar);
  return column;
}

void TFrmmain::wireButton(QAbstractButton* button, const QString& caption, bool carriesCommand) {
  button->setEnabled(carriesCommand && CommandAvailable(caption));
  if (carriesCommand) connect(button, &QAbstractButton::clicked, this, [this, caption] { RunCommand(caption); });
}

void TFrmmain::wireAction(QAction* action, const QString& caption, bool carriesCommand) {
  action->setEnabled(carriesCommand && CommandAvailable(caption));
  if (carriesCommand) connect(action, &QAction::triggered, this, [this, caption] { RunCommand(caption); });
}

bool TFrmmain::CommandAvailable(const QString& caption) {
  return kindOf(caption) != CommandKind::None;
}

void TFrmmain::RunCommand(const QString& caption) {
  switch (kindOf(caption)) {
    case CommandKind::None:
      return;
    case CommandKind::Pane: {
      const std::string c = caption.toStdString();
      const std::vector<std::string> before = state_.pane.Lines();
      runGuarded([this, c] { state_.Run(c); });
      // A reading that changed the pane names the file it may be kept in.
      if (state_.pane.Lines() != before) {
        for (const std::string& candidate : CandidateCaptions(c))
          if (Commands().FindPaneCommand(candidate)) {
            readingCaption_ = QString::fromStdString(candidate);
            break;
          }
        readingPerson_ = QString::fromStdString(state_.fields.NameA + state_.fields.NameB).trimmed();
        openedRecordName_.clear();
      }
      return;
    }
    case CommandKind::Window: {
      // Held by value: a window the command opens may run commands of its own.
      const WindowCommand command = *WindowCommands().Find(caption);
      runGuarded([this, command] { command(this, state_); });
      return;
    }
  }
}

void TFrmmain::runGuarded(const std::function<void()>& command) {
  fieldsToState();
  const int scrollsBefore = state_.pane.ScrollRequests();
  ui::RunGuarded(this, command);
  fieldsFromState();
  showPane(scrollsBefore);
  const std::string focus = state_.TakeFocusRequest();
  if (!focus.empty())
    if (auto* field = findChild<QWidget*>(QString::fromStdString(focus))) field->setFocus();
}

void TFrmmain::fieldsToState() {
  EntryFields& f = state_.fields;
  f.NameA = NameA->text().toStdString();
  f.NameB = NameB->text().toStdString();
  f.Sex = Sex->currentText().toStdString();
  f.Xuxing = Xuxing->currentText().toStdString();
  f.ComDate = ComDate->currentText().toStdString();
  // The item whose text is showing; a typed text that matches no item is -1.
  f.ComDateIndex = ComDate->findText(ComDate->currentText());
  f.SYear = SYear->currentText().toStdString();
  f.SMonth = SMonth->currentText().toStdString();
  f.Sday = Sday->currentText().toStdString();
  f.Shour = Shour->currentText().toStdString();
}

void TFrmmain::fieldsFromState() {
  const EntryFields& f = state_.fields;
  auto setEdit = [](QLineEdit* e, const std::string& text) {
    QString t = QString::fromStdString(text);
    if (e->text() != t) e->setText(t);
  };
  setEdit(NameA, f.NameA);
  setEdit(NameB, f.NameB);
  setComboText(Sex, f.Sex);
  setComboText(Xuxing, f.Xuxing);
  setComboText(ComDate, f.ComDate);
  setComboText(SYear, f.SYear);
  setComboText(SMonth, f.SMonth);
  setComboText(Sday, f.Sday);
  setComboText(Shour, f.Shour);
}

void TFrmmain::showPane(int scrollRequestsBefore) {
  RzMemo1->ShowPane(state_.pane, scrollRequestsBefore);
  if (state_.pane.Visible() && RzMemo1->isHidden()) RzMemo1->setVisible(true);
  updateRecordActions();
}

// ---------------------------------------------------------------------------
// Handlers of the main window's own controls.

void TFrmmain::RzButton1Click() {
  RunCommand(QStringLiteral("八字分析"));
}
void TFrmmain::RzButton2Click() {
  RunCommand(QStringLiteral("姓名分析"));
}
void TFrmmain::RzButton3Click() {
  RunCommand(QStringLiteral("星座分析"));
}

void TFrmmain::dxBarButton15Click() {
  RunCommand(QStringLiteral("新建测算"));
}

void TFrmmain::dxBarButton1Click() {
  const QString path = ui::AskOpenFileName(this, QStringLiteral("打开记录"), openDir_);
  if (path.isEmpty()) return;
  openDir_ = QFileInfo(path).absolutePath();
  openedRecordName_ = QFileInfo(path).completeBaseName();
  if (rememberSettings_) saveSettings();
  std::vector<std::string> lines;
  // A file that cannot be read leaves the pane empty, without a message.
  ReadRecordFile(path.toStdString(), lines);
  const int scrolls = state_.pane.ScrollRequests();
  state_.pane.SetLines(std::move(lines));
  // An opened record is meant to be read, even before any reading was made:
  // the pane comes out from behind the background picture.
  state_.pane.Show();
  showPane(scrolls);
  RzMemo1->moveCursor(QTextCursor::Start);
}

QPrinter* TFrmmain::Printer() {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    ui::SetUpA4Page(*printer_, ui::AppTitle());
  }
  return printer_.get();
}

void TFrmmain::PrintPane(QPrinter* printer) {
  RzMemo1->Print(printer);
}

void TFrmmain::dxBarButton61Click() {
  // Printing problems (no printer installed, a cancelled job) are not the
  // user's concern here: whatever goes wrong is dropped.
  try {
    QPrinter* printer = Printer();
    switch (ui::AskPageSetup(this, printer)) {
      case ui::PageSetupChoice::Preview:
        ui::ShowPrintPreview(
            this, printer, [this](QPrinter* p) { PrintPane(p); }, [this] { ExportPdfClick(); });
        break;
      case ui::PageSetupChoice::Print:
        if (ui::AskPrint(this, printer)) PrintPane(printer);
        break;
      case ui::PageSetupChoice::Ok:
      case ui::PageSetupChoice::Cancel:
        break;
    }
  } catch (...) {
  }
}

void TFrmmain::dxBarButton5Click() {
  close();
}

void TFrmmain::CBFontChange(int index) {
  const int points =
      index >= 0 && index < static_cast<int>(std::size(kFontSizes)) ? kFontSizes[index].points : kNoItemPoints;
  RzMemo1->SetPointSize(points);
}

void TFrmmain::FormShow() {
  NameA->setFocus();
}

void TFrmmain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!shownOnce_) {
    shownOnce_ = true;
    FormShow();
  }
}

void TFrmmain::closeEvent(QCloseEvent* event) {
  if (rememberSettings_) saveSettings();
  // Closing the main window ends the program at once, whatever other
  // windows are still open.
  event->accept();
  QCoreApplication::quit();
}

}  // namespace hm
