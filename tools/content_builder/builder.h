// The content builder's view of the sources: tables parsed from data/.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace hm::builder {

struct Column {
  std::string name;
  std::string type;  // "text", "int" or "real"
};

struct TableDef {
  std::string file;  // "dream.dll", ...
  std::string name;
  std::vector<Column> columns;
  std::vector<std::string> key;  // columns that together must not repeat
  int rows = -1;                 // exact row count of the real store, -1 = any
  int minRows = -1;              // least row count of the real store, -1 = any
  bool required = false;         // the real store must have its data file
  std::vector<std::string> prose;
  std::vector<std::string> scrambled;
  // Columns whose texts repeat across many rows: each text is stored once
  // and the table is a view over the rows and the texts.
  std::vector<std::string> shared;
  // Columns whose source value names a file under the data folder; the
  // column holds that file's text.
  std::vector<std::string> files;
};

struct Table {
  TableDef def;
  std::string source;  // the .tsv it came from ("" when none)
  // Rows in column order of def.columns, values as plain text.
  std::vector<std::vector<std::string>> rows;
  // The line of the source each row came from (1-based), for messages.
  std::vector<int> lines;
  int ColumnIndex(const std::string& name) const;
};

// Tables by name ("chenggu", "81", ...).
using Tables = std::map<std::string, Table>;

// Checks that look across tables or rows (only for the real store): a verse
// for every bone weight, every character of the stroke table in one row.
// Each problem is one message; an empty list means the sources pass.
std::vector<std::string> CrossTableChecks(const Tables& tables);

// Checks every store makes, fixtures included, because a reading could not
// work without them: the picture gallery's pages of each item run 1 to its
// count without a gap, at most 15, under an item number the menus use.
std::vector<std::string> ShapeChecks(const Tables& tables);

}  // namespace hm::builder
