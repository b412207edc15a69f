// The desktop program starts with its empty main window.
#include <QAbstractItemModel>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QtTest>
#include <filesystem>

#include "app/ui/TFrmmain.h"
#include "app/ui/qt_texts.h"
#include "base/content.h"
#include "ui/notice.h"

class TestStartup : public QObject {
  Q_OBJECT
 private slots:
  void mainWindowIsCaptionedAndSized() {
    hm::TFrmmain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowTitle(), QStringLiteral("衡木命理"));
    QCOMPARE(w.size(), QSize(800, 600));
    QVERIFY(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    // The cursor starts in the surname field.
    QCOMPARE(w.focusWidget(), w.findChild<QWidget*>("NameA"));
  }

  // The toolkit's file dialog speaks Chinese although the test runs with
  // LANG=C: its file list's column titles are the translated ones.
  void qtDialogsAreChineseUnderAnySystemLanguage() {
    QVERIFY(hm::UseChineseQtDialogs());
    QFileDialog dialog(nullptr, QStringLiteral("保存记录"), QDir::tempPath());
    QVERIFY(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(list);
    QStringList titles;
    for (int c = 0; c < 4; ++c) titles << list->model()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(titles, QStringList({"名称", "体积", "类型", "修改日期"}));  // Qt's own wording
  }

  // A damaged store is said once, in one warning box; a good one says nothing.
  void damagedStoreShowsOneWarning() {
    namespace fs = std::filesystem;
    const std::string saved = hm::ContentDir();
    const fs::path dir = fs::temp_directory_path() / "hengmu_startup_store";
    fs::remove_all(dir);
    fs::copy(HENGMU_FIXTURES_DIR "/bazi", dir, fs::copy_options::recursive);
    fs::remove(dir / "shensha" / "rizhu.txt");
    hm::ui::RecordMessageBoxes(true);
    hm::SetContentDir(HENGMU_BIN_DIR);
    hm::ui::WarnIfStoreDamaged(nullptr);
    QCOMPARE(hm::ui::RecordedMessageBoxes(), QStringList());
    hm::SetContentDir(dir.string());
    hm::ui::WarnIfStoreDamaged(nullptr);
    QCOMPARE(hm::ui::RecordedMessageBoxes(),
             QStringList{QStringLiteral(
                 "衡木命理|内容库文件缺失或损坏：shensha/rizhu.txt 缺失，部分测算结果将不完整。请重新安装。")});
    hm::ui::RecordMessageBoxes(false);
    hm::SetContentDir(saved);
    fs::remove_all(dir);
  }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
