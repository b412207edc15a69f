#include "numbers/ui/number_windows.h"

namespace hm {

TFrm_SJcs::TFrm_SJcs(QWidget* parent)
    : NumberWindow(parent, "TFrm_SJcs", QStringLiteral("手机号码测算"), QSize(440, 400),
                   {QStringLiteral("输入号码："), QStringLiteral("手机号码是："),
                    QStringLiteral("请注意：手机号码是11位，请正确输入。"),
                    QStringLiteral("注：有些人会问，手机号码为什么会影响一个人的运势？号码虽只是一串数字，却天天随身"
                                   "相伴，常被人拨打、书写和念起，久而久之便与主人的气场相互感应。这里依号码末四位"
                                   "的数理推断吉凶，所得结果只作参考，切莫因此迷信。")},
                   kMobileFieldLength, ReadMobileNumber) {}

TFrmQQhm::TFrmQQhm(QWidget* parent)
    : NumberWindow(parent, "TFrmQQhm", QStringLiteral("QQ号码测试"), QSize(440, 300),
                   {QStringLiteral("QQ号码："), QStringLiteral("qq号码是："), {}, {}}, kNumberFieldLength,
                   ReadQQNumber) {}

TFrm_onther::TFrm_onther(QWidget* parent)
    : NumberWindow(parent, "TFrm_onther", QStringLiteral("任意号码分析"), QSize(440, 300),
                   {QStringLiteral("任意号码："), QStringLiteral("输入号码是："), {}, {}}, kNumberFieldLength,
                   ReadAnyNumber) {}

}  // namespace hm
