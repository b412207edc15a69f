#include "divination/gallery.h"

#include <algorithm>

#include "base/content.h"

namespace hm {

const std::vector<GalleryItem>& GalleryItems() {
  static const std::vector<GalleryItem> items = {
      {1, "旺夫家居风水设计"},
      {2, "家居风水与姻缘"},
      {3, "桃花盛开制胜秘笈"},
      {4, "家居风水与桃花运"},
      {5, "风水秘籍钓 \"金龟婿\""},
      {6, "十二星座卧室桃花运"},
      {7, "家居风水开运方法"},
      {8, "财神摆放指南"},
      {9, "随意改房对风水影响"},
      {10, "装修颜色与风水吉凶"},
      {11, "客厅招财布局"},
      {12, "最常见风水煞气及解救方法"},
      {13, "除夕家居风水摆设与新年运"},
      {14, "6种类型的住宅学会驱邪避凶"},
      {15, "家居装饰吉祥物的悬挂方法"},
      {16, "居家好风水的15件宝贝"},
      {18, "面型分析"},
      {19, "额形分析"},
      {20, "眉形分析"},
      {21, "下颚分析"},
      {22, "耳形分析"},
      {23, "鼻形分析"},
      {24, "眼形分析"},
      {25, "嘴唇分析"},
      {26, "不得不爱的女人"},
      {27, "不如不娶的女人"},
      {28, "敬而远之型男人"},
      {29, "托付终身型男人"},
      {30, "不如别跟的老板"},
      {31, "不能错过的人才"},
      {32, "最不听话的员工"},
      {33, "面相十二宫部位解密图"},
      {34, "面相小人图"},
      {35, "麻衣神相十二宫解释"},
      {36, "旺夫运最强的女人面相图"},
      {37, "最得宠的女人面相特点"},
      {38, "10种手相透析你婚姻图"},
      {39, "额头凶痣化解方法"},
      {42, "痣相与旺妻好男人"},
      {43, "痣相与旺夫老婆相"},
      {44, "痣相与财富运"},
      {45, "痣相与有福女"},
      {46, "男女面痣图"},
      {48, "认识手相图解"},
      {49, "五指长短藏玄机图"},
      {50, "看手相的注意事项"},
      {51, "各指节所代表的性格图"},
      {52, "幸福家庭婚姻线图"},
      {54, "掌型与人生图"},
      {55, "手掌各部位分析图"},
      {56, "嫁给有钱人分析图"},
      {57, "危险婚姻对象分析图"},
      {58, "手相揭开命运奥秘之一图"},
      {59, "手相揭开命运奥秘之二图"},
  };
  return items;
}

bool IsGalleryItem(int number) {
  return !GalleryCaption(number).empty();
}

std::string_view GalleryCaption(int number) {
  const auto& items = GalleryItems();
  auto it = std::find_if(items.begin(), items.end(), [&](const GalleryItem& g) { return g.number == number; });
  return it == items.end() ? std::string_view() : it->caption;
}

bool LooksLikeSvg(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  const auto start = text.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos) return false;
  text.remove_prefix(start);
  return text.starts_with("<svg") || text.starts_with("<?xml");
}

int GalleryPageCount(int item) {
  // The builder keeps the pages of an item numbered 1 to its count, so the
  // highest page number is the count.
  ContentQuery q(ContentFile::MokFile, "select max(page) from gallery where item = ?", {static_cast<long long>(item)});
  q.Open();
  const int count = static_cast<int>(q.Number(0));
  return std::clamp(count, 0, kGalleryMaxPages);
}

GalleryPage GalleryPageOf(int item, int page) {
  ContentQuery q(ContentFile::MokFile, "select svg, content from gallery where item = ? and page = ? limit 1",
                 {static_cast<long long>(item), static_cast<long long>(page)});
  q.Open();
  return {q.Text("svg"), q.Text("content")};
}

}  // namespace hm
