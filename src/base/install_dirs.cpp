#include "base/install_dirs.h"

#include <filesystem>
#include <system_error>

namespace hm {

std::string FindSharedDir(const std::string& exeDir, const std::string& marker) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::exists(fs::path(exeDir) / marker, ec)) return exeDir;
  const fs::path shared = fs::path(exeDir) / ".." / "share" / "hengmu";
  if (fs::exists(shared / marker, ec)) return shared.lexically_normal().string();
  return exeDir;
}

std::string FindContentDir(const std::string& exeDir) {
  return FindSharedDir(exeDir, "dream.dll");
}

}  // namespace hm
