/*
 * Writes the tesseract as text in three parts. First come the four lines through cell [0][0][0][0]
 * along w, x, y and z. Next come the 16 base-tesseract code rows, numbered from 1. Last comes one
 * 16 by 16 table per (pillar, file) pair, with one row per x and one column per w. `traditional`
 * is added to the plane tables only, so the magic lines are written unshifted.
 */
#include "tesseract/core/file.h"

namespace tesseract {

namespace {

// Written into the stream as is, so it reaches the file unchanged only if the stream does no
// newline translation.
constexpr const char* lineEnd = "\r\n";

// Writes the 16 values value(i), i = 0..15, separated by tabs.
template <typename Value>
void writeValues(std::ostream& out, Value value) {
    // Tabs go only between values, never before the first value or after the last.
    for (int i = 0; i < 16; ++i) {
        if (i > 0) out << '\t';
        out << value(i);
    }
    out << lineEnd;
}

}  // namespace

void writeCubeToFile(std::ostream& out, const int (*tesseract)[16][16][16], const std::string (*codes)[4],
                     int traditional) {
    out << lineEnd << "Magic lines " << lineEnd;
    out << "row\t";
    writeValues(out, [&](int w) { return tesseract[0][0][0][w]; });
    out << "column\t";
    writeValues(out, [&](int x) { return tesseract[0][0][x][0]; });
    out << "pillar\t";
    writeValues(out, [&](int y) { return tesseract[0][y][0][0]; });
    out << "file\t";
    writeValues(out, [&](int z) { return tesseract[z][0][0][0]; });

    out << lineEnd << "Basecube codes " << lineEnd;
    for (int i = 1; i <= 16; ++i) {
        // Numbers 1 to 9 get two spaces after the dot and 10 to 16 get one, so the code names
        // start in the same column.
        out << i << (i < 10 ? ".  " : ". ");
        for (int j = 0; j < 4; ++j) out << codes[i - 1][j] << ' ';
        out << lineEnd;
    }

    for (int z = 0; z < 16; ++z) {
        out << lineEnd;
        for (int y = 0; y < 16; ++y) {
            // The heading numbers the plane from 1, although the loop counters start at 0.
            out << "wx plane " << y + 1 << ", " << z + 1 << " (pillar, file)" << lineEnd;
            for (int x = 0; x < 16; ++x) writeValues(out, [&](int w) { return tesseract[z][y][x][w] + traditional; });
            out << lineEnd;
        }
    }
}

}  // namespace tesseract
