#include "base/store_check.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <set>
#include <sstream>
#include <string_view>

#include "base/content.h"

namespace hm {

extern const char* const kStoreSchemaText;

namespace {

struct CaseLess {
  bool operator()(const std::string& a, const std::string& b) const { return strcasecmp(a.c_str(), b.c_str()) < 0; }
};

struct SchemaTable {
  std::string name;
  std::vector<std::string> columns;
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
      while (std::getline(cols, col, ',')) t.columns.push_back(col.substr(0, col.find(':')));
      out[file].push_back(std::move(t));
    }
    return out;
  }();
  return s;
}

std::string storePath(const std::string& name) {
  std::string dir = ContentDir();
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir + name;
}

// Same escaping as the store's own connections.
std::string uriEscape(const std::string& path) {
  std::string out;
  for (unsigned char c : path) {
    if (c == '%' || c == '?' || c == '#' || c <= ' ') {
      static const char* kHex = "0123456789ABCDEF";
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return out;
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
  sqlite3* db = nullptr;
  const std::string uri = "file:" + uriEscape(path) + "?immutable=1";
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
    for (const std::string& c : t.columns)
      if (!it->second.count(c)) problems.push_back(file + " 表 " + t.name + " 缺少列 " + c);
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
  if (access(path.c_str(), R_OK) != 0) problems.push_back(shown + " 无法读取");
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
      for (const std::string& c : t.columns) {
        mix(",");
        mix(c);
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

std::string StoreProblemText(const std::vector<std::string>& problems) {
  std::string list;
  for (const std::string& p : problems) list += (list.empty() ? "" : "；") + p;
  return "内容库文件缺失或损坏：" + list + "，部分测算结果将不完整。请重新安装。";
}

}  // namespace hm
