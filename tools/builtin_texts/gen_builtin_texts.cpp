// Turns one text table of data/builtin/ into the C++ definition that the
// program compiles, after the checks the content builder makes on the store:
// every text GBK-encodable, keys unique and complete, no empty reading where
// one is expected, no reading repeated under two keys. A failed check names
// file, line and column and writes nothing.
//
//   hengmu-builtin-texts --in data/builtin/NAME.tsv --out DIR/NAME.cpp
//
// The table says in its `#@` lines what to generate (data/README.md):
//
//   #@ symbol  hm::texts::kCalendarDay       the array the header declares
//   #@ header  bazi/personality_texts.h      the header that declares it
//   #@ layout  indexed                       or: rows hm::texts::AnimalEntry
//   #@ key     month=1..12 day=1..31         key columns and their values
//   #@ absent  2-30 2-31                     keys the table does not have
//   #@ empty   1-31                          keys without a reading, on purpose
//   #@ prose   text                          reading columns
//
// This tool is built before hengmu_core, which compiles its output, so it
// uses nothing of the program: GBK goes through glibc's iconv directly, with
// the same converter name as base/text.cpp.
#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A failed check, placed at a line and (1-based, in characters) column.
struct Failure {
  int line = 0;
  int column = 1;
  std::string message;
};

// ---------------------------------------------------------------- text ----

// Length of the UTF-8 sequence starting at s[i], or 0 when it is not valid.
std::size_t utf8SequenceLength(std::string_view s, std::size_t i) {
  const auto b = static_cast<unsigned char>(s[i]);
  std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  if (n == 2 && b < 0xC2) return 0;  // overlong
  return n;
}

// Column (1-based, in characters) of byte offset `offset` of a line.
int characterColumn(std::string_view line, std::size_t offset) {
  int column = 1;
  for (std::size_t i = 0; i < offset && i < line.size();) {
    std::size_t n = utf8SequenceLength(line, i);
    i += n == 0 ? 1 : n;
    ++column;
  }
  return column;
}

class GbkEncoder {
 public:
  GbkEncoder() : cd_(iconv_open("GBK", "UTF-8")) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) throw Failure{0, 1, "iconv 不支持 GBK"};
  }
  ~GbkEncoder() { iconv_close(cd_); }
  GbkEncoder(const GbkEncoder&) = delete;
  GbkEncoder& operator=(const GbkEncoder&) = delete;

  bool Encodes(std::string_view character) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string in(character);
    char out[16];
    char* inp = in.data();
    char* outp = out;
    std::size_t inleft = in.size(), outleft = sizeof out;
    return iconv(cd_, &inp, &inleft, &outp, &outleft) != static_cast<std::size_t>(-1) && inleft == 0;
  }

 private:
  iconv_t cd_;
};

// Offset of the first character of `text` that is not UTF-8 (notUtf8 set)
// or, when a GBK encoder is given, that GBK cannot encode.
std::optional<std::size_t> firstBadCharacter(std::string_view text, GbkEncoder* gbk, bool& notUtf8) {
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = utf8SequenceLength(text, i);
    notUtf8 = n == 0;
    if (n == 0 || (gbk && !gbk->Encodes(text.substr(i, n)))) return i;
    i += n;
  }
  return std::nullopt;
}

std::vector<std::string> splitOn(std::string_view s, char sep) {
  std::vector<std::string> out(1);
  for (char c : s) {
    if (c == sep)
      out.emplace_back();
    else
      out.back().push_back(c);
  }
  return out;
}

std::vector<std::string> words(std::string_view s) {
  std::istringstream is{std::string(s)};
  std::vector<std::string> w;
  for (std::string x; is >> x;) w.push_back(x);
  return w;
}

