// The main window: its fields, menus and tab pages, the wiring of captions to
// commands, the pane, records, printing and the small windows of the shell.
#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QtTest>
#include <cmath>
#include <optional>

#include "app/ui/TFrmHelp.h"
#include "app/ui/TFrm_servers.h"
#include "app/ui/TFrmmain.h"
#include "base/content.h"
#include "base/errors.h"
#include "base/pane.h"
#include "base/text.h"
#include "bazi/birth_entry.h"
#include "divination/ui/TFrm_NanNv.h"
#include "shell/registry.h"
#include "support/scoped_commands.h"
#include "ui/dialogs.h"
#include "ui/notice.h"
#include "ui/pane_view.h"
#include "ui/window_commands.h"

using hm::TFrmmain;

namespace {

QStringList captionsOf(const QMenu* menu) {
  QStringList out;
  for (QAction* a : menu->actions())
    if (!a->isSeparator()) out << a->text();
  return out;
}

QMenu* topMenu(TFrmmain& w, const QString& title) {
  for (QAction* a : w.menuBar()->actions())
    if (a->text() == title) return a->menu();
  return nullptr;
}

QAction* menuEntry(QMenu* menu, const QString& caption) {
  for (QAction* a : menu->actions())
    if (a->text() == caption) return a;
  return nullptr;
}

// The buttons of a tab page in the order they are laid out.
QList<QPushButton*> pageButtons(TFrmmain& w, int page) {
  auto* tabs = w.findChild<QTabWidget*>("RzPageControl1");
  return tabs->widget(page)->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
}

QStringList textsOf(const QList<QPushButton*>& buttons) {
  QStringList out;
  for (auto* b : buttons) out << b->text();
  return out;
}

QWidget* topLevel(const QString& objectName) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == objectName && w->isVisible()) return w;
  return nullptr;
}

