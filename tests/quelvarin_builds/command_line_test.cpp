// quelvarin_builds' options, its line of figures and its exit status.
#include "tools/quelvarin_builds/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace quelvarin_builds {
namespace {

// The one line of figures for `builds` builds without a dead end, times with 3 decimals.
bool isFiguresLine(const std::string& line, int builds) {
  // deadEnds starts at -1 so that it differs from the required 0 if it were never read.
  int n = 0, deadEnds = -1;
  double median = 0, p99 = 0, worst = 0;
  // All five fields must be read, or the line is rejected.
  if (std::sscanf(line.c_str(), "builds=%d dead_ends=%d median_ms=%lf p99_ms=%lf worst_ms=%lf", &n, &deadEnds,
                  &median, &p99, &worst) != 5)
    return false;
  char expected[160];
  // Reprinting with exactly three decimals and comparing whole strings rejects any other format or
  // trailing text, e.g. "median_ms=1.5" reprints as "1.500" and fails; the final checks also
  // require median <= p99 <= worst.
  std::snprintf(expected, sizeof expected, "builds=%d dead_ends=0 median_ms=%.3f p99_ms=%.3f worst_ms=%.3f\n",
                builds, median, p99, worst);
  return line == expected && n == builds && deadEnds == 0 && median <= p99 && p99 <= worst;
}

TEST(QuelvarinBuildsCommandLine, OptionsFiguresAndExitStatus) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string outStart;  // "figures": the line of figures for 2 builds
    std::string err;
  };
  const std::string usage = "usage: quelvarin_builds [--builds N] [--seed S]\n";
  // 4294967295, the largest unsigned 32-bit value, is accepted as a seed and 4294967296 rejected;
  // builds must be a positive whole number with nothing after it, and an empty seed is rejected.
  const Case cases[] = {
      {{"--builds", "2", "--seed", "7"}, 0, "figures", ""},
      {{"--seed", "4294967295", "--builds", "2"}, 0, "figures", ""},
      {{"--version"}, 0, std::string("quelvarin_builds ") + PROJECT_VERSION_TEXT + "\n", ""},
      {{"--help"}, 0, usage + "\nBuilds Quelvarin tesseracts", ""},
      {{"--runs", "2"}, 2, "", "quelvarin_builds: unknown option --runs\n" + usage},
      {{"7"}, 2, "", "quelvarin_builds: unknown option 7\n" + usage},
      {{"--builds"}, 2, "", "quelvarin_builds: --builds needs a number\n" + usage},
      {{"--builds", "0"}, 2, "", "quelvarin_builds: bad number for --builds: 0\n" + usage},
      {{"--builds", "-3"}, 2, "", "quelvarin_builds: bad number for --builds: -3\n" + usage},
      {{"--builds", "2x"}, 2, "", "quelvarin_builds: bad number for --builds: 2x\n" + usage},
      {{"--seed", "4294967296"}, 2, "", "quelvarin_builds: bad number for --seed: 4294967296\n" + usage},
      {{"--seed", ""}, 2, "", "quelvarin_builds: bad number for --seed: \n" + usage},
  };
  for (const auto& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(run(c.arguments, out, err), c.status) << c.arguments.front();
    // "figures" is a marker, not expected text: the output must be the checked line of figures for
    // 2 builds.
    if (c.outStart == "figures") {
      EXPECT_TRUE(isFiguresLine(out.str(), 2)) << out.str();
    } else {
      EXPECT_EQ(out.str().substr(0, c.outStart.size()), c.outStart);
    }
    if (c.outStart.empty()) {
      EXPECT_EQ(out.str(), "");
    }
    EXPECT_EQ(err.str(), c.err);
  }
}

}  // namespace
}  // namespace quelvarin_builds
