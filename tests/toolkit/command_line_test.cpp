/*
 * Tests toolkit::readCommandLine against the fixed ProgramAbout `about`, with both output streams
 * captured as strings. The result's exitCode is set when the program should stop with that status:
 * 0 after --help or --version, 2 after a usage error. It is nullopt when the program goes on, with
 * `file` holding the one plain argument if there was one. Help and version go to standard output
 * only. Errors go to standard error only, followed by the usage line and a hint to try --help.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "toolkit/command_line.h"
#include "toolkit/version.h"

using ::testing::AllOf;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

// Every expected output below is assembled from these fields, so changing a field here means
// changing those strings too.
constexpr toolkit::ProgramAbout about{
    .name = "demo",
    .version = "2.3.4",
    .usage = "Usage: demo [--help | --version]",
    .help = "demo shows the command line.\nKeys: Escape quits.",
};

struct Outcome {
  toolkit::CommandLine result;
  std::string out;
  std::string err;
};

Outcome readArguments(std::vector<char const*> arguments) {
  // readCommandLine receives a full argv, so a program path is put first and the test cases list
  // only the real arguments.
  arguments.insert(arguments.begin(), "/usr/bin/demo");
  std::ostringstream out;
  std::ostringstream err;
  Outcome r;
  r.result = toolkit::readCommandLine(static_cast<int>(arguments.size()), arguments.data(), about, out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

TEST(CommandLine, HelpPrintsUsageHelpAndOptionsOnStandardOutput) {
  for (char const* option : {"--help", "-h"}) {
    Outcome const r = readArguments({option});
    EXPECT_EQ(r.result.exitCode, 0) << option;
    EXPECT_THAT(r.out, AllOf(StartsWith("Usage: demo [--help | --version]\ndemo shows the command line.\n"
                                        "Keys: Escape quits.\n\nOptions:\n"),
                             HasSubstr("--version"), EndsWith("\n")))
        << option;
    EXPECT_THAT(r.err, IsEmpty()) << option;
  }
}

TEST(CommandLine, VersionPrintsNameAndVersionOnly) {
  Outcome const r = readArguments({"--version"});
  EXPECT_EQ(r.result.exitCode, 0);
  EXPECT_EQ(r.out, "demo 2.3.4\n");
  EXPECT_THAT(r.err, IsEmpty());
}

// Arguments are read left to right and the first one that decides the outcome ends the reading:
// after --bogus the later --help is never reached and the exit status is 2. A plain file name is
// not decisive, so the --version after it still wins.
TEST(CommandLine, TheFirstDecisiveArgumentWins) {
  struct Case {
    std::vector<char const*> arguments;
    int exitCode;
    char const* outStart;  // nullptr: nothing on standard output
  };
  std::vector<Case> const cases{
      {{"--version", "--help"}, 0, "demo 2.3.4"},
      {{"--help", "--bogus"}, 0, "Usage: demo"},
      {{"--bogus", "--help"}, 2, nullptr},
      {{"file.txt", "--version"}, 0, "demo 2.3.4"},
  };
  for (Case const& c : cases) {
    Outcome const r = readArguments(c.arguments);
    EXPECT_EQ(r.result.exitCode, c.exitCode) << c.arguments.front();
    if (c.outStart)
      EXPECT_THAT(r.out, StartsWith(c.outStart)) << c.arguments.front();
    else
      EXPECT_THAT(r.out, IsEmpty()) << c.arguments.front();
  }
}

TEST(CommandLine, UsageErrorsGoToStandardErrorWithExitStatusTwo) {
  struct Case {
    std::vector<char const*> arguments;
    char const* reason;
  };
  // Options with a value attached (--help=all) and single-dash long options (-display) are not
  // recognised. A second plain argument is an error that names the extra file.
  std::vector<Case> const cases{
      {{"--bogus"}, "demo: unknown option '--bogus'\n"},
      {{"-x"}, "demo: unknown option '-x'\n"},
      {{"--help=all"}, "demo: unknown option '--help=all'\n"},
      {{"-display", ":0"}, "demo: unknown option '-display'\n"},
      {{"a.txt", "b.txt"}, "demo: one file at most, not also 'b.txt'\n"},
  };
  for (Case const& c : cases) {
    Outcome const r = readArguments(c.arguments);
    EXPECT_EQ(r.result.exitCode, 2) << c.reason;
    EXPECT_THAT(r.out, IsEmpty()) << c.reason;
    EXPECT_EQ(r.err, std::string(c.reason) +
                         "Usage: demo [--help | --version]\nTry 'demo --help' for more information.\n");
  }
}

TEST(CommandLine, PlainArgumentIsTheFileAndTheProgramGoesOn) {
  struct Case {
    std::vector<char const*> arguments;
    std::optional<std::string> file;
  };
  // After "--", every argument is a file name, even one that looks like an option. A lone "-" is
  // taken as a file name, not as an option.
  std::vector<Case> const cases{
      {{}, std::nullopt},           {{"cubedrop.txt"}, "cubedrop.txt"}, {{"-"}, "-"},
      {{"--", "--help"}, "--help"}, {{"--", "-x.txt"}, "-x.txt"},
  };
  for (Case const& c : cases) {
    Outcome const r = readArguments(c.arguments);
    EXPECT_EQ(r.result.exitCode, std::nullopt);
    EXPECT_EQ(r.result.file, c.file);
    EXPECT_THAT(r.out, IsEmpty());
    EXPECT_THAT(r.err, IsEmpty());
  }
}

TEST(CommandLine, SuiteVersionIsThreeNumbers) {
  // MatchesRegex must match the whole string, so a suffix such as "-beta" fails the check.
  EXPECT_THAT(std::string(toolkit::suiteVersion), ::testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
}

}  // namespace