bool isIdentifier(std::string_view s) {
  if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

bool isQualifiedName(std::string_view s) {
  if (s.starts_with("::")) s.remove_prefix(2);
  std::size_t start = 0;
  for (;;) {
    std::size_t sep = s.find("::", start);
    if (!isIdentifier(s.substr(start, sep == std::string_view::npos ? sep : sep - start))) return false;
    if (sep == std::string_view::npos) return true;
    start = sep + 2;
  }
}

// A decimal integer without sign, blanks or leading zeros.
std::optional<int> canonicalInt(std::string_view s) {
  if (s.empty() || s.size() > 6 || (s.size() > 1 && s[0] == '0')) return std::nullopt;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

// ---------------------------------------------------------- the table ----

struct KeyColumn {
  std::string name;
  bool isInt = false;  // values lo..hi
  int lo = 0, hi = -1;
  std::vector<std::string> values;  // the listed values of a text key; empty = any
};

struct Declaration {
  std::string symbol, header, layout, rowType;
  std::vector<KeyColumn> keys;
  std::vector<std::string> prose;
  std::map<std::string, int> absent, empty;  // key text -> line of the declaration
  std::map<std::string, int> lineOf;         // directive -> its line
};

struct Row {
  int line = 0;
  std::vector<std::string> values;  // unescaped, in header order
  std::vector<int> columns;         // column of each raw field
  std::string key;                  // key values joined with "-"
};

struct Table {
  std::string path;
  Declaration declaration;
  std::vector<std::string> header;
  int headerLine = 0;
  std::vector<Row> rows;

  int ColumnIndex(std::string_view name) const {
    auto it = std::find(header.begin(), header.end(), name);
    return it == header.end() ? -1 : static_cast<int>(it - header.begin());
  }
  const KeyColumn* Key(std::string_view name) const {
    for (const auto& k : declaration.keys)
      if (k.name == name) return &k;
    return nullptr;
  }
};

std::string unescape(const std::string& raw, int line, int column) {
  std::string out;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '\\') {
      out.push_back(raw[i]);
      continue;
    }
    int at = column + characterColumn(raw, i) - 1;
    if (i + 1 >= raw.size()) throw Failure{line, at, "值末尾多余的反斜杠"};
    char c = raw[++i];
    if (c == 'n')
      out.push_back('\n');
    else if (c == 't')
      out.push_back('\t');
    else if (c == '\\')
      out.push_back('\\');
    else
      throw Failure{line, at, "未知转义 \\" + std::string(1, c)};
  }
  return out;
}

void readDirective(Declaration& declaration, const std::string& line, int n) {
  auto w = words(std::string_view(line).substr(2));
  if (w.empty()) throw Failure{n, 1, "空的 #@ 行"};
  const std::string name = w[0];
  if (declaration.lineOf.count(name) && name != "absent" && name != "empty")
    throw Failure{n, 1, "#@ " + name + " 重复 (第 " + std::to_string(declaration.lineOf[name]) + " 行已有)"};
  declaration.lineOf[name] = n;
  const std::vector<std::string> args(w.begin() + 1, w.end());
  auto one = [&]() -> std::string {
    if (args.size() != 1) throw Failure{n, 1, "#@ " + name + " 应有一个值"};
    return args[0];
  };
  if (name == "symbol") {
    declaration.symbol = one();
    if (!isQualifiedName(declaration.symbol)) throw Failure{n, 1, "#@ symbol 不是 C++ 名字: " + declaration.symbol};
  } else if (name == "header") {
    declaration.header = one();
  } else if (name == "layout") {
    if (args.size() == 1 && args[0] == "indexed") {
      declaration.layout = "indexed";
    } else if (args.size() == 2 && args[0] == "rows" && isQualifiedName(args[1])) {
      declaration.layout = "rows";
      declaration.rowType = args[1];
    } else {
      throw Failure{n, 1, "#@ layout 应为 indexed 或 rows 类型名"};
    }
  } else if (name == "key") {
    if (args.empty()) throw Failure{n, 1, "#@ key 缺少列"};
    for (const auto& a : args) {
      KeyColumn k;
      auto eq = a.find('=');
      k.name = a.substr(0, eq);
      if (eq != std::string::npos) {
        std::string domain = a.substr(eq + 1);
        auto dots = domain.find("..");
        if (dots != std::string::npos) {
          auto lo = canonicalInt(domain.substr(0, dots)), hi = canonicalInt(domain.substr(dots + 2));
          if (!lo || !hi || *lo > *hi) throw Failure{n, 1, "#@ key 的范围应为 LO..HI (非负整数): " + a};
          k.isInt = true;
          k.lo = *lo;
          k.hi = *hi;
        } else {
          k.values = splitOn(domain, ',');
          std::set<std::string> seen;
          for (const auto& v : k.values)
            if (v.empty() || !seen.insert(v).second) throw Failure{n, 1, "#@ key 的取值为空或重复: " + a};
        }
      }
      declaration.keys.push_back(k);
    }
  } else if (name == "absent" || name == "empty") {
    auto& set = name == "absent" ? declaration.absent : declaration.empty;
    for (const auto& a : args)
      if (!set.emplace(a, n).second) throw Failure{n, 1, "#@ " + name + " 中的键重复: " + a};
  } else if (name == "prose") {
    declaration.prose = splitOn(one(), ',');
  } else {
    throw Failure{n, 1, "未知的 #@ " + name};
  }
}

