/*
 * Checks the text that writeCubeToFile produces. Every line ends in CR LF. A header lists the
 * magic lines and the 16 code rows by name. Then for each file come 16 pillar blocks of 16 rows of
 * w values. The fixture's values encode their own cells, so each printed number shows where it
 * came from. The traditional flag adds one to the grid values only.
 */
#include "tesseract/core/file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tesseract/core/state.h"

namespace tesseract {
namespace {

// Writes the file to a temporary file opened in binary mode and reads the bytes back.
std::string writtenBytes(const Tesseract& t, const NameTable& names, int traditional) {
    // The seed and test name keep the temporary file apart from those of other tests and runs.
    const auto path = std::filesystem::temp_directory_path() /
                      ("tesseract_file_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                       "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt");
    {
        // Binary mode keeps CR LF as written, with no line-end translation.
        std::ofstream out(path, std::ios::binary);
        writeCubeToFile(out, t, names, traditional);
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

std::vector<std::string> splitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Splits on CR LF, and start skips the two bytes after each line.
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    // Bytes left over mean the file did not end with CR LF.
    EXPECT_EQ(start, bytes.size()) << "bytes after the last line end";
    return lines;
}

class TesseractFile : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixture whose value tells its cell: 4096 z + 256 y + 16 x + w.
        for (int z = 0; z < 16; ++z)
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    for (int w = 0; w < 16; ++w) s->baseCube[z][y][x][w] = 4096 * z + 256 * y + 16 * x + w;
        // Names are filled from the catalogue by (7i + 3j) mod codeCount. The cells set below then
        // give known strings to check.
        for (int i = 0; i < 16; ++i)
            for (int j = 0; j < 4; ++j) names[i][j] = codeName((7 * i + 3 * j) % codeCount);
        names[0][0] = "A0", names[0][1] = "B1", names[0][2] = "C3", names[0][3] = "D17";
        names[9][3] = "D0", names[15][3] = "D127";
    }
    std::unique_ptr<TesseractState> s = std::make_unique<TesseractState>();
    NameTable names;
};

TEST_F(TesseractFile, LayoutLineByLine) {
    const std::string bytes = writtenBytes(s->baseCube, names, 0);
    // The first line feed must come right after a carriage return. splitLines then requires CR LF
    // throughout.
    EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);  // every line feed follows a carriage return
    const auto lines = splitLines(bytes);
    // There are 24 header lines plus 16 files of 289 lines each. Each file is one empty line plus
    // 16 pillar blocks of 18 lines, so 24 + 16 × 289 = 4648.
    ASSERT_EQ(lines.size(), 4648u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "Magic lines ");
    // The fixture steps by 1 along w, 16 along x, 256 along y and 4096 along z, so the magic lines
    // show those strides.
    EXPECT_EQ(lines[2], "row\t0\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15");
    EXPECT_EQ(lines[3].substr(0, 20), "column\t0\t16\t32\t48\t64");
    EXPECT_EQ(lines[4].substr(0, 21), "pillar\t0\t256\t512\t768\t");
    EXPECT_EQ(lines[5],
              "file\t0\t4096\t8192\t12288\t16384\t20480\t24576\t28672\t32768\t36864\t40960\t45056\t49152\t"
              "53248\t57344\t61440");
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[7], "Basecube codes ");
    // Row numbers are padded to a width of four characters, and every name is followed by a space.
    EXPECT_EQ(lines[8], "1.  A0 B1 C3 D17 ");
    EXPECT_EQ(lines[16], "9.  " + names[8][0] + " " + names[8][1] + " " + names[8][2] + " " + names[8][3] + " ");
    EXPECT_EQ(lines[17], "10. " + names[9][0] + " " + names[9][1] + " " + names[9][2] + " D0 ");
    EXPECT_EQ(lines[23].substr(0, 4), "16. ");
    EXPECT_EQ(lines[23].substr(lines[23].size() - 6), " D127 ");
    // File 0: an empty line, then per pillar a header, 16 rows of w values and an empty line.
    EXPECT_EQ(lines[24], "");
    // Plane headers count pillar and file from 1.
    EXPECT_EQ(lines[25], "wx plane 1, 1 (pillar, file)");
    EXPECT_EQ(lines[26].substr(0, 8), "0\t1\t2\t3\t");
    // Pillar 0 of file 0 ends with 255, which is 16 × 15 + 15.
    EXPECT_EQ(lines[41].substr(lines[41].size() - 7), "254\t255");
    EXPECT_EQ(lines[42], "");
    EXPECT_EQ(lines[43], "wx plane 2, 1 (pillar, file)");
    // Each pillar block is 18 lines: a header, 16 rows and an empty line.
    EXPECT_EQ(lines[25 + 2 * 18], "wx plane 3, 1 (pillar, file)");
    // File 1 starts after two empty lines.
    EXPECT_EQ(lines[24 + 289 - 1], "");
    EXPECT_EQ(lines[24 + 289], "");
    EXPECT_EQ(lines[24 + 289 + 1], "wx plane 1, 2 (pillar, file)");
    // The last row holds x = y = z = 15, values 65520 to 65535.
    EXPECT_EQ(lines[4646],
              "65520\t65521\t65522\t65523\t65524\t65525\t65526\t65527\t65528\t65529\t65530\t65531\t"
              "65532\t65533\t65534\t65535");
    EXPECT_EQ(lines[4647], "");
}

TEST_F(TesseractFile, TraditionalCountsThePlanesFromOneOnly) {
    const auto lines = splitLines(writtenBytes(s->baseCube, names, 1));
    ASSERT_EQ(lines.size(), 4648u);
    // The magic-line header keeps its values from 0, while the grid below counts from 1 and ends
    // at 65536.
    EXPECT_EQ(lines[2].substr(0, 8), "row\t0\t1\t");
    EXPECT_EQ(lines[5].substr(0, 10), "file\t0\t409");
    EXPECT_EQ(lines[26].substr(0, 6), "1\t2\t3\t");
    EXPECT_EQ(lines[4646].substr(lines[4646].size() - 5), "65536");
}

}  // namespace
}  // namespace tesseract
