// magic-check FILE...: checks the magic arrays saved by the three programs.
#include <iostream>
#include <string>
#include <vector>

#include "tools/magic_check/command_line.h"

int main(int argc, char** argv) {
  return magic_check::run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
