#include "base/store_check.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

#include "base/content.h"
#include "base/files.h"
#include "base/text.h"

namespace hm {

extern const char* const kStoreSchemaText;

namespace {

struct CaseLess {
  bool operator()(const std::string& a, const std::string& b) const { return strcasecmp(a.c_str(), b.c_str()) < 0; }
};

struct SchemaColumn {
  std::string name;
  bool text = true;     // false for :int and :real
  bool shared = false;  // a text stored once for many rows (shared=)
};

struct SchemaTable {
  std::string name;
  std::vector<SchemaColumn> columns;
  int rows = -1;    // rows=N: exactly N in a complete store
  int minRows = 0;  // minrows=N; 1 for a required table
};

// FILE -> its tables, in the order of the schema.
using Schema = std::map<std::string, std::vector<SchemaTable>>;

// "FILE TABLE COLUMNS [OPTIONS...]" per line; a column may carry ":type".
const Schema& schema() {
  static const Schema s = [] {
    Schema out;
    std::istringstream in(kStoreSchemaText);
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream words(line);
      std::string file, table, columns;
      if (!(words >> file) || file[0] == '#' || !(words >> table >> columns)) continue;
      SchemaTable t{table, {}};
      std::istringstream cols(columns);
      std::string col;
      while (std::getline(cols, col, ',')) {
        const std::size_t colon = col.find(':');
        t.columns.push_back({col.substr(0, colon), colon == std::string::npos});
      }
      std::string option;
      bool required = false;
      while (words >> option) {
        required = required || option == "required";
        if (option.rfind("rows=", 0) == 0) t.rows = std::atoi(option.c_str() + 5);
        if (option.rfind("minrows=", 0) == 0) t.minRows = std::atoi(option.c_str() + 8);
        if (option.rfind("shared=", 0) == 0) {
          std::istringstream names(option.substr(7));
          for (std::string name; std::getline(names, name, ',');)
            for (SchemaColumn& c : t.columns)
              if (c.name == name) c.shared = true;
        }
      }
      // A table the store must have a data file for holds a row at least.
      if (required) t.minRows = std::max(t.minRows, 1);
      out[file].push_back(std::move(t));
    }
    return out;
  }();
  return s;
}

const char* const kUnreadable = " 无法读取（没有读取权限）";

std::string storePath(const std::string& name) {
  std::string dir = ContentDir();
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir + name;
}

void checkDatabase(const std::string& file, const std::vector<SchemaTable>& tables,
                   std::vector<std::string>& problems) {
  const std::string path = storePath(file);
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    problems.push_back(file + " 缺失");
    return;
  }
  if (!S_ISREG(st.st_mode)) {
    problems.push_back(file + " 不是普通文件");
    return;
  }
  if (st.st_size == 0) {
    problems.push_back(file + " 是空文件");
    return;
  }
  // A file the user may not read is not damaged: it says so.
  if (access(path.c_str(), R_OK) != 0) {
    problems.push_back(file + kUnreadable);
    return;
  }
  sqlite3* db = nullptr;
  const std::string uri = ReadOnlyStoreUri(path);
  std::map<std::string, std::set<std::string, CaseLess>, CaseLess> found;
  bool readable = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI,
                                  nullptr) == SQLITE_OK;
  if (readable) {
    // Every table's columns in one statement (a table that shares its texts
    // is a view): reads the schema pages only.
    sqlite3_stmt* st = nullptr;
    readable = sqlite3_prepare_v2(db,
                                  "select m.name, p.name from sqlite_schema as m, pragma_table_info(m.name) as p "
                                  "where m.type in ('table', 'view')",
                                  -1, &st, nullptr) == SQLITE_OK;
    int rc = SQLITE_DONE;
    while (readable && (rc = sqlite3_step(st)) == SQLITE_ROW) {
      auto text = [st](int i) {
        const unsigned char* t = sqlite3_column_text(st, i);
        return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
      };
      found[text(0)].insert(text(1));
    }
    if (rc != SQLITE_DONE) readable = false;
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  if (!readable) {
    problems.push_back(file + " 已损坏（不是可读的数据库）");
    return;
  }
  for (const SchemaTable& t : tables) {
    auto it = found.find(t.name);
    if (it == found.end()) {
      problems.push_back(file + " 缺少表 " + t.name);
      continue;
    }
    for (const SchemaColumn& c : t.columns)
      if (!it->second.count(c.name)) problems.push_back(file + " 表 " + t.name + " 缺少列 " + c.name);
  }
}

