#include "app/ui/TAbout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/ui/contact.h"
#include "hengmu_version.h"
#include "ui/pictures.h"

namespace hm {

TAbout::TAbout(QWidget* parent) : SmallWindow(parent, "TAbout", QStringLiteral("关于系统"), QSize(321, 149)) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(12, 10, 12, 10);
  row->setSpacing(14);

  auto* picture = new QLabel(this);
  picture->setObjectName("Image1");
  picture->setPixmap(ui::SvgPixmap(QStringLiteral(":/about.svg"), QSize(100, 125), devicePixelRatioF()));
  picture->setFixedSize(100, 125);
  row->addWidget(picture);

  auto* text = new QVBoxLayout;
  text->setSpacing(6);
  auto* name = new QLabel(QStringLiteral("衡木命理"), this);
  name->setObjectName("ProductName");
  QFont nf = name->font();
  nf.setPointSize(16);
  nf.setBold(true);
  name->setFont(nf);
  name->setStyleSheet(QStringLiteral("color: #3d6b2f;"));
  text->addStretch(1);
  text->addWidget(name);
  text->addSpacing(6);
  auto* qq = new QLabel(QStringLiteral("QQ：") + contact::kQQ, this);
  qq->setObjectName("QQLabel");
  qq->setTextInteractionFlags(Qt::TextSelectableByMouse);
  text->addWidget(qq);
  auto* tel = new QLabel(QStringLiteral("TEL：") + contact::kPhone, this);
  tel->setObjectName("TelLabel");
  tel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  text->addWidget(tel);
  // The same version hengmu-cli --version prints and the package carries.
  auto* version = new QLabel(QStringLiteral("版本：") + QStringLiteral(HENGMU_VERSION), this);
  version->setObjectName("VersionLabel");
  text->addWidget(version);
  text->addStretch(1);
  row->addLayout(text, 1);
}

}  // namespace hm