void closeTopLevels(const QString& objectName) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == objectName) w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class TestMainWindow : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    hm::ui::RecordMessageBoxes(true);
    hm::ui::SetModalNonBlocking(true);
    hm::ui::RecordOpenedUrls(true);
    // A pane command of this test that reads the entry the way the readings do.
    entryCommand_.emplace("登记测试", [](hm::MainState& s) {
      hm::ReadBirthEntry(s.fields, s.record, true, true);
      s.pane.Clear();
      s.pane.Add(s.record.Surname + s.record.GivenName + " " + s.record.SolarDateText + " " + s.record.LunarText);
      for (int i = 0; i < 80; ++i) s.pane.Add("第" + std::to_string(i) + "行");
      s.pane.Show();
      s.pane.ScrollToTop();
    });
  }

  void cleanupTestCase() { entryCommand_.reset(); }

  void init() {
    hm::ui::RecordedMessageBoxes().clear();
    hm::ui::ModalWindowsShown().clear();
    hm::ui::OpenedUrls().clear();
    hm::ui::SetRecordedUrlsOpen(true);
  }

  void entryStripHasItsFieldsItemsAndDefaults() {
    TFrmmain w;
    for (const char* name : {"NameA", "NameB"}) QVERIFY2(w.findChild<QLineEdit*>(name), name);
    struct Combo {
      const char* name;
      int count;
      const char* first;
      const char* last;
      const char* current;
    };
    const Combo combos[] = {
        {"Sex", 2, "男", "女", "男"},
        {"Xuxing", 4, "A型", "AB型", "A型"},
        {"ComDate", 2, "生日公历", "生日农历", "生日公历"},
        {"SYear", 120, "1900", "2019", "1980"},
        {"SMonth", 12, "1", "12", "1"},
        {"Sday", 31, "1", "31", "1"},
        {"Shour", 24, "子 0", "子 23", "子 0"},
    };
    for (const Combo& c : combos) {
      auto* box = w.findChild<QComboBox*>(c.name);
      QVERIFY2(box, c.name);
      QVERIFY(box->isEditable());
      QCOMPARE(box->count(), c.count);
      QCOMPARE(box->itemText(0), QString::fromUtf8(c.first));
      QCOMPARE(box->itemText(c.count - 1), QString::fromUtf8(c.last));
      QCOMPARE(box->currentText(), QString::fromUtf8(c.current));
    }
    auto* hour = w.findChild<QComboBox*>("Shour");
    QCOMPARE(hour->itemText(11), QStringLiteral("午 11"));
    QCOMPARE(hour->itemText(2), QStringLiteral("丑 2"));

    const char* buttons[][2] = {{"RzButton1", "八字分析"},
                                {"RzButton2", "姓名分析"},
                                {"RzButton3", "星座分析"},
                                {"RzButton4", "诸葛测字"},
                                {"RzButton5", "本日吉日"}};
    for (auto& b : buttons) {
      auto* button = w.findChild<QPushButton*>(b[0]);
      QVERIFY2(button, b[0]);
      QCOMPARE(button->text(), QString::fromUtf8(b[1]));
    }
    QVERIFY(w.findChild<QLabel*>("HeadingLabel"));
    QCOMPARE(w.findChild<QLabel*>("HeadingLabel")->text(), QStringLiteral("请输入基本信息："));
    QCOMPARE(w.statusBar()->findChild<QLabel*>("StatusText")->text(),
             QStringLiteral("欢迎使用衡木命理出品系列软件,联系电话:010-5555-0188 ,QQ: 800012345"));
  }

  void entryStripWidgetsDoNotOverlap() {
    TFrmmain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* strip = w.findChild<QWidget*>("Banner");
    QList<QWidget*> parts;
    for (QObject* o : strip->children())
      if (auto* widget = qobject_cast<QWidget*>(o); widget && widget->isVisible()) parts << widget;
    QVERIFY(parts.size() >= 22);
    for (int i = 0; i < parts.size(); ++i) {
      QVERIFY2(strip->rect().contains(parts[i]->geometry()), qPrintable(parts[i]->objectName()));
      for (int j = i + 1; j < parts.size(); ++j)
        QVERIFY2(!parts[i]->geometry().intersects(parts[j]->geometry()),
                 qPrintable(parts[i]->objectName() + " / " + parts[j]->objectName()));
    }
    // The emblem at the right end of the banner stays clear.
    for (QWidget* part : parts) QVERIFY(part->geometry().right() < strip->width() - 80);
  }

  void nameFieldsHoldFourGbkBytes() {
    TFrmmain w;
    w.show();
    auto* a = w.findChild<QLineEdit*>("NameA");
    auto* b = w.findChild<QLineEdit*>("NameB");
    // Typed one character at a time ...
    for (QChar c : QStringLiteral("欧阳修")) {
      QTest::sendKeyEvent(QTest::Press, a, Qt::Key_unknown, QString(c), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, a, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QCOMPARE(a->text(), QStringLiteral("欧阳"));
    // ... or committed at once by the input method.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("ab王c"));
    QApplication::sendEvent(b, &commit);
    QCOMPARE(b->text(), QStringLiteral("ab王"));
  }

  void aSubmenuWithNothingToChooseIsGreyedOutUntilAnEntryCanBeChosen() {
    TFrmmain w;
    auto anyEnabled = [](QMenu* m) {
      for (QAction* a : m->actions())
        if (!a->isSeparator() && a->isEnabled()) return true;
      return false;
    };
    int submenus = 0;
    QMenu* leafMenu = nullptr;
    for (QAction* top : w.menuBar()->actions())
      for (QMenu* m : top->menu()->findChildren<QMenu*>()) {
        if (!m->menuAction()) continue;
        ++submenus;
        QVERIFY2(m->menuAction()->isEnabled() == anyEnabled(m), qPrintable(m->title()));
        bool leaf = true;
        for (QAction* a : m->actions()) leaf = leaf && !a->menu();
        if (leaf && !leafMenu) leafMenu = m;
      }
    QVERIFY(submenus >= 4);
    QVERIFY(leafMenu);

    // A submenu whose entries all grey out greys out, and comes back with
    // one entry.
    for (QAction* a : leafMenu->actions()) a->setEnabled(false);
    QVERIFY(!leafMenu->menuAction()->isEnabled());
    QAction* entry = leafMenu->actions().first();
    entry->setEnabled(true);
    QVERIFY(leafMenu->menuAction()->isEnabled());
    entry->setEnabled(false);
    QVERIFY(!leafMenu->menuAction()->isEnabled());

    QMenu* destiny = menuEntry(topMenu(w, "工具"), "造命")->menu();
    QMenu* inner = menuEntry(destiny, "八字与姓名")->menu();
    QList<QAction*> all = destiny->actions() + inner->actions();
    for (QAction* a : all)
      if (!a->menu()) a->setEnabled(false);
    QVERIFY(!inner->menuAction()->isEnabled());
    QVERIFY(!destiny->menuAction()->isEnabled());
    inner->actions().last()->setEnabled(true);
    QVERIFY(inner->menuAction()->isEnabled());
    QVERIFY(destiny->menuAction()->isEnabled());
  }

  void menusListEveryEntryInOrder() {
    TFrmmain w;
    QStringList titles;
    for (QAction* a : w.menuBar()->actions()) titles << a->text();
    QCOMPARE(titles, QStringList({"系统", "算命", "起名", "周易", "星座", "吉日", "民俗", "配对", "手相", "面相",
                                  "痣相", "风水", "工具", "帮助"}));
    QCOMPARE(captionsOf(topMenu(w, "系统")),
             QStringList({"新建测算", "打开记录...", "保存记录...", "导出PDF...", "打印设置...", "退出系统"}));
    QCOMPARE(captionsOf(topMenu(w, "算命")), QStringList({"八字详批", "生辰信息", "称骨算命", "血型论命", "测字论命",
                                                          "指纹论命", "属相论命", "八字排盘..."}));
    QCOMPARE(captionsOf(topMenu(w, "起名")), QStringList({"姓名详批", "姓名原理", "姓氏起源", "起名宝典", "三才吉凶"}));
    QCOMPARE(captionsOf(topMenu(w, "星座")).size(), 8);
    QCOMPARE(captionsOf(topMenu(w, "民俗")).size(), 7);
    QCOMPARE(captionsOf(topMenu(w, "手相")).size(), 12);
    QCOMPARE(captionsOf(topMenu(w, "手相")).last(), QStringLiteral("手相揭开命运奥秘之二图"));
    QCOMPARE(captionsOf(topMenu(w, "面相")),
             QStringList({"面型分析", "额形分析", "眉形分析", "下颚分析", "耳形分析", "鼻形分析", "眼形分析",
                          "嘴唇分析", "爱情面相图解", "职场面相图解", "面相十二宫部位解密图", "面相小人图",
                          "麻衣神相十二宫解释", "旺夫运最强的女人面相图", "最得宠的女人面相特点"}));
    QCOMPARE(captionsOf(menuEntry(topMenu(w, "面相"), "职场面相图解")->menu()),
             QStringList({"不如别跟的老板", "不能错过的人才", "最不听话的员工"}));
    QCOMPARE(captionsOf(topMenu(w, "痣相")).size(), 6);
    QMenu* fengshui = topMenu(w, "风水");
    QCOMPARE(captionsOf(fengshui).size(), 12);
    QCOMPARE(captionsOf(menuEntry(fengshui, "风水与爱情")->menu()).at(4), QStringLiteral("风水秘籍钓 \"金龟婿\""));
    QMenu* tools = topMenu(w, "工具");
    QCOMPARE(captionsOf(tools),
             QStringList({"手机号码分析", "QQ号码分析", "更多数字分析", "网名分析", "生男生女", "万年历法", "造命"}));
    QMenu* destiny = menuEntry(tools, "造命")->menu();
    QCOMPARE(captionsOf(destiny).size(), 14);
    QCOMPARE(captionsOf(menuEntry(destiny, "八字与姓名")->menu()).size(), 8);
    QCOMPARE(captionsOf(destiny).last(), QStringLiteral("百忍歌"));
    QCOMPARE(captionsOf(topMenu(w, "帮助")),
             QStringList({"客户服务", "给我们发邮件", "公司主页", "帮助主题", "关于系统", "软件升级"}));
    QCOMPARE(w.findChild<QAction*>("dxBarButton81")->text(), QStringLiteral("八字详批"));
    QCOMPARE(w.findChild<QAction*>("dxBarButton39")->text(), QStringLiteral("生男生女"));
  }

  // A command registered under a caption that no menu entry or button
  // carries can never be run: every registered caption, and both sides of
  // every alias, must name a control of the window.
  void everyRegisteredCaptionHasAControl() {
    TFrmmain w;
    QSet<QString> captions;
    std::function<void(QMenu*)> collect = [&](QMenu* menu) {
      for (QAction* a : menu->actions()) {
        if (a->menu())
          collect(a->menu());
        else
          captions.insert(a->text());
      }
    };
    for (QAction* a : w.menuBar()->actions()) collect(a->menu());
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) captions.insert(b->text());

    for (const auto& [caption, entry] : hm::Commands().PaneCommands()) {
      if (caption == "登记测试") continue;  // this test's own command
      QVERIFY2(captions.contains(QString::fromStdString(caption)), caption.c_str());
    }
    for (const auto& [caption, command] : hm::WindowCommands().All())
      QVERIFY2(captions.contains(caption), qPrintable(caption));
    for (const auto& [from, to] : hm::CaptionAliases()) {
      QVERIFY2(captions.contains(QString::fromStdString(from)), from.c_str());
      QVERIFY2(captions.contains(QString::fromStdString(to)), to.c_str());
    }
  }

  void controlsOfRegisteredCommandsAreEnabled() {
    TFrmmain w;
    // The shell's own commands are always there; keeping a reading waits
    // for one.
    for (QAction* a : topMenu(w, "系统")->actions())
      QVERIFY2(a->isEnabled() != (a->text() == "保存记录..." || a->text() == "导出PDF..."), qPrintable(a->text()));
    for (QAction* a : topMenu(w, "帮助")->actions()) QVERIFY2(a->isEnabled(), qPrintable(a->text()));
    for (const char* caption : {"八字详批", "生辰信息", "称骨算命", "血型论命"})
      QVERIFY2(menuEntry(topMenu(w, "算命"), caption)->isEnabled(), caption);
    QVERIFY(menuEntry(topMenu(w, "工具"), "生男生女")->isEnabled());
    QVERIFY(menuEntry(topMenu(w, "工具"), "万年历法")->isEnabled());
    QVERIFY(menuEntry(topMenu(w, "吉日"), "择吉日...")->isEnabled());
    for (const char* caption :
         {"星座详批", "星座运程", "情商解析", "星座实力", "星座名人", "身体保健", "五大建议", "星座缺陷"})
      QVERIFY2(menuEntry(topMenu(w, "星座"), caption)->isEnabled(), caption);
    QVERIFY(w.findChild<QPushButton*>("RzButton1")->isEnabled());
    QVERIFY(w.findChild<QPushButton*>("RzButton3")->isEnabled());
    for (const char* name : {"BtnQQ", "BtnService", "BtnExit"})
      QVERIFY2(w.findChild<QPushButton*>(name)->isEnabled(), name);
    // An entry that carries no command stays grey.
    QVERIFY(!menuEntry(topMenu(w, "算命"), "属相论命")->isEnabled());
  }

  void tabPagesHoldTheirButtonsInOrder() {
    TFrmmain w;
    auto* tabs = w.findChild<QTabWidget*>("RzPageControl1");
    QVERIFY(tabs);
    QCOMPARE(tabs->width(), 191);
    QStringList pages;
    for (int i = 0; i < tabs->count(); ++i) pages << tabs->tabText(i);
    QCOMPARE(pages, QStringList({"算命", "周易", "吉日", "星座"}));

    QCOMPARE(textsOf(pageButtons(w, 0)),
             QStringList({"八字详批", "生辰信息", "称骨算命", "血型论命", "测字论命", "指纹论命", "姓名详批",
                          "起名宝典", "快速起名", "金钱卦", "三才吉凶", "姓氏起源", "手机号码", "QQ配对", "数字分析",
                          "网名分析", "万年历法", "四柱八字", "属相论命"}));
    QCOMPARE(pageButtons(w, 1).first()->text(), QStringLiteral("诸葛神数"));
    QCOMPARE(pageButtons(w, 1).size(), 10);
    QCOMPARE(pageButtons(w, 2).size(), 25);
    QCOMPARE(pageButtons(w, 2).at(1)->text(), QStringLiteral("开市吉日"));
    QCOMPARE(pageButtons(w, 2).last()->text(), QStringLiteral("挂匾吉日"));
    QCOMPARE(textsOf(pageButtons(w, 3)), QStringList({"星座详批", "星座运程", "情商解析", "星座实力", "星座名人",
                                                      "身体保健", "五大建议", "星座缺陷", "星座排盘"}));
    for (const char* name : {"RzBitBtn1", "RzBitBtn2", "RzBitBtn7", "RzBitBtn21", "RzBitBtn24", "RzBitBtn42"})
      QVERIFY2(w.findChild<QPushButton*>(name), name);

    // Buttons named differently from their menu entry run that entry's command.
    auto button = [&](int page, const QString& text) {
      for (auto* b : pageButtons(w, page))
        if (b->text() == text) return b;
      return static_cast<QPushButton*>(nullptr);
    };
    QVERIFY(button(0, "八字详批")->isEnabled());
    QVERIFY(button(0, "万年历法")->isEnabled());
    QVERIFY(button(3, "星座详批")->isEnabled());
    QVERIFY(button(2, "开市吉日")->isEnabled());
    QVERIFY(button(2, "挂匾吉日")->isEnabled());
    QVERIFY(button(1, "紫微斗数")->isEnabled());
    QVERIFY(button(1, "八字排盘")->isEnabled());
    QVERIFY(button(0, "四柱八字")->isEnabled());
    // The 周易 page's 金钱卦 opens the coin window as the menu entry does.
    QVERIFY(button(1, "金钱卦")->isEnabled());
    button(1, "金钱卦")->click();  // windows open without blocking in this test
    QVERIFY(w.findChild<QWidget*>(QStringLiteral("TFrmQigua")));
    // Buttons that carry no command stay grey.
    QVERIFY(!button(0, "属相论命")->isEnabled());
    QVERIFY(!button(3, "星座排盘")->isEnabled());
  }

  void paneCommandShowsLinesNoticesAndScrollsToTop() {
    TFrmmain w;
    w.show();
    auto* memo = w.findChild<QTextEdit*>("RzMemo1");
    QVERIFY(memo->isReadOnly());
    QVERIFY(memo->isHidden());
    QCOMPARE(memo->palette().color(QPalette::Base), QColor(246, 255, 238));

    w.findChild<QLineEdit*>("NameA")->setText("王");
    w.RunCommand("登记测试");
    QCOMPARE(hm::ui::RecordedMessageBoxes(), QStringList({"提示|名不能为空!"}));
    QVERIFY(memo->isHidden());
    QCOMPARE(w.State().record.Surname, "王");

    w.findChild<QLineEdit*>("NameB")->setText("明");
    w.findChild<QComboBox*>("ComDate")->setCurrentIndex(1);
    w.findChild<QComboBox*>("SYear")->setEditText("2000");
    memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
    w.RunCommand("登记测试");
    QVERIFY(memo->isVisible());
    QVERIFY(memo->toPlainText().startsWith(QStringLiteral("王明 2000-02-05 庚辰(龙)一月初一\n第0行")));
    QCOMPARE(memo->verticalScrollBar()->value(), 0);

    w.findChild<QComboBox*>("SMonth")->setEditText("2");
    w.findChild<QComboBox*>("Sday")->setEditText("30");
    w.findChild<QComboBox*>("ComDate")->setCurrentIndex(0);
    w.RunCommand("登记测试");
    QCOMPARE(hm::ui::RecordedMessageBoxes().last(), QStringLiteral("衡木命理|'2000-2-30' is not a valid date"));

    // 新建测算: empty pane and names, focus in the surname; the rest stays.
    w.RunCommand("新建测算");
    QCOMPARE(memo->toPlainText(), QString());
    QVERIFY(memo->isVisible());
    QCOMPARE(w.findChild<QLineEdit*>("NameA")->text(), QString());
    QCOMPARE(w.findChild<QLineEdit*>("NameB")->text(), QString());
    QCOMPARE(w.findChild<QComboBox*>("SYear")->currentText(), QStringLiteral("2000"));
    QCOMPARE(w.State().record.GivenName, "明");
    QCOMPARE(w.focusWidget(), w.findChild<QLineEdit*>("NameA"));
  }

  // A store failure ends a reading quietly with its lines kept, unless the
  // command lets it through to the error box.
  void storeFailureReachesTheErrorBoxOnlyWhenTheCommandSaysSo() {
    TFrmmain w;
    w.show();
    auto* memo = w.findChild<QTextEdit*>("RzMemo1");
    auto failing = [](hm::MainState& s) {
      s.pane.Clear();
      s.pane.Add("写到一半");
      s.pane.Show();
      throw hm::StoreError("表 81 不存在");
    };
    {
      hm::testing::ScopedPaneCommand quiet("查库测试", failing);
      w.RunCommand("查库测试");
      QVERIFY(hm::ui::RecordedMessageBoxes().isEmpty());
      QCOMPARE(memo->toPlainText(), QStringLiteral("写到一半"));
    }
    {
      hm::testing::ScopedPaneCommand reported("查库测试", failing, hm::StoreFailure::Reported);
      w.RunCommand("查库测试");
      QCOMPARE(hm::ui::RecordedMessageBoxes(), QStringList({"衡木命理|表 81 不存在"}));
    }
    QVERIFY(!TFrmmain::CommandAvailable("查库测试"));
  }

  void fontSizesFollowTheListAndKeepColumnsAligned() {
    TFrmmain w;
    auto* box = w.findChild<QComboBox*>("CBFont");
    auto* memo = w.findChild<QTextEdit*>("RzMemo1");
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    QCOMPARE(items, QStringList({"三号", "小三号", "四号", "小四号", "五号", "小五号"}));
    QCOMPARE(box->currentText(), QStringLiteral("小五号"));
    QCOMPARE(memo->font().pointSize(), 9);
    const int sizes[] = {16, 15, 14, 12, 11, 9};
    for (int i = 0; i < 6; ++i) {
      box->setCurrentIndex(i);
      QCOMPARE(memo->font().pointSize(), sizes[i]);
      QCOMPARE(QFontInfo(memo->font()).family(), QStringLiteral("Noto Sans Mono CJK SC"));
      // A line of forty characters ends where eighty blanks end, within a pixel.
      QFontMetricsF m(memo->font());
      const qreal wide = m.horizontalAdvance(QString(40, QChar(0x547D)));
      const qreal blanks = m.horizontalAdvance(QString(80, QLatin1Char(' ')));
      QVERIFY2(qAbs(wide - blanks) < 1.0, qPrintable(QStringLiteral("%1 / %2").arg(wide).arg(blanks)));
    }
    box->setCurrentIndex(0);
    box->setCurrentIndex(-1);
    QCOMPARE(memo->font().pointSize(), 9);
  }

  void baziTablesStayUnbrokenAtTheLargestFontWhileProseWraps() {
    hm::SetContentDir(HENGMU_FIXTURES_DIR "/bazi");
    TFrmmain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.findChild<QLineEdit*>("NameA")->setText("王");
    w.findChild<QLineEdit*>("NameB")->setText("明");
    w.findChild<QComboBox*>("SYear")->setEditText("2000");
    w.findChild<QComboBox*>("CBFont")->setCurrentIndex(0);  // 三号
    w.RunCommand("八字分析");
    QVERIFY(hm::ui::RecordedMessageBoxes().isEmpty());
    auto* memo = w.findChild<QTextEdit*>("RzMemo1");
    QVERIFY(memo->isVisible());
    QCOMPARE(memo->font().pointSize(), 16);
    memo->document()->documentLayout()->documentSize();  // finishes the layout

    int tableLines = 0;
    bool tableWiderThanView = false;
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) {
      if (!hm::ui::PaneView::IsColumnLine(b.text())) continue;
      ++tableLines;
      QVERIFY2(b.layout()->lineCount() == 1, qPrintable(b.text()));
      if (b.layout()->lineAt(0).naturalTextWidth() > memo->viewport()->width()) tableWiderThanView = true;
    }
    QVERIFY(tableLines >= 3);
    QVERIFY(memo->toPlainText().contains(QStringLiteral("八字：")));
    // At this size the table is wider than the pane: the scroll bar reaches it.
    QVERIFY(tableWiderThanView);
    QVERIFY(memo->horizontalScrollBar()->maximum() > 0);

    // Prose still wraps at the pane's width.
    hm::Pane prose;
    prose.Add(std::string(60, 'x') + " " + "这是一段很长的说明文字，用来检查普通的段落仍然会在窗口的宽度处折行显示。");
    prose.Add("甲子  乙丑  丙寅");
    hm::ui::PaneView view(nullptr, 16);
    view.resize(300, 200);
    view.show();
    view.ShowPane(prose, 0);
    view.document()->documentLayout()->documentSize();
    QVERIFY(view.document()->firstBlock().layout()->lineCount() > 1);
    QCOMPARE(view.document()->lastBlock().layout()->lineCount(), 1);
  }

  void columnLinesAreTheOnesWithARunOfBlanksBetweenItems() {
    const struct {
      const char* what;
      const char* line;
      bool columns;
    } cases[] = {
        {"pillars apart by three blanks", "八字：己卯   丙子   戊午   壬子", true},
        {"two blanks between items", "甲  乙", true},
        {"single blanks only", "this is plain prose with single blanks", false},
        {"blanks only at the ends", "   居中的标题   ", false},
        {"an empty line", "", false},
        {"a tab is no blank run", "甲\t\t乙", false},
    };
    for (const auto& c : cases)
      QVERIFY2(hm::ui::PaneView::IsColumnLine(QString::fromUtf8(c.line)) == c.columns, c.what);
  }

  void theWindowCanBeMaximisedAndThePaneGrowsWithIt() {
    TFrmmain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.size(), QSize(800, 600));
    QVERIFY(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(w.minimumSize() != w.maximumSize());
    auto* backdrop = w.findChild<QWidget*>("PaneBackdrop");
    auto* strip = w.findChild<QWidget*>("Banner");
    const QSize paneBefore = backdrop->size();
    const int stripHeight = strip->height();
    w.resize(1200, 900);
    QTRY_COMPARE(w.size(), QSize(1200, 900));
    QTRY_VERIFY(backdrop->width() > paneBefore.width() + 300);
    QVERIFY(backdrop->height() > paneBefore.height() + 250);
    QCOMPARE(strip->height(), stripHeight);
  }

  void openRecordShowsThePaneEvenBeforeAnyReading() {
    QTemporaryDir dir;
    const QString path = dir.filePath("record.txt");
    {
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(QByteArray::fromStdString(hm::ToGbk("乾为天\r\n\r\n元亨利贞\r\n")));
    }
    TFrmmain w;
    w.show();
    auto* memo = w.findChild<QTextEdit*>("RzMemo1");
    QVERIFY(memo->isHidden());  // no reading yet
    hm::ui::SetNextOpenFileName(path);
    w.RunCommand("打开记录...");
    QCOMPARE(memo->toPlainText(), QStringLiteral("乾为天\n\n元亨利贞"));
    QVERIFY(memo->isVisible());

    hm::ui::SetNextOpenFileName(QString());  // cancelled: the pane stays
    w.RunCommand("打开记录...");
    QCOMPARE(memo->toPlainText(), QStringLiteral("乾为天\n\n元亨利贞"));

    hm::ui::SetNextOpenFileName(dir.filePath("missing.txt"));
    w.RunCommand("打开记录...");
    QCOMPARE(memo->toPlainText(), QString());
    QVERIFY(memo->isVisible());
    QVERIFY(hm::ui::RecordedMessageBoxes().isEmpty());
  }

  void openingAnUnreadableRecordShowsAnEmptyPane() {
    QTemporaryDir dir;
    TFrmmain w;
    w.show();
    auto* memo = w.findChild<QTextEdit*>("RzMemo1");
    QVERIFY(memo->isHidden());
    hm::ui::SetNextOpenFileName(dir.filePath("missing.txt"));
    w.RunCommand("打开记录...");
    QVERIFY(memo->isVisible());
    QCOMPARE(memo->toPlainText(), QString());
    QVERIFY(hm::ui::RecordedMessageBoxes().isEmpty());
  }

  void printingKeepsToThePageMarginsAlone() {
    QTemporaryDir dir;
    TFrmmain w;
    const QString path = dir.filePath("record.txt");
    {
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(QByteArray::fromStdString(hm::ToGbk("八字：己卯   丙子   戊午   壬子\r\n说明\r\n")));
    }
    hm::ui::SetNextOpenFileName(path);
    w.RunCommand("打开记录...");
    auto* view = w.findChild<hm::ui::PaneView*>("RzMemo1");

    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(dir.filePath("margins.pdf"));
    pdf.setPageLayout(w.Printer()->pageLayout());
    const auto doc = view->PrintDocument(&pdf);
    // The text starts at the printable area's edge, which is the page margin.
    QCOMPARE(doc->documentMargin(), 0.0);
    QCOMPARE(doc->rootFrame()->frameFormat().leftMargin(), 0.0);
    QCOMPARE(doc->pageSize(), QSizeF(pdf.pageRect(QPrinter::DevicePixel).size()));
    const double leftMm = pdf.pageRect(QPrinter::Millimeter).left();
    QVERIFY2(qAbs(leftMm - 12.7) < 0.1, qPrintable(QString::number(leftMm)));
    QCOMPARE(doc->defaultFont().family(), view->font().family());
    QCOMPARE(doc->defaultFont().pointSize(), view->font().pointSize());
    QCOMPARE(doc->toPlainText(), view->toPlainText());
    // Columns print unbroken, as they show.
    QVERIFY(doc->firstBlock().blockFormat().nonBreakableLines());
    QVERIFY(!doc->lastBlock().blockFormat().nonBreakableLines());

    view->Print(&pdf);
    QVERIFY(QFile(dir.filePath("margins.pdf")).size() > 1000);
  }

  void printsThePaneToPdf() {
    QTemporaryDir dir;
    TFrmmain w;
    hm::ui::SetNextOpenFileName(QStringLiteral(HENGMU_SOURCE_DIR "/doc/guide.html"));
    w.RunCommand("打开记录...");

    QPrinter* printer = w.Printer();
    QCOMPARE(printer->pageLayout().pageSize().id(), QPageSize::A4);
    QCOMPARE(printer->pageLayout().margins(QPageLayout::Millimeter), QMarginsF(12.7, 12.7, 12.7, 12.7));

    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(dir.filePath("pane.pdf"));
    w.PrintPane(&pdf);
    QFile direct(dir.filePath("pane.pdf"));
    QVERIFY(direct.open(QIODevice::ReadOnly));
    QVERIFY(direct.read(5) == "%PDF-");

    // Through 打印设置...: leaving the page setup for printing, then the print
    // dialog, prints on the shared printer.
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(dir.filePath("setup.pdf"));
    hm::ui::SetNextPageSetupChoice(hm::ui::PageSetupChoice::Print);
    hm::ui::SetNextPrintAnswer(true);
    w.RunCommand("打印设置...");
    QVERIFY(QFile(dir.filePath("setup.pdf")).size() > 1000);

    printer->setOutputFileName(dir.filePath("preview.pdf"));
    hm::ui::SetPreviewSkipped(true);
    hm::ui::SetNextPageSetupChoice(hm::ui::PageSetupChoice::Preview);
    w.RunCommand("打印设置...");
    hm::ui::SetPreviewSkipped(false);
    QVERIFY(QFile::exists(dir.filePath("preview.pdf")));

    printer->setOutputFileName(dir.filePath("cancel.pdf"));
    hm::ui::SetNextPageSetupChoice(hm::ui::PageSetupChoice::Print);
    hm::ui::SetNextPrintAnswer(false);
    w.RunCommand("打印设置...");
    QVERIFY(!QFile::exists(dir.filePath("cancel.pdf")));
  }

  void shellWindowsOpen() {
    TFrmmain w;
    w.show();
    w.RunCommand("关于系统");
    auto* about = topLevel("TAbout");
    QVERIFY(about);
    QCOMPARE(about->windowTitle(), QStringLiteral("关于系统"));
    QCOMPARE(about->size(), QSize(321, 149));
    QCOMPARE(about->findChild<QLabel*>("QQLabel")->text(), QStringLiteral("QQ：800012345"));
    QCOMPARE(about->findChild<QLabel*>("TelLabel")->text(), QStringLiteral("TEL：010-5555-0188"));
    closeTopLevels("TAbout");

    w.RunCommand("客户服务(&S)");
    auto* service = topLevel("TFrm_servers");
    QVERIFY(service);
    QVERIFY(service->findChild<QLabel*>("ServiceText2")->text().contains("010-5555-0188"));
    closeTopLevels("TFrm_servers");

    w.RunCommand("生男生女");
    auto* nannv = topLevel("TFrm_NanNv");
    QVERIFY(nannv);
    QCOMPARE(nannv->size(), QSize(594, 480));
    auto* tabs = nannv->findChild<QTabWidget*>();
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QStringLiteral("18到31岁"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("32到44岁"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("生男生女有秘诀"));
    auto* first = qobject_cast<hm::ConceptionChartView*>(tabs->widget(0));
    auto* second = qobject_cast<hm::ConceptionChartView*>(tabs->widget(1));
    QVERIFY(first && second);
    QCOMPARE(first->FirstAge(), 18);
    QCOMPARE(first->LastAge(), 31);
    QCOMPARE(second->Title(), QStringLiteral("续表：32-44岁"));
    // Rows are months, columns ages: age 21 has a boy only in month 1.
    QCOMPARE(first->CellText(1, 21), QStringLiteral("男"));
    QCOMPARE(first->CellText(2, 21), QStringLiteral("女"));
    QCOMPARE(first->CellText(2, 18), QStringLiteral("男"));
    QCOMPARE(second->CellText(1, 44), QStringLiteral("男"));
    QCOMPARE(second->CellText(3, 44), QStringLiteral("女"));
    QCOMPARE(second->CellText(1, 31), QString());
    closeTopLevels("TFrm_NanNv");
    QCOMPARE(hm::ui::ModalWindowsShown(), QStringList({"TAbout", "TFrm_servers", "TFrm_NanNv"}));

    w.RunCommand("软件升级");
    QCOMPARE(hm::ui::RecordedMessageBoxes(), QStringList({"提示|感谢你的使用,软件是最新版无需升级!"}));

    w.RunCommand("公司主页");
    w.RunCommand("给我们发邮件");
    w.RunCommand("QQ服务(&Q)");
    QTest::mouseClick(w.findChild<QWidget*>("Banner"), Qt::LeftButton, {}, QPoint(760, 20));
    QCOMPARE(hm::ui::OpenedUrls(),
             QStringList({"https://www.hengmu.example/", "mailto:support@hengmu.example",
                          "https://www.hengmu.example/qq", "https://www.hengmu.example/mingli/"}));
  }

  void linksTheDesktopCannotOpenAreShownInAMessageBox() {
    TFrmmain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    hm::ui::SetRecordedUrlsOpen(false);
    w.RunCommand("公司主页");
    w.RunCommand("给我们发邮件");
    QTest::mouseClick(w.findChild<QWidget*>("Banner"), Qt::LeftButton, {}, QPoint(760, 20));
    hm::ui::SetRecordedUrlsOpen(true);
    QCOMPARE(hm::ui::OpenedUrls(), QStringList({"https://www.hengmu.example/", "mailto:support@hengmu.example",
                                                "https://www.hengmu.example/mingli/"}));
    QCOMPARE(hm::ui::RecordedMessageBoxes(),
             QStringList({"衡木命理|无法打开浏览器，请访问：\nhttps://www.hengmu.example/",
                          "衡木命理|无法启动邮件程序，请发邮件至：\nsupport@hengmu.example",
                          "衡木命理|无法打开浏览器，请访问：\nhttps://www.hengmu.example/mingli/"}));

    // Opened links say nothing.
    hm::ui::RecordedMessageBoxes().clear();
    w.RunCommand("公司主页");
    QVERIFY(hm::ui::RecordedMessageBoxes().isEmpty());
  }

  // The chart's corner cell holds two labels split by its diagonal; drawn, no
  // label ink may sit on the diagonal or on the cell's border.
  void conceptionChartCornerLabelsClearTheDiagonal() {
    for (int scale : {100, 150}) {
      hm::ConceptionChartView view(18, 31, QStringLiteral("清宫生男生女表：18-31岁"));
      QFont f = view.font();
      f.setPointSizeF(f.pointSizeF() * scale / 100);
      view.setFont(f);
      view.resize(578, 400);
      const QImage image = view.grab().toImage();
      // The corner is the grid's top-left cell; find it by its fill colour
      // below the title.
      const QRect corner = cornerCell(image);
      QVERIFY2(corner.isValid(), "corner cell not found");
      int ink = 0;
      for (int y = corner.top() + 1; y < corner.bottom(); ++y) {
        for (int x = corner.left() + 1; x < corner.right(); ++x) {
          const QColor c = image.pixelColor(x, y);
          if (c.lightness() > 110) continue;  // fill, grid and diagonal are light
          ++ink;
          QVERIFY2(x > corner.left() + 1 && x < corner.right() - 1 && y > corner.top() + 1 && y < corner.bottom() - 1,
                   qPrintable(QStringLiteral("label touches the border at %1,%2").arg(x).arg(y)));
          // Distance from the diagonal, in pixels across it.
          const double dx = corner.width(), dy = corner.height();
          const double d = ((y - corner.top()) * dx - (x - corner.left()) * dy) / std::hypot(dx, dy);
          QVERIFY2(
              std::abs(d) >= 1.0,
              qPrintable(QStringLiteral("label crosses the diagonal at %1,%2 (scale %3)").arg(x).arg(y).arg(scale)));
        }
      }
      QVERIFY2(ink > 20, "corner labels not drawn");
    }
  }

  // A line break inside a paragraph of Chinese text is drawn as a blank
  // ("女性， 更容易"); no shipped page may show one between two Chinese
  // characters or after Chinese punctuation.
  void shippedPagesHaveNoStrayBlanksInChineseText() {
    QStringList pages;
    hm::TFrmHelp help(QStringLiteral(HENGMU_SOURCE_DIR "/doc/guide.html"));
    pages << help.Browser()->toPlainText();
    hm::TFrm_NanNv nannv;
    pages << nannv.findChild<QTextBrowser*>("ArticleText")->toPlainText();
    hm::TFrm_servers service;
    for (auto* label : service.findChildren<QLabel*>()) {
      if (label->text().isEmpty()) continue;  // the icons
      QTextDocument doc;
      doc.setHtml(label->text());
      pages << doc.toPlainText();
    }
    const QRegularExpression stray(
        QStringLiteral("(\\p{Han}[ \\t\\x{00A0}]+\\p{Han})|([\\x{3000}-\\x{303F}\\x{FF01}-\\x{FF0F}\\x{FF1A}-"
                       "\\x{FF1F}][ \\t\\x{00A0}]+\\S)"));
    QVERIFY(pages.size() > 3);
    for (const QString& page : pages) {
      QVERIFY(!page.isEmpty());
      const auto m = stray.match(page);
      QVERIFY2(!m.hasMatch(), qPrintable(page.mid(qMax(0, m.capturedStart() - 10), 30)));
    }
  }

  void helpWindowShowsTheGuide() {
    hm::TFrmHelp help(QStringLiteral(HENGMU_SOURCE_DIR "/doc/guide.html"));
    QVERIFY(help.Browser()->toPlainText().contains(QStringLiteral("衡木命理使用指南")));
    hm::TFrmHelp missing(QStringLiteral("/nonexistent/guide.html"));
    QVERIFY(missing.Browser()->toPlainText().contains(QStringLiteral("/nonexistent/guide.html")));
  }

 private:
  // The chart's corner cell, border lines included: from the first pixel of
  // the header fill to the grid lines at its right and below it. The right
  // line is sought along the cell's top row past the diagonal's start, the
  // bottom line down the first age column, where no diagonal runs.
  static QRect cornerCell(const QImage& image) {
    const QColor header(221, 238, 205), line(120, 150, 100);
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) != header) continue;
        int right = x + 10;
        while (right < image.width() && image.pixelColor(right, y) != line) ++right;
        int bottom = y;
        while (bottom < image.height() && image.pixelColor(right + 4, bottom) != line) ++bottom;
        return QRect(QPoint(x - 1, y - 1), QPoint(right, bottom));
      }
    }
    return {};
  }

  std::optional<hm::testing::ScopedPaneCommand> entryCommand_;
};

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
