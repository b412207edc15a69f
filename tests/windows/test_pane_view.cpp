// The result pane at its width: a report's header breaks between its items
// and its separators shorten to the pane, so the largest font needs no
// horizontal scroll bar; tables stay whole; the pane's lines stay as written.
#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>
#include <string>
#include <vector>

#include "app/ui/TFrmmain.h"
#include "base/pane.h"
#include "shell/main_state.h"
#include "support/scoped_commands.h"
#include "ui/dialogs.h"
#include "ui/notice.h"
#include "ui/pane_view.h"

using hm::ui::PaneView;

namespace {

// A report as the readings write it: a header of items, prose, a titled
// separator and a ruled line.
const std::vector<std::string> kReport = {
    "姓名：王明  性别：男  生肖：兔  星座：摩羯座  血型：A型  年龄：26岁",
    "",
    "生日（公历）：2000年01月01日0点",
    "--【血型论命】--------------------------------------------------------------",
    "血型为A型的人做事认真细致，待人诚恳，遇事多思量。",
    "══════════════════════════════════════════════════",
    "--以上测算仅供参考------------------------------------------------",
};

// Widths in columns of a fixed-width face: a Chinese character takes two.
qreal columns(const QString& s) {
  qreal w = 0;
  for (QChar c : s) w += c.unicode() < 0x2000 ? 1 : 2;
  return w;
}

std::vector<QString> qlines(std::initializer_list<const char*> lines) {
  std::vector<QString> out;
  for (const char* l : lines) out.push_back(QString::fromUtf8(l));
  return out;
}

QStringList texts(const std::vector<PaneView::ShownLine>& shown) {
  QStringList out;
  for (const auto& s : shown) out << s.text;
  return out;
}

}  // namespace

