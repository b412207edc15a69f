// The main window: the menu bar, the input strip, the tab pages of command
// buttons, the result pane with its font-size bar, and the status bar. The
// window only moves texts between its widgets and MainState; the commands
// themselves live in the pane-command and window-command tables.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/main_state.h"

class QAbstractButton;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QTabWidget;

namespace hm {

namespace ui {
class PaneView;
}

class TFrmmain : public QMainWindow {
  Q_OBJECT

 public:
  explicit TFrmmain(QWidget* parent = nullptr);
  ~TFrmmain() override;

  MainState& State() { return state_; }

  // Runs what a menu entry or button with this caption runs; nothing when the
  // caption carries no command.
  void RunCommand(const QString& caption);
  // True when a command is registered for what this caption runs.
  static bool CommandAvailable(const QString& caption);

  // The printer that page setup, preview and printing share (A4 paper,
  // 12.7 mm margins until the user changes them).
  QPrinter* Printer();
  // Prints the result pane in its current font.
  void PrintPane(QPrinter* printer);

  // Takes the remembered font size, window place and size and folders from
  // the user's settings file and remembers them again when the window
  // closes. True when the window's place and size came from the file. The
  // program calls it at start; a window without it touches no settings.
  bool RememberSettings();
  // True when the pane shows a reading that 保存记录... and 导出PDF... can keep.
  bool HasReading() const;

 public slots:
  void RzButton1Click();      // 八字分析
  void RzButton2Click();      // 姓名分析
  void RzButton3Click();      // 星座分析
  void dxBarButton15Click();  // 新建测算
  void dxBarButton1Click();   // 打开记录...
  void dxBarButton61Click();  // 打印设置...
  void dxBarButton5Click();   // 退出系统
  void SaveRecordClick();     // 保存记录...
  void ExportPdfClick();      // 导出PDF...
  void CBFontChange(int index);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenus();
  QWidget* buildEntryStrip();
  QWidget* buildTabs();
  QWidget* buildPaneColumn();
  void wireButton(QAbstractButton* button, const QString& caption, bool carriesCommand = true);
  void wireAction(QAction* action, const QString& caption, bool carriesCommand = true);
  void FormShow();

  // Runs a command between the fields and the state: the fields go in, the
  // state's fields and pane come back, the focus moves where it asked.
  void runGuarded(const std::function<void()>& command);
  void fieldsToState();
  void fieldsFromState();
  void showPane(int scrollRequestsBefore);
  // Follows the pane: the entries that keep a reading need one.
  void updateRecordActions();
  // The file name (without extension) 保存记录... and 导出PDF... propose.
  QString proposedRecordName() const;
  void saveSettings();

  MainState state_;
  std::unique_ptr<QPrinter> printer_;
  bool shownOnce_ = false;
  // What the pane shows, for the proposed file names: the reading's caption
  // and the person it was made for, or the name of the record opened.
  QString readingCaption_;
  QString readingPerson_;
  QString openedRecordName_;
  // Remembered between runs once RememberSettings was called.
  bool rememberSettings_ = false;
  QString openDir_;
  QString saveDir_;
  QString exportDir_;

  QLineEdit* NameA = nullptr;
  QLineEdit* NameB = nullptr;
  QComboBox* Sex = nullptr;
  QComboBox* Xuxing = nullptr;
  QComboBox* ComDate = nullptr;
  QComboBox* SYear = nullptr;
  QComboBox* SMonth = nullptr;
  QComboBox* Sday = nullptr;
  QComboBox* Shour = nullptr;
  ui::PaneView* RzMemo1 = nullptr;
  QComboBox* CBFont = nullptr;
  QLabel* statusText_ = nullptr;
};

}  // namespace hm