void checkDeclaration(const Table& t) {
  const Declaration& s = t.declaration;
  for (const char* need : {"symbol", "header", "layout", "key", "prose"})
    if (!s.lineOf.count(need)) throw Failure{t.headerLine, 1, std::string("表头注释缺少 #@ ") + need};
  std::set<std::string> keyNames;
  for (const auto& k : s.keys) {
    if (t.ColumnIndex(k.name) < 0) throw Failure{s.lineOf.at("key"), 1, "#@ key 的列 " + k.name + " 不在列名行中"};
    if (!keyNames.insert(k.name).second) throw Failure{s.lineOf.at("key"), 1, "#@ key 的列 " + k.name + " 重复"};
  }
  for (const auto& p : s.prose) {
    if (t.ColumnIndex(p) < 0) throw Failure{s.lineOf.at("prose"), 1, "#@ prose 的列 " + p + " 不在列名行中"};
    if (keyNames.count(p)) throw Failure{s.lineOf.at("prose"), 1, "#@ prose 的列 " + p + " 是键"};
  }
  if (s.layout == "indexed") {
    for (const auto& k : s.keys)
      if (!k.isInt) throw Failure{s.lineOf.at("key"), 1, "indexed 表的键 " + k.name + " 应为整数范围 LO..HI"};
    if (t.header.size() != s.keys.size() + 1) throw Failure{t.headerLine, 1, "indexed 表除键之外应恰有一列"};
    long slots = 1;
    for (const auto& k : s.keys) slots *= k.hi + 1;
    if (slots > 100000) throw Failure{s.lineOf.at("key"), 1, "indexed 表太大"};
  } else {
    for (const auto& c : t.header)
      if (!isIdentifier(c)) throw Failure{t.headerLine, 1, "rows 表的列名应为 C++ 成员名: " + c};
  }
}

// Every key of the declared values, as "a-b" texts; nullopt when a key column
// takes any value.
std::optional<std::vector<std::string>> allKeys(const Declaration& s) {
  std::vector<std::string> keys{""};
  for (std::size_t i = 0; i < s.keys.size(); ++i) {
    const auto& k = s.keys[i];
    std::vector<std::string> values = k.values;
    if (k.isInt)
      for (int v = k.lo; v <= k.hi; ++v) values.push_back(std::to_string(v));
    if (values.empty()) return std::nullopt;
    std::vector<std::string> next;
    for (const auto& prefix : keys)
      for (const auto& v : values) next.push_back(i == 0 ? v : prefix + "-" + v);
    keys = next;
  }
  return keys;
}

Table readTable(const std::string& path) {
  Table t;
  t.path = path;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Failure{0, 1, "无法读取"};
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string text = ss.str();
  GbkEncoder gbk;
  auto lines = splitOn(text, '\n');
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int n = static_cast<int>(i + 1);
    std::string line = lines[i];
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Comments need only be UTF-8; everything the program gets must be GBK.
    const bool comment = line.starts_with("#") && !line.starts_with("#@");
    bool notUtf8 = false;
    if (auto bad = firstBadCharacter(line, comment ? nullptr : &gbk, notUtf8)) {
      int column = characterColumn(line, *bad);
      if (notUtf8) throw Failure{n, column, "不是有效的 UTF-8"};
      std::string ch = line.substr(*bad, utf8SequenceLength(line, *bad));
      auto field = std::count(line.begin(), line.begin() + static_cast<long>(*bad), '\t');
      std::string where =
          line.starts_with("#") || t.header.empty() || static_cast<std::size_t>(field) >= t.header.size()
              ? ""
              : "列 " + t.header[static_cast<std::size_t>(field)] + ": ";
      throw Failure{n, column, where + "含有 GBK 无法表示的字符 “" + ch + "”"};
    }
    if (line.starts_with("#@")) {
      if (!t.header.empty()) throw Failure{n, 1, "#@ 行应在列名行之前"};
      readDirective(t.declaration, line, n);
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    auto fields = splitOn(line, '\t');
    if (t.header.empty()) {
      t.header = fields;
      t.headerLine = n;
      std::set<std::string> seen;
      for (const auto& f : fields)
        if (f.empty() || !seen.insert(f).second) throw Failure{n, 1, "列名为空或重复: " + f};
      checkDeclaration(t);
      continue;
    }
    Row row;
    row.line = n;
    std::size_t offset = 0;
    for (const auto& f : fields) {
      row.columns.push_back(characterColumn(line, offset));
      offset += f.size() + 1;
    }
    if (fields.size() != t.header.size())
      throw Failure{n, 1, "应有 " + std::to_string(t.header.size()) + " 个值, 实有 " + std::to_string(fields.size())};
    for (std::size_t c = 0; c < fields.size(); ++c) row.values.push_back(unescape(fields[c], n, row.columns[c]));
    for (std::size_t k = 0; k < t.declaration.keys.size(); ++k) {
      const KeyColumn& key = t.declaration.keys[k];
      const auto c = static_cast<std::size_t>(t.ColumnIndex(key.name));
      const std::string& v = row.values[c];
      if (key.isInt) {
        auto iv = canonicalInt(v);
        if (!iv || *iv < key.lo || *iv > key.hi)
          throw Failure{
              n, row.columns[c],
              "键 " + key.name + " 应为 " + std::to_string(key.lo) + ".." + std::to_string(key.hi) + ": " + v};
      } else if (!key.values.empty() && std::find(key.values.begin(), key.values.end(), v) == key.values.end()) {
        throw Failure{n, row.columns[c], "键 " + key.name + " 不在 #@ key 所列的值中: " + v};
      } else if (v.empty()) {
        throw Failure{n, row.columns[c], "键 " + key.name + " 为空"};
      }
      row.key += (k == 0 ? "" : "-") + v;
    }
    t.rows.push_back(std::move(row));
  }
  if (t.header.empty()) throw Failure{static_cast<int>(lines.size()), 1, "缺少列名行"};
  return t;
}