class TestPaneView : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    hm::ui::RecordMessageBoxes(true);
    hm::ui::SetModalNonBlocking(true);
  }

  void linesAreFittedToTheWidth() {
    const struct {
      const char* what;
      std::vector<QString> lines;
      qreal available;
      QStringList shown;
      std::vector<bool> whole;
    } cases[] = {
        {"a header wider than the view breaks between its items, never inside one",
         qlines({"姓名：王明  性别：男  星座：摩羯座"}),
         24,
         {"姓名：王明  性别：男", "星座：摩羯座"},
         {true, true}},
        {"the header's indent stays with its first item",
         qlines({"  甲乙：丙  丁戊：己"}),
         10,
         {"  甲乙：丙", "丁戊：己"},
         {true, true}},
        {"a header that fits is left as it is", qlines({"姓名：王明  性别：男"}), 40, {"姓名：王明  性别：男"}, {true}},
        {"rows of a table stay whole even when wider: their columns must stay under each other",
         qlines({"八字：己卯   丙子", "五行：土木   火水"}),
         10,
         {"八字：己卯   丙子", "五行：土木   火水"},
         {true, true}},
        {"an item wider than the view on its own wraps like prose",
         qlines({"甲乙丙丁戊己庚辛  壬"}),
         10,
         {"甲乙丙丁戊己庚辛", "壬"},
         {false, true}},
        {"a separator shortens to the width and keeps its title and ends",
         qlines({"--【血型论命】--------------------"}),
         24,
         {"--【血型论命】----------"},
         {true}},
        {"a rule of ═ shortens to the width", qlines({"════════════════"}), 12, {"══════"}, {true}},
        {"prose is the view's to wrap",
         qlines({"一段很长很长的说明文字，超过了宽度"}),
         10,
         {"一段很长很长的说明文字，超过了宽度"},
         {false}},
        {"a view not laid out yet fits everything",
         qlines({"姓名：王明  性别：男", "----------------"}),
         0,
         {"姓名：王明  性别：男", "----------------"},
         {true, true}},
    };
    for (const auto& c : cases) {
      const auto shown = PaneView::FitLines(c.lines, c.available, columns);
      QVERIFY2(texts(shown) == c.shown, c.what);
      QVERIFY2(shown.size() == c.whole.size(), c.what);
      for (std::size_t i = 0; i < shown.size(); ++i) QVERIFY2(shown[i].keepWhole == c.whole[i], c.what);
    }
  }

  void separatorsAreRulesThatMakeUpMostOfTheLine() {
    const struct {
      const char* what;
      const char* line;
      bool separator;
    } cases[] = {
        {"a titled dash rule", "--以上测算仅供参考----------------------------", true},
        {"a rule of ─", "────────────────", true},
        {"a rule of ═ with blanks around it", "  ════════════  ", true},
        {"the chart's marker", "<-----------------------批八字内容分隔线----------------------------->", true},
        {"too short to be a rule", "------", false},
        {"prose with a dash run in it", "注：这一段说明里夹着一条破折线--------，但文字是主体，不算分隔线。", false},
        {"an empty line", "", false},
    };
    for (const auto& c : cases) QVERIFY2(PaneView::IsSeparatorLine(QString::fromUtf8(c.line)) == c.separator, c.what);
  }

  void theLargestFontNeedsNoHorizontalScrollBar() {
    hm::testing::ScopedPaneCommand report("宽度测试", [](hm::MainState& s) {
      s.pane.Clear();
      for (const std::string& line : kReport) s.pane.Add(line);
      s.pane.Show();
      s.pane.ScrollToTop();
    });
    hm::TFrmmain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.size(), QSize(800, 600));
    auto* box = w.findChild<QComboBox*>("CBFont");
    box->setCurrentIndex(0);  // 三号
    QCOMPARE(box->currentText(), QStringLiteral("三号"));
    w.RunCommand("宽度测试");
    auto* view = w.findChild<PaneView*>("RzMemo1");
    QVERIFY(view && view->isVisible());
    QCOMPARE(view->font().pointSize(), 16);
    view->document()->documentLayout()->documentSize();  // finishes the layout

    const int viewport = view->viewport()->width();
    QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
    QStringList headerRows;  // the rows before the first empty line
    bool inHeader = true;
    for (QTextBlock b = view->document()->begin(); b.isValid(); b = b.next()) {
      for (int i = 0; i < b.layout()->lineCount(); ++i)
        QVERIFY2(b.layout()->lineAt(i).naturalTextWidth() <= viewport, qPrintable(b.text()));
      if (PaneView::IsSeparatorLine(b.text())) QVERIFY2(b.layout()->lineCount() == 1, qPrintable(b.text()));
      if (b.text().isEmpty()) inHeader = false;
      if (inHeader) headerRows << b.text();
    }
    // The header is wider than the pane at this size: it takes two rows or
    // more, each a run of whole items.
    QVERIFY2(headerRows.size() >= 2, qPrintable(headerRows.join('|')));
    QCOMPARE(headerRows.join(QStringLiteral("  ")), QString::fromStdString(kReport[0]));
    QVERIFY(view->toPlainText().contains(QStringLiteral("--【血型论命】--")));

    // A wider window has room for the header again: the view shows the
    // pane's lines exactly as the reading wrote them.
    w.resize(1600, 900);
    QTRY_VERIFY(view->viewport()->width() > viewport + 600);
    QStringList written;
    for (const std::string& line : kReport) written << QString::fromStdString(line);
    QTRY_COMPARE(view->toPlainText(), written.join('\n'));
  }

  void tablesKeepTheirScrollBarWhileRulesShorten() {
    hm::Pane pane;
    pane.Add("八字：己卯   丙子   戊午   壬子   己卯   丙子   戊午   壬子   己卯   丙子");
    pane.Add("五行：土木   火水   土火   水水   土木   火水   土火   水水   土木   火水");
    pane.Add("----------------------------------------------------------------------------------------");
    PaneView view(nullptr, 16);
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.ShowPane(pane, 0);
    view.document()->documentLayout()->documentSize();
    QCOMPARE(view.document()->firstBlock().layout()->lineCount(), 1);
    QVERIFY(view.horizontalScrollBar()->maximum() > 0);
    // The rule is no wider than the view, though the table is.
    const QTextBlock rule = view.document()->lastBlock();
    QVERIFY(rule.layout()->lineAt(0).naturalTextWidth() <= view.viewport()->width());
  }
};

QTEST_MAIN(TestPaneView)
#include "test_pane_view.moc"
