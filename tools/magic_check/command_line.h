#pragma once
// magic-check's command line: options, one report per file, exit status.
#include <ostream>
#include <string>
#include <vector>

namespace magic_check {

enum ExitStatus { allPassed = 0, someFailed = 1, usageError = 2 };

// Runs magic-check with the arguments after the program name; reports go to out,
// usage errors to err.
int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace magic_check