void checkRows(const Table& t) {
  const Declaration& s = t.declaration;
  auto keys = allKeys(s);
  if (keys) {
    std::set<std::string> known(keys->begin(), keys->end());
    for (const auto* declared : {&s.absent, &s.empty})
      for (const auto& [key, line] : *declared)
        if (!known.count(key)) throw Failure{line, 1, "键 " + key + " 不在 #@ key 的范围内"};
  }
  for (const auto& [key, line] : s.empty)
    if (s.absent.count(key)) throw Failure{line, 1, "键 " + key + " 既在 #@ absent 又在 #@ empty"};

  std::map<std::string, const Row*> byKey;
  std::map<std::string, const Row*> byText;
  for (const auto& row : t.rows) {
    if (auto [it, fresh] = byKey.emplace(row.key, &row); !fresh)
      throw Failure{row.line, 1, "键 " + row.key + " 重复 (第 " + std::to_string(it->second->line) + " 行已有)"};
    if (auto it = s.absent.find(row.key); it != s.absent.end())
      throw Failure{row.line, 1,
                    "键 " + row.key + " 在 #@ absent (第 " + std::to_string(it->second) + " 行) 中, 不应有行"};
    const bool mayBeEmpty = s.empty.count(row.key) > 0;
    for (const auto& p : s.prose) {
      const auto c = static_cast<std::size_t>(t.ColumnIndex(p));
      const std::string& v = row.values[c];
      if (v.empty() && !mayBeEmpty)
        throw Failure{row.line, row.columns[c],
                      "列 " + p + ": 键 " + row.key + " 的文字为空 (有意留空的键列在 #@ empty 中)"};
      if (!v.empty() && mayBeEmpty)
        throw Failure{row.line, row.columns[c],
                      "列 " + p + ": 键 " + row.key + " 列在 #@ empty (第 " + std::to_string(s.empty.at(row.key)) +
                          " 行) 中, 却有文字"};
      if (v.empty()) continue;
      if (auto [it, fresh] = byText.emplace(v, &row); !fresh)
        throw Failure{row.line, row.columns[c],
                      "列 " + p + ": 键 " + row.key + " 的文字与第 " + std::to_string(it->second->line) + " 行 (键 " +
                          it->second->key + ") 的相同"};
    }
  }
  if (keys)
    for (const auto& key : *keys)
      if (!byKey.count(key) && !s.absent.count(key))
        throw Failure{s.lineOf.at("key"), 1,
                      "缺少键 " + key + " 的行 (该键不存在时列入 #@ absent, 有意不写文字时列入 #@ empty)"};
}

// ------------------------------------------------------------- output ----

