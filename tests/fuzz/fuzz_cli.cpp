// hengmu-cli's argument handling, run in-process on the content store built
// beside the fuzz targets (HENGMU_FUZZ_STORE overrides it). The input is the
// argument list, separated by NUL bytes. Whatever the arguments, RunCli
// returns 0, 1 or 2 (any exception it does not document escapes and stops
// the fuzzer), stdout and stderr are valid UTF-8, status 2 comes with a
// notice, and an argument that is not UTF-8 is refused before anything is
// printed.
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/cli.h"
#include "base/dates.h"
#include "base/text.h"
#include "fuzz_support.h"

namespace {

using namespace hm;

constexpr std::size_t kMaxInput = 512;
constexpr std::size_t kMaxArgs = 12;

std::string storeDir() {
  const char* dir = std::getenv("HENGMU_FUZZ_STORE");
  return dir && *dir ? dir : HENGMU_BIN_DIR;
}

std::string describe(const std::vector<std::string>& argv) {
  std::string d;
  for (const auto& a : argv) d += "[" + a + "] ";
  return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return -1;
  static const std::string store = storeDir();
  std::vector<std::string> argv = {"hengmu-cli", "--data-dir", store};
  const std::size_t fixed = argv.size();
  const std::string_view text = hm::fuzz::AsText(data, size);
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\0', start);
    if (end == std::string_view::npos) end = text.size();
    argv.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  if (argv.size() - fixed > kMaxArgs) return -1;
  bool anyInvalid = false, help = false;
  for (std::size_t k = fixed; k < argv.size(); ++k) {
    // The store stays the built one.
    if (argv[k].rfind("--data-dir", 0) == 0) return -1;
    anyInvalid = anyInvalid || !IsValidUtf8(argv[k]);
    // --help and --version answer at once, before the arguments after them
    // are looked at; what they print is plain text either way.
    help = help || argv[k] == "--help" || argv[k] == "-h" || argv[k] == "--version";
  }

  std::ostringstream out, err;
  const int status = RunCli(argv, out, err);
  UnpinClock();

  const std::string d = describe(argv);
  FUZZ_CHECK(status == 0 || status == 1 || status == 2, d + " status " + std::to_string(status));
  FUZZ_CHECK(IsValidUtf8(out.str()), d + "\nstdout " + hm::fuzz::Hex(out.str()));
  FUZZ_CHECK(IsValidUtf8(err.str()), d + "\nstderr " + hm::fuzz::Hex(err.str()));
  if (status == 2)
    FUZZ_CHECK(err.str().rfind("提示：", 0) == 0 || err.str().find("\n提示：") != std::string::npos,
               d + "\nstderr " + err.str());
  if (anyInvalid && !help) FUZZ_CHECK(status == 1 && out.str().empty(), d + "\nstdout " + out.str());
  return 0;
}