std::uint32_t bigEndian32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

// True when the file is a regular SQLite file whose header carries the
// fingerprint of its schema and whose size is the header's page count times
// its page size, so nothing has touched its schema or cut it short since the
// builder checked it.
bool carriesFingerprint(const std::string& file) {
  const std::string path = storePath(file);
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  unsigned char header[100];
  const bool read = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                    pread(fd, header, sizeof header, 0) == static_cast<ssize_t>(sizeof header);
  close(fd);
  if (!read || std::string_view(reinterpret_cast<const char*>(header), 16) != std::string_view("SQLite format 3\0", 16))
    return false;
  // Page size: offset 16, big-endian, 1 meaning 65536; page count: offset 28;
  // schema counter: offset 40; user version: offset 60.
  const std::uint32_t rawPageSize = (std::uint32_t{header[16]} << 8) | header[17];
  const std::uint64_t pageSize = rawPageSize == 1 ? 65536 : rawPageSize;
  const std::uint64_t pages = bigEndian32(header + 28);
  if (pages == 0 || pageSize * pages != static_cast<std::uint64_t>(st.st_size)) return false;
  const auto stamped = static_cast<std::int32_t>(bigEndian32(header + 60));
  return stamped == StoreSchemaFingerprint(file, bigEndian32(header + 40));
}

void checkRuleFile(const std::string& name, std::vector<std::string>& problems) {
  const std::string shown = "shensha/" + name;
  const std::string path = storePath(shown);
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    problems.push_back(shown + " 缺失");
    return;
  }
  if (!S_ISREG(st.st_mode)) {
    problems.push_back(shown + " 不是普通文件");
    return;
  }
  if (access(path.c_str(), R_OK) != 0) {
    problems.push_back(shown + kUnreadable);
    return;
  }
  if (static_cast<unsigned long long>(st.st_size) > kMaxReadFileBytes) problems.push_back(shown + " 超过 16 MB");
}

std::string quotedName(const std::string& name) {
  std::string out = "\"";
  for (char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

// Runs `sql` on `db` and hands each row to `row`; false (and the engine's
// message in `error`) when a page cannot be read.
bool eachRow(sqlite3* db, const std::string& sql, const std::function<void(sqlite3_stmt*)>& row, std::string& error) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) row(st);
  }
  if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
  sqlite3_finalize(st);
  return rc == SQLITE_DONE;
}

// The rows of one table: every value of its column's type, every text
// UTF-8, every shared text there, and (in a complete store) the rows the
// schema declares.
void checkTableContents(sqlite3* db, const std::string& file, const SchemaTable& t, bool complete,
                        std::vector<std::string>& problems) {
  std::string error;
  std::string list;
  for (const SchemaColumn& c : t.columns) list += (list.empty() ? "" : ", ") + quotedName(c.name);
  long long rows = 0;
  std::vector<long long> badText(t.columns.size()), wrongType(t.columns.size()), lost(t.columns.size());
  const bool read = eachRow(
      db, "select " + list + " from " + quotedName(t.name),
      [&](sqlite3_stmt* st) {
        ++rows;
        for (std::size_t i = 0; i < t.columns.size(); ++i) {
          const int k = static_cast<int>(i);
          const int type = sqlite3_column_type(st, k);
          if (type == SQLITE_NULL) {
            // A shared text is always there, if only empty; its loss
            // shows as NULL through the view.
            if (t.columns[i].shared) ++lost[i];
            continue;
          }
          // A text column holds text (a number typed into it is stored
          // as text too); a number column holds numbers.
          if (t.columns[i].text ? type != SQLITE_TEXT : (type != SQLITE_INTEGER && type != SQLITE_FLOAT)) {
            ++wrongType[i];
            continue;
          }
          if (type != SQLITE_TEXT) continue;
          const char* v = reinterpret_cast<const char*>(sqlite3_column_text(st, k));
          if (!IsValidUtf8(std::string_view(v ? v : "", static_cast<std::size_t>(sqlite3_column_bytes(st, k)))))
            ++badText[i];
        }
      },
      error);
  const std::string where = file + " 表 " + t.name;
  if (!read) {
    problems.push_back(where + " 无法读出（" + error + "）");
    return;
  }
  for (std::size_t i = 0; i < t.columns.size(); ++i) {
    if (badText[i])
      problems.push_back(where + " 列 " + t.columns[i].name + " 有 " + std::to_string(badText[i]) +
                         " 个文本不是有效的 UTF-8");
    if (wrongType[i])
      problems.push_back(where + " 列 " + t.columns[i].name + " 有 " + std::to_string(wrongType[i]) + " 个值类型不对");
  }
  if (!complete) return;
  for (std::size_t i = 0; i < t.columns.size(); ++i)
    if (lost[i])
      problems.push_back(where + " 列 " + t.columns[i].name + " 有 " + std::to_string(lost[i]) + " 个文本缺失");
  if (t.rows >= 0 && rows != t.rows)
    problems.push_back(where + " 应有 " + std::to_string(t.rows) + " 行，实有 " + std::to_string(rows) + " 行");
  else if (rows < t.minRows)
    problems.push_back(where + " 至少应有 " + std::to_string(t.minRows) + " 行，实有 " + std::to_string(rows) + " 行");
}

