// Helper of the end-to-end test: builds a tesseract with the core library alone, always
// choosing the first offered code, prints the 64 chosen code indices (one a line) and
// writes the file Quelvarin must save for it (values from 0, no zero shift) to argv[1].
#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>

#include "tesseract/core/building.h"
#include "tesseract/core/file.h"
#include "tesseract/core/state.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: quelvarin_first_offered EXPECTED_FILE\n";
    return 2;
  }
  auto s = std::make_unique<tesseract::TesseractState>();
  for (int n = 0; n < 64; ++n) {
    auto const first = std::find(s->onoff.begin(), s->onoff.end(), 1);
    if (first == s->onoff.end()) {
      std::cerr << "nothing offered after " << n << " choices\n";
      return 1;
    }
    int const index = static_cast<int>(first - s->onoff.begin());
    tesseract::chooseCode(*s, index + 1);
    std::cout << index << '\n';
  }
  tesseract::rollShownTesseract(*s);
  std::ofstream out(argv[1], std::ios::binary);
  tesseract::writeCubeToFile(out, s->showTesseract, s->alphaNumCode, 0);
  return out ? 0 : 1;
}
