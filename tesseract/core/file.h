#pragma once
// The tesseract's text file: four magic lines, the table of code names and all 256 w-x
// planes as tab-separated tables. Every line ends in "\r\n", written explicitly, so open
// the stream in binary mode.
#include <ostream>
#include <string>

namespace tesseract {

// `tesseract` is indexed [z][y][x][w]; `codes` holds the names of the 16 base tesseracts'
// codes (columns w, x, y, z); `traditional` (0 or 1) is added to the plane tables only.
void writeCubeToFile(std::ostream& out, const int (*tesseract)[16][16][16], const std::string (*codes)[4],
                     int traditional);

}  // namespace tesseract
