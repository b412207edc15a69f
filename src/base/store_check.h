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
//
// Checks of the content store. The quick check runs before every reading:
// every database file opens and has the tables and columns of
// data/schema.txt (compiled into the program), and every shensha rule file
// is a readable regular file of at most 16 MB. It reads only the files'
// schemas, so it costs a few milliseconds on a good store. The deep check
// (`hengmu-cli check`, the desktop program's background check) also reads
// every page and every row.
//
// Damage a reading meets on its way (an emptied table, an unreadable page,
// an undecodable text, a refused rule file) is noted here as well, so that
// the command that ran the reading can say so after it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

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

// CheckContentStore() and then, for every database that opens, its pages
// (SQLite's quick_check), the row counts data/schema.txt declares and the
// encoding of every stored text, and for every rule file that it holds at
// least one rule line. Row counts and rule lines are checked only in a
// complete store (see kCompleteStoreId): test stores hold only what
// their tests need.
std::vector<std::string> CheckContentStoreDeeply();

// The one-line warning for `problems` (not empty), without the "警告："
// prefix the command line puts in front.
std::string StoreProblemText(const std::vector<std::string>& problems);

// The shensha rule files the readings read.
const std::vector<std::string>& RuleFileNames();

// A line of a shensha rule file that names a star and gives at least one
// "KEYS:VALUES" item.
bool IsShenshaRuleLine(std::string_view line);

// The application id (`pragma application_id`) the builder gives each
// database of a complete store (every table with the rows the schema declares, every rule
// file with its rules). A store counts as complete when its Tgcode.dll
// carries the mark.
inline constexpr int kCompleteStoreId = 0x486D5331;  // "HmS1"

// The fewest rows `table` of `file` holds in a complete store (its rows= or
// minrows= in data/schema.txt, 1 for a required table; 0 when it declares
// none).
int DeclaredMinRows(std::string_view file, std::string_view table);

// The problems of the rows of `table` of `file` in the open database `db`
// of a complete store: values of the wrong type, texts that are not UTF-8,
// lost shared texts, row counts other than declared. Empty when sound.
std::vector<std::string> CheckTableContents(sqlite3* db, std::string_view file, std::string_view table);

// Damage met by a reading: noted once per text, taken (and cleared) by the
// command that ran the reading.
void NoteStoreDamage(const std::string& what);
std::vector<std::string> TakeStoreDamage();

// The one-line warning for damage met by a reading (not empty), without the
// "警告：" prefix.
std::string StoreDamageText(const std::vector<std::string>& damage);

}  // namespace hm
