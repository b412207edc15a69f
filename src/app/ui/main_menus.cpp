#include "app/ui/main_menus.h"

#include <initializer_list>

namespace hm {

namespace {

MenuItem entry(const char* caption, const char* name = "") {
  return {caption, name, {}, true};
}
MenuItem idle(const char* caption) {
  return {caption, "", {}, false};
}
MenuItem submenu(const char* caption, std::vector<MenuItem> children) {
  return {caption, "", std::move(children)};
}

std::vector<MenuItem> entries(std::initializer_list<const char*> captions) {
  std::vector<MenuItem> out;
  for (const char* c : captions) out.push_back(entry(c));
  return out;
}

}  // namespace

std::vector<MenuItem> MainMenus() {
  std::vector<MenuItem> menus;
  menus.push_back(submenu("系统", {entry("新建测算", "dxBarButton15"), entry("打开记录...", "dxBarButton1"),
                                   entry("保存记录...", "SaveRecordAction"), entry("导出PDF...", "ExportPdfAction"),
                                   entry("打印设置...", "dxBarButton61"), entry("退出系统", "dxBarButton5")}));
  menus.push_back(submenu("算命", {entry("八字详批", "dxBarButton81"), entry("生辰信息", "dxBarButton80"),
                                   entry("称骨算命", "dxBarButton8"), entry("血型论命", "dxBarButton10"),
                                   entry("测字论命", "dxBarButton12"), entry("指纹论命", "dxBarButton11"),
                                   idle("属相论命"), entry("八字排盘...", "PaipanAction")}));
  menus.push_back(
      submenu("起名", {entry("姓名详批", "dxBarButton408"), entry("姓名原理"), entry("姓氏起源", "dxBarButton289"),
                       entry("起名宝典", "dxBarButton74"), entry("三才吉凶", "dxBarButton7")}));
  menus.push_back(submenu("周易", {entry("金钱卦", "dxBarButton416"), entry("诸葛神数"), entry("紫微斗数")}));
  menus.push_back(submenu("星座", {entry("星座详批", "dxBarButton409"), entry("星座运程", "dxBarButton14"),
                                   entry("情商解析", "dxBarButton76"), entry("星座实力", "dxBarButton75"),
                                   entry("星座名人", "dxBarButton79"), entry("身体保健", "dxBarButton78"),
                                   entry("五大建议", "dxBarButton77"), entry("星座缺陷", "dxBarButton110")}));
  menus.push_back(submenu("吉日", {entry("黄道吉日", "dxBarButton291"), entry("择吉日...", "ZeriAction")}));
  menus.push_back(submenu("民俗", {entry("打喷嚏占卜", "dxBarButton65"), entry("面热测占卜", "dxBarButton72"),
                                   entry("心惊测占卜", "dxBarButton66"), entry("犬吠测占卜", "dxBarButton67"),
                                   entry("眼跳测占卜", "dxBarButton68"), entry("耳热测占卜", "dxBarButton69"),
                                   entry("耳鸣测占卜", "dxBarButton70")}));
  menus.push_back(submenu("配对", {entry("QQ缘分配对", "dxBarButton280")}));
  menus.push_back(submenu(
      "手相", entries({"认识手相图解", "五指长短藏玄机图", "看手相的注意事项", "各指节所代表的性格图",
                       "幸福家庭婚姻线图", "掌型与人生图", "手掌各部位分析图", "嫁给有钱人分析图", "危险婚姻对象分析图",
                       "10种手相透析你婚姻图", "手相揭开命运奥秘之一图", "手相揭开命运奥秘之二图"})));
  {
    auto face =
        entries({"面型分析", "额形分析", "眉形分析", "下颚分析", "耳形分析", "鼻形分析", "眼形分析", "嘴唇分析"});
    face.push_back(
        submenu("爱情面相图解", entries({"不得不爱的女人", "不如不娶的女人", "敬而远之型男人", "托付终身型男人"})));
    face.push_back(submenu("职场面相图解", entries({"不如别跟的老板", "不能错过的人才", "最不听话的员工"})));
    for (auto& e : entries({"面相十二宫部位解密图", "面相小人图", "麻衣神相十二宫解释", "旺夫运最强的女人面相图",
                            "最得宠的女人面相特点"}))
      face.push_back(e);
    menus.push_back(submenu("面相", std::move(face)));
  }
  menus.push_back(submenu("痣相", entries({"额头凶痣化解方法", "痣相与旺妻好男人", "痣相与旺夫老婆相", "痣相与财富运",
                                           "痣相与有福女", "男女面痣图"})));
  {
    std::vector<MenuItem> fengshui;
    fengshui.push_back(submenu("风水常识", entries({"风水常识", "选房风水"})));
    fengshui.push_back(
        submenu("风水与爱情", entries({"旺夫家居风水设计", "家居风水与姻缘", "桃花盛开制胜秘笈", "家居风水与桃花运",
                                       "风水秘籍钓 \"金龟婿\"", "十二星座卧室桃花运"})));
    for (auto& e : entries({"家居风水开运方法", "财神摆放指南", "随意改房对风水影响", "装修颜色与风水吉凶",
                            "客厅招财布局", "最常见风水煞气及解救方法", "除夕家居风水摆设与新年运",
                            "6种类型的住宅学会驱邪避凶", "家居装饰吉祥物的悬挂方法", "居家好风水的15件宝贝"}))
      fengshui.push_back(e);
    menus.push_back(submenu("风水", std::move(fengshui)));
  }
  {
    std::vector<MenuItem> destiny;
    destiny.push_back(
        submenu("八字与姓名", entries({"什么是八字", "所谓三才", "称骨算命法", "血型测命", "姓名原理",
                                       "八字与起名的重要性", "吉祥宝宝起名方法", "择日生子（仅供参考）"})));
    for (auto& e : entries({"命自我立", "三世因果经", "心命歌", "太上感应篇", "孝经", "孝悌歌", "孝顺歌", "亲恩歌",
                            "孝道良心歌", "闺训千字文", "孔子与小儿论", "朱子治家格言", "百忍歌"}))
      destiny.push_back(e);
    menus.push_back(submenu("工具", {entry("手机号码分析", "dxBarButton19"), entry("QQ号码分析", "dxBarButton22"),
                                     entry("更多数字分析", "dxBarButton23"), entry("网名分析", "dxBarButton82"),
                                     entry("生男生女", "dxBarButton39"), entry("万年历法", "dxBarButton43"),
                                     submenu("造命", std::move(destiny))}));
  }
  menus.push_back(submenu("帮助", {entry("客户服务", "dxBarButton53"), entry("给我们发邮件", "dxBarButton63"),
                                   entry("公司主页", "dxBarButton44"), entry("帮助主题", "dxBarButton50"),
                                   entry("关于系统", "dxBarButton45"), entry("软件升级", "dxBarButton47")}));
  return menus;
}

std::vector<TabPage> TabPages() {
  std::vector<TabPage> pages;
  pages.push_back({"算命",
                   {{"八字详批", "RzBitBtn1", true},
                    {"生辰信息", "RzBitBtn2", true},
                    {"称骨算命", "RzBitBtn7", true},
                    {"血型论命", "RzBitBtn21", true},
                    {"测字论命", "", true},
                    {"指纹论命", "", true},
                    {"姓名详批", "RzBitBtn24", true},
                    {"起名宝典", "", true},
                    {"快速起名", "", true},
                    {"金钱卦", "", true},
                    {"三才吉凶", "", true},
                    {"姓氏起源", "", true},
                    {"手机号码", "", true},
                    {"QQ配对", "", true},
                    {"数字分析", "", true},
                    {"网名分析", "", true},
                    {"万年历法", "", true},
                    {"四柱八字", "", true},
                    {"属相论命", "", false}}});
  pages.push_back({"周易",
                   {{"诸葛神数", "", true},
                    {"金钱卦", "", true},
                    {"八字排盘", "", true},
                    {"六壬起课", "", false},
                    {"六爻起卦", "", false},
                    {"奇门遁甲", "", false},
                    {"玄空飞星", "", false},
                    {"金口诀", "", false},
                    {"紫微斗数", "", true},
                    {"太乙神数", "", false}}});
  // The 24 undertakings open the good-day list on their own undertaking.
  TabPage days{"吉日", {{"黄道吉日", "", true}}};
  for (const char* c : {"开市吉日", "嫁娶吉日", "订盟吉日", "纳采吉日", "入宅吉日", "移徙吉日", "安床吉日", "动土吉日",
                        "破土吉日", "修造吉日", "上梁吉日", "竖柱吉日", "出行吉日", "求医吉日", "祭祀吉日", "祈福吉日",
                        "求嗣吉日", "安葬吉日", "立券吉日", "交易吉日", "纳财吉日", "栽种吉日", "开光吉日", "挂匾吉日"})
    days.buttons.push_back({c, "", true});
  pages.push_back(days);
  pages.push_back({"星座",
                   {{"星座详批", "RzBitBtn42", true},
                    {"星座运程", "", true},
                    {"情商解析", "", true},
                    {"星座实力", "", true},
                    {"星座名人", "", true},
                    {"身体保健", "", true},
                    {"五大建议", "", true},
                    {"星座缺陷", "", true},
                    {"星座排盘", "", false}}});
  return pages;
}

}  // namespace hm
