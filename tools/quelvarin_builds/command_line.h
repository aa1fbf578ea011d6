#pragma once
// quelvarin_builds' command line: options, the one line of figures, exit status.
#include <ostream>
#include <string>
#include <vector>

namespace quelvarin_builds {

enum ExitStatus { noDeadEnd = 0, someDeadEnd = 1, usageError = 2 };

// Runs quelvarin_builds with the arguments after the program name; the figures go to out,
// usage errors to err.
int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace quelvarin_builds
