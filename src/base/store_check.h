// The start-up check of the content store: every database file opens and has
// the tables and columns of data/schema.txt (compiled into the program), and
// every shensha rule file is a readable regular file. It reads only the
// files' schemas, so it costs a few milliseconds on a good store.
#pragma once

#include <string>
#include <vector>

namespace hm {

// The problems of the store in ContentDir(), one text per problem
// ("MokFile.dll 缺少表 bihua"); empty for a good store.
std::vector<std::string> CheckContentStore();

// The one-line warning for `problems` (not empty), without the "警告："
// prefix the command line puts in front.
std::string StoreProblemText(const std::vector<std::string>& problems);

// The shensha rule files the readings read.
const std::vector<std::string>& RuleFileNames();

}  // namespace hm