// The pages, row counts and texts of a database whose schema is whole.
void deepCheckDatabase(const std::string& file, const std::vector<SchemaTable>& tables,
                       std::vector<std::string>& problems) {
  sqlite3* db = nullptr;
  const std::string uri = ReadOnlyStoreUri(storePath(file));
  if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr) !=
      SQLITE_OK) {
    sqlite3_close(db);
    problems.push_back(file + " 已损坏（不是可读的数据库）");
    return;
  }
  std::string error;
  std::string firstPageProblem;
  const bool pagesRead = eachRow(
      db, "pragma quick_check(1)",
      [&](sqlite3_stmt* st) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        const std::string line = t ? reinterpret_cast<const char*>(t) : "";
        if (line != "ok" && firstPageProblem.empty()) firstPageProblem = line;
      },
      error);
  if (!pagesRead || !firstPageProblem.empty()) {
    problems.push_back(file + " 数据页已损坏（" + (pagesRead ? firstPageProblem : error) + "）");
    sqlite3_close(db);
    return;
  }
  int version = 0;
  eachRow(
      db, "pragma application_id", [&](sqlite3_stmt* st) { version = sqlite3_column_int(st, 0); }, error);
  const bool complete = version == kCompleteStoreId;
  for (const SchemaTable& t : tables) checkTableContents(db, file, t, complete, problems);
  sqlite3_close(db);
}

int completeMarkOf(const std::string& file) {
  sqlite3* db = nullptr;
  int version = 0;
  // Never opened unless a regular file: SQLite would wait on a FIFO.
  struct stat st {};
  if (stat(storePath(file).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  const std::string uri = ReadOnlyStoreUri(storePath(file));
  if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr) ==
      SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "pragma application_id", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      version = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return version;
}

void deepCheckRuleFile(const std::string& name, bool complete, std::vector<std::string>& problems) {
  const std::string shown = "shensha/" + name;
  std::string bytes;
  if (!ReadRegularFile(storePath(shown), bytes)) {
    problems.push_back(shown + " 无法读出");
    return;
  }
  if (!complete) return;
  for (const std::string& line : SplitLines(FromGbk(bytes)))
    if (IsShenshaRuleLine(line)) return;
  problems.push_back(shown + " 没有一行有效的规则");
}

std::vector<std::string>& damageLog() {
  static std::vector<std::string> log;
  return log;
}

}  // namespace

const std::vector<std::string>& RuleFileNames() {
  static const std::vector<std::string> names = {"niangan.txt", "nianzhi.txt", "yuezhi.txt", "rigan.txt",
                                                 "rizhi.txt",   "rizhu.txt",   "rizhus.txt"};
  return names;
}

std::vector<std::string> CheckContentStore() {
  std::vector<std::string> problems;
  for (ContentFile f : {ContentFile::Dream, ContentFile::MokFile, ContentFile::MokBirth, ContentFile::Tgcode}) {
    const std::string file = ContentFileName(f);
    auto it = schema().find(file);
    checkDatabase(file, it == schema().end() ? std::vector<SchemaTable>{} : it->second, problems);
  }
  for (const std::string& name : RuleFileNames()) checkRuleFile(name, problems);
  return problems;
}

std::vector<std::string> QuickCheckContentStore() {
  std::vector<std::string> problems;
  for (ContentFile f : {ContentFile::Dream, ContentFile::MokFile, ContentFile::MokBirth, ContentFile::Tgcode}) {
    const std::string file = ContentFileName(f);
    if (carriesFingerprint(file)) continue;
    auto it = schema().find(file);
    checkDatabase(file, it == schema().end() ? std::vector<SchemaTable>{} : it->second, problems);
  }
  for (const std::string& name : RuleFileNames()) checkRuleFile(name, problems);
  return problems;
}

