/*
 * Parses quelvarin_builds' options and runs the random builds. run reads the arguments left to
 * right: --help or -h and --version print and return at once, while --builds and --seed each take
 * the next argument as a number checked by parseNumber. Anything else goes to usageFailure. Only
 * after every argument has been accepted does run call runRandomBuilds and print one line of
 * figures, and the dead-end count picks the exit status.
 */
#include "tools/quelvarin_builds/command_line.h"

#include <charconv>
#include <cstdint>
#include <iomanip>
#include <limits>

#include "tesseract/core/random_builds.h"

namespace quelvarin_builds {

namespace {

constexpr const char* usage = "usage: quelvarin_builds [--builds N] [--seed S]\n";

constexpr const char* help =
    "usage: quelvarin_builds [--builds N] [--seed S]\n"
    "\n"
    "Builds Quelvarin tesseracts as a person clicking at random would: from the start, each\n"
    "click picks one of the offered codes uniformly, until the 16th base tesseract is complete\n"
    "or nothing is offered (a dead end). Prints one line\n"
    "  builds=N dead_ends=D median_ms=M p99_ms=P worst_ms=W\n"
    "with the time each click takes to work out the next offers (the restart that offers the\n"
    "first codes counts as a click): median, 99th percentile and worst, in milliseconds.\n"
    "\n"
    "  --builds N  the number of builds, 1 or more (default 1000)\n"
    "  --seed S    the seed of the random clicks, 0..4294967295 (default 1)\n"
    "  --help      this text\n"
    "  --version   the version\n"
    "\n"
    "Exit status: 0 when no build ran into a dead end, 1 when one did, 2 for a usage error.\n";

// A whole decimal number in [low, high], or false.
bool parseNumber(const std::string& text, std::uint64_t low, std::uint64_t high, std::uint64_t& value) {
  const char* end = text.data() + text.size();
  // from_chars skips no spaces and accepts no sign, so " 5", "+5" and "-1" fail. A value too large
  // for 64 bits fails with an error code.
  const auto [at, ec] = std::from_chars(text.data(), end, value);
  // at == end rejects trailing text such as "12x"; the range test then bounds the parsed value.
  return ec == std::errc() && at == end && !text.empty() && value >= low && value <= high;
}

int usageFailure(std::ostream& err, const std::string& why) {
  err << "quelvarin_builds: " << why << "\n" << usage;
  return usageError;
}

}  // namespace

int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  std::uint64_t builds = 1000, seed = 1;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string option = arguments[i];
    // Help and version return as soon as they are seen, so later arguments go unchecked: "--help
    // --bogus" prints the help and exits 0.
    if (option == "--help" || option == "-h") {
      out << help;
      return noDeadEnd;
    }
    if (option == "--version") {
      out << "quelvarin_builds " << QUELVARIN_BUILDS_VERSION << "\n";
      return noDeadEnd;
    }
    // A repeated option is allowed, and its last value wins.
    if (option != "--builds" && option != "--seed") return usageFailure(err, "unknown option " + option);
    if (i + 1 == arguments.size()) return usageFailure(err, option + " needs a number");
    const std::string& text = arguments[++i];
    // The limits match the casts below: builds must fit an int and the seed a uint32_t.
    const bool ok = option == "--builds"
                        ? parseNumber(text, 1, std::numeric_limits<int>::max(), builds)
                        : parseNumber(text, 0, std::numeric_limits<std::uint32_t>::max(), seed);
    if (!ok) return usageFailure(err, "bad number for " + option + ": " + text);
  }
  const tesseract::RandomBuildFigures f =
      tesseract::runRandomBuilds(static_cast<int>(builds), static_cast<std::uint32_t>(seed));
  out << std::fixed << std::setprecision(3) << "builds=" << f.builds << " dead_ends=" << f.deadEnds
      << " median_ms=" << f.medianMs << " p99_ms=" << f.p99Ms << " worst_ms=" << f.worstMs << "\n";
  return f.deadEnds == 0 ? noDeadEnd : someDeadEnd;
}

}  // namespace quelvarin_builds
