#include "divination/articles.h"

#include "base/content.h"
#include "base/text.h"

namespace hm {

const std::vector<ArticleEntry>& ArticleEntries() {
  static const std::vector<ArticleEntry> entries = {
      {"姓名原理", "a1"},
      {"什么是八字", "a2"},
      {"所谓三才", "a3"},
      {"称骨算命法", "a4"},
      {"血型测命", "a5"},
      {"八字与起名的重要性", "a6"},
      {"吉祥宝宝起名方法", "a7"},
      {"择日生子（仅供参考）", "a8"},
      {"命自我立", "b1"},
      {"三世因果经", "b2"},
      {"心命歌", "b3"},
      {"太上感应篇", "b4"},
      {"孝经", "b5"},
      {"孝悌歌", "b6"},
      {"孝顺歌", "b7"},
      {"亲恩歌", "b8"},
      {"孝道良心歌", "b9"},
      {"闺训千字文", "b10"},
      {"孔子与小儿论", "b11"},
      {"朱子治家格言", "b12"},
      {"百忍歌", "b13"},
      {"风水常识", "c1"},
      {"选房风水", "c2"},
  };
  return entries;
}

Article ReadArticle(const std::string& code) {
  ContentQuery q(ContentFile::MokBirth, "select Tite, content from Noter where Cid = ? limit 1", {code});
  q.Open();
  if (q.IsEmpty()) return {std::string(kArticleFallbackTitle), {}};
  const std::string text = Trim(q.Text("content"));
  return {Trim(q.Text("Tite")), text.empty() ? std::vector<std::string>{} : SplitLines(text)};
}

}  // namespace hm
