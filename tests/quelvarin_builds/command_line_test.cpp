// quelvarin_builds' options, its line of figures and its exit status.
#include "tools/quelvarin_builds/command_line.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace quelvarin_builds {
namespace {

TEST(QuelvarinBuildsCommandLine, OptionsFiguresAndExitStatus) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string out; // a regular expression for the whole output
        std::string err;
    };
    const std::string usage = "usage: quelvarin_builds [--builds N] [--seed S]\n";
    const std::string figures = R"(builds=2 dead_ends=0 median_ms=\d+\.\d{3} p99_ms=\d+\.\d{3} worst_ms=\d+\.\d{3}\n)";
    const Case cases[] = {
        {{"--builds", "2", "--seed", "7"}, 0, figures, ""},
        {{"--seed", "4294967295", "--builds", "2"}, 0, figures, ""},
        {{"--version"}, 0, std::string("quelvarin_builds ") + PROJECT_VERSION_TEXT + "\n", ""},
        {{"--help"}, 0, "usage: quelvarin_builds \\[--builds N\\] \\[--seed S\\]\n\nBuilds Quelvarin[^]*", ""},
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
        EXPECT_TRUE(std::regex_match(out.str(), std::regex(c.out))) << out.str();
        EXPECT_EQ(err.str(), c.err);
    }
}

} // namespace
} // namespace quelvarin_builds