std::string literal(std::string_view s) {
  std::string out = "\"";
  for (char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\' || ch == '?') {
      out += '\\';
      out += ch;
    } else if (ch == '\n') {
      out += "\\n";
    } else if (ch == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

// A text for a `//` comment: one line, no trailing backslash.
std::string commentText(std::string s) {
  for (char& c : s)
    if (c == '\n' || c == '\r' || c == '\\') c = ' ';
  return s;
}

void writeIndexed(std::ostream& os, const Table& t, const std::string& name) {
  const Declaration& s = t.declaration;
  // checkDeclaration: the one column besides the keys, named in #@ prose.
  const auto textColumn = static_cast<std::size_t>(t.ColumnIndex(s.prose[0]));
  std::map<std::vector<int>, const Row*> byIndex;
  for (const auto& row : t.rows) {
    std::vector<int> index;
    for (const auto& k : s.keys)
      index.push_back(*canonicalInt(row.values[static_cast<std::size_t>(t.ColumnIndex(k.name))]));
    byIndex[index] = &row;
  }
  std::string extents;
  for (const auto& k : s.keys) extents += "[" + std::to_string(k.hi + 1) + "]";
  os << "constinit const std::string_view " << name << extents << " = {\n";
  std::vector<int> index;
  auto emit = [&](auto&& self, std::size_t depth) -> void {
    const std::string indent(4 * (depth + 1), ' ');
    for (int i = 0; i <= s.keys[depth].hi; ++i) {
      index.push_back(i);
      if (depth + 1 < s.keys.size()) {
        os << indent << "{\n";
        self(self, depth + 1);
        os << indent << "},\n";
      } else {
        auto it = byIndex.find(index);
        std::string key;
        for (std::size_t k = 0; k < index.size(); ++k) key += (k ? "-" : "") + std::to_string(index[k]);
        os << indent << (it == byIndex.end() ? std::string("\"\"") : literal(it->second->values[textColumn]))
           << ",  // " << key;
        if (it != byIndex.end()) os << ", line " << it->second->line;
        os << "\n";
      }
      index.pop_back();
    }
  };
  emit(emit, 0);
  os << "};\n";
}

void writeRows(std::ostream& os, const Table& t, const std::string& name) {
  os << "constinit const " << (t.declaration.rowType.starts_with("::") ? "" : "::") << t.declaration.rowType << " "
     << name << "[" << t.rows.size() << "] = {\n";
  for (const auto& row : t.rows) {
    os << "    {";
    for (std::size_t c = 0; c < t.header.size(); ++c) {
      const KeyColumn* key = t.Key(t.header[c]);
      os << (c ? ", " : "") << "." << t.header[c] << " = "
         << (key && key->isInt ? row.values[c] : literal(row.values[c]));
    }
    os << "},  // line " << row.line << "\n";
  }
  os << "};\n";
}

std::string generate(const Table& t) {
  std::string ns, name = t.declaration.symbol;
  if (name.starts_with("::")) name = name.substr(2);
  if (auto sep = name.rfind("::"); sep != std::string::npos) {
    ns = name.substr(0, sep);
    name = name.substr(sep + 2);
  }
  std::ostringstream os;
  os << "// Generated by hengmu-builtin-texts from " << commentText(t.path) << ". Do not edit: change the table.\n"
     << "#include \"" << t.declaration.header << "\"\n\n#include <string_view>\n\n";
  if (!ns.empty()) os << "namespace " << ns << " {\n\n";
  if (t.declaration.layout == "indexed")
    writeIndexed(os, t, name);
  else
    writeRows(os, t, name);
  if (!ns.empty()) os << "\n}  // namespace " << ns << "\n";
  return os.str();
}

}  // namespace

int main(int argc, char** argv) {
  std::string in, out;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string_view a = argv[i];
    if (a == "--in")
      in = argv[i + 1];
    else if (a == "--out")
      out = argv[i + 1];
  }
  if (in.empty() || out.empty() || argc != 5) {
    std::cerr << "用法: hengmu-builtin-texts --in TABLE.tsv --out FILE.cpp\n";
    return 2;
  }
  try {
    Table t = readTable(in);
    checkRows(t);
    const std::string code = generate(t);
    const fs::path target(out), temp(out + ".tmp");
    if (target.has_parent_path()) fs::create_directories(target.parent_path());
    {
      std::ofstream os(temp, std::ios::binary | std::ios::trunc);
      os << code;
      if (!os.flush()) throw Failure{0, 1, "无法写入 " + temp.string()};
    }
    fs::rename(temp, target);
  } catch (const Failure& f) {
    std::cerr << in << ":" << f.line << ":" << f.column << ": 错误: " << f.message << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << in << ": 错误: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