std::int32_t StoreSchemaFingerprint(const std::string& file, std::uint32_t schemaCookie) {
  // FNV-1a over the file's tables and columns as the program expects them,
  // then the schema counter.
  std::uint32_t h = 2166136261u;
  auto mix = [&h](std::string_view bytes) {
    for (unsigned char c : bytes) {
      h ^= c;
      h *= 16777619u;
    }
  };
  mix(file);
  auto it = schema().find(file);
  if (it != schema().end())
    for (const SchemaTable& t : it->second) {
      mix("\n");
      mix(t.name);
      for (const SchemaColumn& c : t.columns) {
        mix(",");
        mix(c.name);
      }
    }
  for (int shift = 24; shift >= 0; shift -= 8) {
    h ^= (schemaCookie >> shift) & 0xFFu;
    h *= 16777619u;
  }
  // Never 0, the user version of a file nobody stamped.
  if (h == 0) h = 1;
  return static_cast<std::int32_t>(h);
}

std::vector<std::string> CheckContentStoreDeeply() {
  std::vector<std::string> problems;
  for (ContentFile f : {ContentFile::Dream, ContentFile::MokFile, ContentFile::MokBirth, ContentFile::Tgcode}) {
    const std::string file = ContentFileName(f);
    auto it = schema().find(file);
    const std::vector<SchemaTable> none;
    const std::vector<SchemaTable>& tables = it == schema().end() ? none : it->second;
    const std::size_t before = problems.size();
    checkDatabase(file, tables, problems);
    if (problems.size() == before) deepCheckDatabase(file, tables, problems);
  }
  const bool complete = completeMarkOf(ContentFileName(ContentFile::Tgcode)) == kCompleteStoreId;
  for (const std::string& name : RuleFileNames()) {
    const std::size_t before = problems.size();
    checkRuleFile(name, problems);
    if (problems.size() == before) deepCheckRuleFile(name, complete, problems);
  }
  return problems;
}

bool IsShenshaRuleLine(std::string_view line) {
  // The star's name fills the first five characters; the items follow,
  // separated by commas, each "KEYS:VALUES".
  const std::string field = Utf8Truncate(line, 5);
  const std::string name = Trim(field);
  if (name.empty() || name.find(':') != std::string::npos || name.find(',') != std::string::npos) return false;
  std::string_view rest = line.substr(field.size());
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    const std::string_view item = rest.substr(0, comma);
    const std::size_t colon = item.find(':');
    if (colon != std::string_view::npos && !Trim(item.substr(0, colon)).empty() &&
        !Trim(item.substr(colon + 1)).empty())
      return true;
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return false;
}

std::vector<std::string> CheckTableContents(sqlite3* db, std::string_view file, std::string_view table) {
  std::vector<std::string> problems;
  auto it = schema().find(std::string(file));
  if (it == schema().end()) return problems;
  for (const SchemaTable& t : it->second)
    if (strcasecmp(t.name.c_str(), std::string(table).c_str()) == 0)
      checkTableContents(db, std::string(file), t, true, problems);
  return problems;
}

int DeclaredMinRows(std::string_view file, std::string_view table) {
  auto it = schema().find(std::string(file));
  if (it == schema().end()) return 0;
  for (const SchemaTable& t : it->second)
    if (strcasecmp(t.name.c_str(), std::string(table).c_str()) == 0) return t.rows >= 0 ? t.rows : t.minRows;
  return 0;
}

void NoteStoreDamage(const std::string& what) {
  auto& log = damageLog();
  if (std::find(log.begin(), log.end(), what) == log.end()) log.push_back(what);
}

std::vector<std::string> TakeStoreDamage() {
  std::vector<std::string> out;
  out.swap(damageLog());
  return out;
}

std::string StoreDamageText(const std::vector<std::string>& damage) {
  std::string list;
  for (const std::string& d : damage) list += (list.empty() ? "" : "；") + d;
  return "内容库已损坏：" + list + "，本次结果不完整。请重新安装。";
}

std::string StoreProblemText(const std::vector<std::string>& problems) {
  std::string list;
  for (const std::string& p : problems) list += (list.empty() ? "" : "；") + p;
  return "内容库文件缺失或损坏：" + list + "，部分测算结果将不完整。请重新安装。";
}

}  // namespace hm
