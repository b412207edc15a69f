// A private copy of a built fixture store with tables taken out of one of its
// files, for the readings' handling of a store that fails under them (the
// content builder always creates every table, so a fixture cannot lack one).
#pragma once

#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace hm::testing {

class BrokenStore {
 public:
  // Copies the four database files of `store` into a fresh temporary folder
  // and drops `tables` from `file` there.
  BrokenStore(const std::string& store, const std::string& file, const std::vector<std::string>& tables) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "hengmu_broken_store_XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    for (const char* name : {"dream.dll", "MokFile.dll", "MokBirth.dll", "Tgcode.dll"})
      fs::copy_file(fs::path(store) / name, fs::path(dir_) / name);
    sqlite3* db = nullptr;
    const std::string path = dir_ + "/" + file;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot open " + path);
    for (const std::string& t : tables) {
      // A table that stores its texts once is a view.
      const std::string table = "drop table \"" + t + "\"", view = "drop view \"" + t + "\"";
      if (sqlite3_exec(db, table.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK &&
          sqlite3_exec(db, view.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot drop " + t);
      }
    }
    sqlite3_close(db);
  }
  ~BrokenStore() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  BrokenStore(const BrokenStore&) = delete;
  BrokenStore& operator=(const BrokenStore&) = delete;

  const std::string& Dir() const { return dir_; }

 private:
  std::string dir_;
};

}  // namespace hm::testing
