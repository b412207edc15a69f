// The start-up check of the content store: every database file opens and has
// the tables and columns of data/schema.txt (compiled into the program), and
// every shensha rule file is a readable regular file.
//
// The content builder stamps each database it has checked with a
// fingerprint of the file's part of the schema and of SQLite's schema
// counter (the header's user version). A file whose header still carries
// the fingerprint this program expects has the tables and columns it was
// built with, so the quick check reads 100 bytes of it instead of opening
// it; any other file gets the full check.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hm {

// The problems of the store in ContentDir(), one text per problem
// ("MokFile.dll 缺少表 bihua"); empty for a good store.
std::vector<std::string> CheckContentStore();

// The same problems, at next to no cost on a sound store: each database file
// whose header carries the expected fingerprint is taken as sound without
// being opened; the others are checked in full. Run before every reading.
std::vector<std::string> QuickCheckContentStore();

// The fingerprint the builder stamps into a database file (its header's user
// version) and the quick check expects: a hash of the file's tables and
// columns in the compiled schema and of the file's schema counter.
std::int32_t StoreSchemaFingerprint(const std::string& file, std::uint32_t schemaCookie);

// The one-line warning for `problems` (not empty), without the "警告："
// prefix the command line puts in front.
std::string StoreProblemText(const std::vector<std::string>& problems);

// The shensha rule files the readings read.
const std::vector<std::string>& RuleFileNames();

}  // namespace hm
