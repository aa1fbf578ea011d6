// sorimath_search: runs Sorimath's SEARCH on the first N rows of a table, with
// the search and worker thread the program uses, and prints one line
//   rows=N hits=H tried=T seconds=S
// once 25 rows are listed or --max-tries trials were made.
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "hypercube/core/baselines.h"
#include "hypercube/core/generator.h"
#include "hypercube/core/search.h"
#include "hypercube/core/search_worker.h"
#include "hypercube/core/table_text.h"

namespace {

// Printed after every usage error, while help is the longer text that --help prints.
constexpr const char* usage = "usage: sorimath_search --table FILE --rows N [--seed S] [--max-tries T]\n";

constexpr const char* help =
    "Runs Sorimath's SEARCH for the next row below the first N rows (1 to 24) of a\n"
    "base-line table and prints one line once 25 rows are listed or T rows were tried:\n"
    "  rows=N hits=H tried=T seconds=S\n"
    "\n"
    "  --table FILE     one row a line, its five base lines separated by blanks,\n"
    "                   as typed into the table (for example: B1 A0 E7114 D106 C7)\n"
    "  --rows N         how many rows of FILE are in use (1 to 24)\n"
    "  --seed S         seed of the search's random draws (default 1, as the\n"
    "                   program's first search)\n"
    "  --max-tries T    stop after T tried rows (default: no limit)\n"
    "  --help, --version\n"
    "\n"
    "Exit status: 0 when 25 rows were listed, 1 when fewer were (the try limit was\n"
    "reached, or SEARCH does not start on these rows), 2 on a usage error.\n";

// Seed defaults to 1 and there is no try limit; an empty table and zero rows mean the option was
// not given, which parseOptions refuses.
struct Options {
  std::string table;
  int rows = 0;
  std::uint64_t seed = 1;
  long long maxTries = hypercube::SearchWorker::noTryLimit;
};

// from_chars must consume the whole text, so "12x" fails where ptr stops at x, a leading "+" or
// blank fails, and an out-of-range value fails through ec.
template <class Number>
bool parseNumber(std::string_view text, Number& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

int usageError(const std::string& why) {
  std::fprintf(stderr, "sorimath_search: %s\n%s", why.c_str(), usage);
  return 2;
}

// 0 to go on, otherwise the exit status.
int parseOptions(int argc, char** argv, Options& options) {
  bool haveTable = false;
  bool haveRows = false;
  // Options may repeat, and the last value given for each one wins.
  for (int i = 1; i < argc; ++i) {
    std::string name = argv[i];
    std::optional<std::string> value;
    // Only names starting with "--" may carry "=value": "--rows=5" splits into "--rows" and "5",
    // while "--rows 5" takes the next argument below.
    if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    if (name == "--help" || name == "--version") {
      std::fputs(name == "--help" ? help : "sorimath_search 1.0\n", stdout);
      // -1 tells main to stop with exit status 0.
      return -1;
    }
    if (name != "--table" && name != "--rows" && name != "--seed" && name != "--max-tries") {
      return usageError("unknown option " + name);
    }
    if (!value) {
      if (i + 1 == argc) return usageError(name + " needs a value");
      // The next argument is taken as the value even if it starts with "--", so "--table --rows"
      // names a file called --rows.
      value = argv[++i];
    }
    bool ok = true;
    if (name == "--table") {
      options.table = *value;
      // An empty file name counts as not given and is refused.
      haveTable = ok = !value->empty();
    } else if (name == "--rows") {
      ok = parseNumber(*value, options.rows) && options.rows >= 1 && options.rows <= 24;
      // haveRows is set even for a bad value, but a bad value returns from the loop before
      // haveRows is read.
      haveRows = true;
    } else if (name == "--seed") {
      ok = parseNumber(*value, options.seed);
    } else {
      // Zero and negative limits are refused, so the default noTryLimit comes only from leaving
      // the option out.
      ok = parseNumber(*value, options.maxTries) && options.maxTries > 0;
    }
    if (!ok) return usageError("bad value for " + name + ": \"" + *value + "\"");
  }
  if (!haveTable || !haveRows) return usageError("--table and --rows are needed");
  return 0;
}

// Why SEARCH does not start on these rows, or an empty text when it does.
std::string refusal(const hypercube::HypercubeState& state) {
  // Any warning is reported ahead of the incompatibility verdict, and either one stops SEARCH from
  // starting.
  if (state.warning != hypercube::Warning::none) return hypercube::warningText(state.warning);
  if (state.good == hypercube::Verdict::incompatible) {
    return std::string(hypercube::goodText(hypercube::Verdict::incompatible)) + ": base hypercubes 1-" +
           std::to_string(state.order) + " are not uniform";
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  // Help and version return -1 and exit with 0 after printing to stdout; usage errors exit with 2.
  if (const int status = parseOptions(argc, argv, options)) return status < 0 ? 0 : status;

  std::ifstream in(options.table);
  if (!in) {
    std::fprintf(stderr, "sorimath_search: cannot read %s\n", options.table.c_str());
    return 1;
  }
  hypercube::TableText table;
  if (!hypercube::readTableText(in, table)) {
    std::fprintf(stderr, "sorimath_search: %s: %s\n", options.table.c_str(), table.error.c_str());
    return 1;
  }
  // A table with more rows than asked for is cut to the first N, while fewer rows is an error.
  if (static_cast<int>(table.rows.size()) < options.rows) {
    std::fprintf(stderr, "sorimath_search: %s has %zu rows, fewer than %d\n", options.table.c_str(),
                 table.rows.size(), options.rows);
    return 1;
  }
  table.rows.resize(static_cast<std::size_t>(options.rows));

  // The generator is initialised once before any state is built from the rows.
  hypercube::generatorInitialize();
  hypercube::HypercubeState state;
  hypercube::enterRows(state, table.rows);
  hypercube::validate(state, 0);
  if (const std::string why = refusal(state); !why.empty()) {
    std::fprintf(stderr, "sorimath_search: SEARCH does not start: %s\n", why.c_str());
    return 1;
  }

  const auto start = std::chrono::steady_clock::now();
  hypercube::SearchWorker worker;
  worker.start(hypercube::rowSearch(state.baseLines, state.order, options.seed), options.maxTries);
  // Waits in one-second slices until the worker reports that it ended; the body is empty, so
  // nothing is printed meanwhile.
  while (!worker.waitUntilEnded(std::chrono::seconds(1))) {
  }
  // The time counts only the search, from just before the worker starts until it ends; reading and
  // checking the table are not included.
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  const std::size_t hits = worker.foundCount();
  std::printf("rows=%d hits=%zu tried=%lld seconds=%.3f\n", options.rows, hits, worker.tried(),
              seconds.count());
  // Exit status 0 only when the worker found 25 rows or more.
  return hits >= 25 ? 0 : 1;
}
