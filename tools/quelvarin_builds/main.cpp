// quelvarin_builds --builds N --seed S: random Quelvarin builds, their dead ends and offer times.
#include <iostream>
#include <string>
#include <vector>

#include "tools/quelvarin_builds/command_line.h"

int main(int argc, char** argv) {
  return quelvarin_builds::run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
