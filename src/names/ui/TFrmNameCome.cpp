#include "names/ui/TFrmNameCome.h"

#include <QCollator>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "names/surname_origin.h"
#include "ui/fonts.h"
#include "ui/guarded.h"

namespace hm {

TFrmNameCome::TFrmNameCome(QWidget* parent, const QString& surname)
    : SmallWindow(parent, "TFrmNameCome", QStringLiteral("姓氏起源"), QSize(480, 400), Placement::OverParent) {
  RzComboBox1 = new QComboBox(this);
  RzComboBox1->setObjectName(QStringLiteral("RzComboBox1"));
  RzComboBox1->setEditable(true);
  // What the user types is a search, not a new surname of the list.
  RzComboBox1->setInsertPolicy(QComboBox::NoInsert);
  RzComboBox1->setMaxVisibleItems(20);
  RzButton1 = new QPushButton(QStringLiteral("开始搜索"), this);
  RzButton1->setObjectName(QStringLiteral("RzButton1"));
  RzButton2 = new QPushButton(QStringLiteral("关闭"), this);
  RzButton2->setObjectName(QStringLiteral("RzButton2"));
  RzMemo1 = new QPlainTextEdit(this);
  RzMemo1->setObjectName(QStringLiteral("RzMemo1"));
  RzMemo1->setReadOnly(true);
  RzMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RzMemo1->setFont(ui::CjkFont(10));

  auto* search = new QHBoxLayout;
  search->addWidget(new QLabel(QStringLiteral("请输入姓氏或选择：")));
  search->addWidget(RzComboBox1, 1);
  search->addWidget(RzButton1);
  search->addWidget(RzButton2);
  auto* all = new QVBoxLayout(this);
  all->addLayout(search);
  all->addWidget(RzMemo1, 1);

  connect(RzButton1, &QPushButton::clicked, this, &TFrmNameCome::RzButton1Click);
  connect(RzButton2, &QPushButton::clicked, this, &TFrmNameCome::RzButton2Click);

  FormCreate();
  // The surname already entered on the main window is the likeliest search.
  RzComboBox1->setEditText(surname.trimmed());
}

QStringList TFrmNameCome::SortedForReaders(QStringList surnames) {
  QCollator pinyin{QLocale(QLocale::Chinese, QLocale::China)};
  std::stable_sort(surnames.begin(), surnames.end(),
                   [&](const QString& a, const QString& b) { return pinyin.compare(a, b) < 0; });
  return surnames;
}

void TFrmNameCome::FormCreate() {
  QStringList surnames;
  for (const std::string& s : StoredSurnames()) surnames << QString::fromStdString(s);
  RzComboBox1->addItems(SortedForReaders(surnames));
  // The field starts empty: the user types or chooses.
  RzComboBox1->setCurrentIndex(-1);
}

void TFrmNameCome::RzButton1Click() {
  const std::string typed = RzComboBox1->currentText().toStdString();
  ui::RunGuarded(this, [&] {
    QStringList text;
    for (const std::string& line : SurnameOriginLines(typed)) text << QString::fromStdString(line);
    RzMemo1->setPlainText(text.join(QLatin1Char('\n')));
  });
}

void TFrmNameCome::RzButton2Click() {
  close();
}

}  // namespace hm
