#include "app/cli/cli.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <set>

#include "base/content.h"
#include "base/dates.h"
#include "base/errors.h"
#include "base/install_dirs.h"
#include "base/store_check.h"
#include "base/text.h"
#include "hengmu_version.h"

namespace hm {

namespace {

const std::set<std::string>& valueOptions() {
  static const std::set<std::string> names = {"data-dir", "today", "surname", "given", "sex", "blood",
                                              "calendar", "year",  "month",   "day",   "hour"};
  return names;
}

std::string executableDir() {
  char buf[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  std::string p(buf, static_cast<std::size_t>(n));
  auto slash = p.rfind('/');
  return slash == std::string::npos ? "." : p.substr(0, slash);
}

void printUsage(std::ostream& os) {
  os << "用法: hengmu-cli [--data-dir DIR] [--today YYYY-MM-DD] [登记选项] 命令 [参数...]\n";
  os << "      hengmu-cli --help | --version\n";
  os << "登记选项: --surname 姓 --given 名 --sex 男|女 --blood A型 --calendar 生日公历|生日农历\n"
        "          --year 1980 --month 1 --day 1 --hour \"子 0\"\n";
  os << "命令:\n";
  constexpr std::size_t kUsageWidth = 24;
  for (const auto& [name, verb] : Commands().Verbs()) {
    std::string usage = verb.Usage();
    if (usage.size() < kUsageWidth) usage.resize(kUsageWidth, ' ');
    os << "  " << usage << " " << verb.summary << "\n";
  }
}

// Takes the verb's flags out of its arguments, checks their number and cuts
// each to the length its field allows.
void prepareArgs(const CliVerb& verb, CliContext& ctx) {
  std::vector<std::string> args;
  for (std::size_t k = 0; k < ctx.args.size(); ++k) {
    std::string& a = ctx.args[k];
    if (std::find(verb.flags.begin(), verb.flags.end(), a) != verb.flags.end()) {
      ctx.flags.push_back(std::move(a));
      continue;
    }
    // The verb's own options with a value: "--animal 狗" or "--animal=狗".
    const auto option = std::find_if(verb.options.begin(), verb.options.end(), [&](const CliVerbOption& o) {
      return a == o.name || a.rfind(o.name + "=", 0) == 0;
    });
    if (option == verb.options.end()) {
      args.push_back(std::move(a));
      continue;
    }
    const std::string name = option->name.substr(2);
    if (a.size() > option->name.size()) {
      ctx.options[name] = a.substr(option->name.size() + 1);
    } else {
      if (k + 1 >= ctx.args.size()) throw CliUsageError("选项 " + option->name + " 缺少取值");
      ctx.options[name] = ctx.args[++k];
    }
  }
  if (args.size() < verb.MinArgs() || args.size() > verb.MaxArgs()) throw CliUsageError("用法: " + verb.Usage());
  if (verb.oneOfFlags && std::set<std::string>(ctx.flags.begin(), ctx.flags.end()).size() != 1)
    throw CliUsageError("用法: " + verb.Usage());
  for (std::size_t k = 0; k < args.size() && !verb.args.empty(); ++k) {
    const CliArg& field = verb.args[std::min(k, verb.args.size() - 1)];
    if (field.maxBytes) args[k] = GbkTruncate(args[k], field.maxBytes);
  }
  ctx.args = std::move(args);
}

// Names the first argument that is not valid UTF-8 by its place and, when the
// verb has one for it, its name in the usage line.
void checkArgsAreUtf8(const CliVerb& verb, const std::vector<std::string>& args) {
  for (std::size_t k = 0; k < args.size(); ++k) {
    if (IsValidUtf8(args[k])) continue;
    std::string which = "第 " + std::to_string(k + 1) + " 个参数";
    if (k < verb.args.size() || (!verb.args.empty() && verb.args.back().repeats))
      which += " " + verb.args[std::min(k, verb.args.size() - 1)].name + " ";
    throw CliUsageError(verb.name + " 的" + which + "不是有效的 UTF-8 文本");
  }
}

}  // namespace

namespace {

// The front end proper; `warned` tells whether the store's quick check
// already put its warning on stderr.
int runCli(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err, bool& warned) {
  CliContext ctx{out, err, {}, {}, {}};
  std::size_t i = 1;
  try {
    for (; i < argv.size(); ++i) {
      const std::string& a = argv[i];
      if (a == "--help" || a == "-h") {
        printUsage(out);
        return 0;
      }
      if (a == "--version") {
        out << "hengmu-cli " << HENGMU_VERSION << "\n";
        return 0;
      }
      if (a.rfind("--", 0) != 0) break;
      std::string name = a.substr(2);
      std::string value;
      auto eq = name.find('=');
      if (eq != std::string::npos) {
        value = name.substr(eq + 1);
        name = name.substr(0, eq);
      }
      // Checked first, as every message below names the option.
      if (!IsValidUtf8(name)) throw CliUsageError("选项名不是有效的 UTF-8 文本");
      if (eq == std::string::npos) {
        if (i + 1 >= argv.size()) throw CliUsageError("选项 --" + name + " 缺少取值");
        value = argv[++i];
      }
      if (!valueOptions().count(name)) throw CliUsageError("未知选项: --" + name);
      if (!IsValidUtf8(value)) throw CliUsageError("选项 --" + name + " 的取值不是有效的 UTF-8 文本");
      ctx.options[name] = value;
    }
    if (i >= argv.size()) {
      printUsage(err);
      return 1;
    }
    std::string verb = argv[i];
    // Text that is not UTF-8 would reach the output as it is: refused before
    // anything runs.
    if (!IsValidUtf8(verb)) throw CliUsageError("命令名不是有效的 UTF-8 文本");
    ctx.args.assign(argv.begin() + static_cast<long>(i) + 1, argv.end());
    if (const CliVerb* v = Commands().FindVerb(verb)) checkArgsAreUtf8(*v, ctx.args);

    // Installed, the store lies in ../share/hengmu; in a build folder, beside
    // the program.
    std::string dir = ctx.HasOption("data-dir") ? ctx.Option("data-dir") : FindContentDir(executableDir());
    struct stat st {};
    if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) throw CliUsageError("数据目录不存在: " + dir);
    SetContentDir(dir);

    if (ctx.HasOption("today")) {
      auto d = TryParseDate(ctx.Option("today"));
      if (!d) throw CliUsageError("--today 需要 YYYY-MM-DD 形式的日期: " + ctx.Option("today"));
      PinClock(DateTime{*d, 0, 0, 0, 0});
    }

    const CliVerb* found = Commands().FindVerb(verb);
    if (!found) throw CliUsageError("未知命令: " + verb);
    prepareArgs(*found, ctx);
    // A damaged store is worth one line; the readings then do what they can.
    // The quick check costs next to nothing on a sound store.
    if (found->usesStore) {
      const std::vector<std::string> problems = QuickCheckContentStore();
      if (!problems.empty()) {
        err << "警告：" << StoreProblemText(problems) << "\n";
        warned = true;
      }
    }
    return found->run(ctx);
  } catch (const Notice& n) {
    err << "提示：" << n.what() << "\n";
    return 2;
  } catch (const ConversionError& e) {
    err << e.what() << "\n";
    return 1;
  } catch (const StoreError& e) {
    err << e.what() << "\n";
    return 1;
  } catch (const CliUsageError& e) {
    err << e.what() << "\n";
    return 1;
  } catch (const SilentAbort&) {
    // A reading that ends early keeps what it printed.
    return 0;
  }
}

}  // namespace

int RunCli(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
  TakeStoreDamage();
  bool warned = false;
  const int status = runCli(argv, out, err, warned);
  // Damage the reading met on its way (an emptied table, an unreadable page)
  // is said after what it printed, so a short report is never taken for a
  // whole one. One warning per run: the quick check's covers the rest.
  const std::vector<std::string> damage = TakeStoreDamage();
  if (!damage.empty() && !warned) err << "警告：" << StoreDamageText(damage) << "\n";
  return status;
}

}  // namespace hm
