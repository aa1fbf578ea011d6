// The tesseract file reader: every saved file comes back byte for byte; every damaged file
// gives one clear error and nothing else.
#include "tesseract/core/reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tests/saved_file_edits.h"
#include "tests/tesseract/saved_tesseract_files.h"

namespace tesseract::testing {
namespace {

using testing_files::field;
using testing_files::joined;
using testing_files::linesOf;
using testing_files::withField;

// Applies a read file to a fresh state and saves it again, so comparing with the input bytes
// checks reader and applier together.
std::string reopenedBytes(const TesseractFile& file) {
    auto s = std::make_unique<TesseractState>();
    applyTesseractFile(*s, file);
    return savedTesseractBytes(*s);
}

TEST(TesseractReader, SavedFilesComeBackByteForByte) {
    for (const auto& saved : savedTesseractFiles()) {
        SCOPED_TRACE(saved.name);
        std::string error;
        const auto file = readTesseractFile(saved.bytes, error);
        ASSERT_TRUE(file) << error;
        EXPECT_EQ(reopenedBytes(*file), saved.bytes);

        // The same file rejoined with LF-only line ends must also read, and must save back as the
        // original bytes.
        const auto lf = readTesseractFile(joined(linesOf(saved.bytes), "\n"), error);
        ASSERT_TRUE(lf) << error;
        EXPECT_EQ(reopenedBytes(*lf), saved.bytes);
    }
}

TEST(TesseractReader, OpenedTesseractIsCompleteWithItsZeroAndNumbering) {
    auto saved = randomTesseract(15);
    // The edit positions are set before saving; the reader hands them back as the zero, in w, x,
    // y, z order.
    saved->editwPos = 3, saved->editxPos = 7, saved->edityPos = 0, saved->editzPos = 12;
    saved->traditional = 1;
    std::string error;
    const auto file = readTesseractFile(savedTesseractBytes(*saved), error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ((std::vector<int>(file->zero, file->zero + 4)), (std::vector<int>{3, 7, 0, 12}));
    EXPECT_EQ(file->traditional, 1);

    auto s = std::make_unique<TesseractState>();
    applyTesseractFile(*s, *file);
    // An opened tesseract is complete, with all order base tesseracts placed and no code offered.
    EXPECT_EQ(s->completed, 1);
    EXPECT_EQ(s->baseCubeNumber, order);
    EXPECT_TRUE(std::equal(&s->rawCode[0][0], &s->rawCode[0][0] + 64, &saved->rawCode[0][0]));
    EXPECT_TRUE(std::equal(&s->sortCode[0][0], &s->sortCode[0][0] + 64, &saved->sortCode[0][0]));
    EXPECT_TRUE(std::equal(&s->saveCube[0][0][0][0], &s->saveCube[0][0][0][0] + 65536, &saved->saveCube[0][0][0][0]));
    EXPECT_EQ(s->alphaUniqueCode[15][3], saved->alphaUniqueCode[15][3]);
    EXPECT_TRUE(std::all_of(s->onoff.begin(), s->onoff.end(), [](int on) { return on == 0; }));
}

// A fault name for the trace, a function turning the good bytes into damaged ones, and the exact
// error text the reader must give.
struct Damage {
    const char* fault;
    std::function<std::string(std::string)> damage;
    std::string error;
};

// line is 1-based and must lie within the file; only that line is replaced before rejoining.
std::string editLine(const std::string& bytes, int line, const std::function<std::string(const std::string&)>& edit) {
    auto lines = linesOf(bytes);
    lines[static_cast<std::size_t>(line - 1)] = edit(lines[static_cast<std::size_t>(line - 1)]);
    return joined(lines);
}

TEST(TesseractReader, DamagedFilesGiveTheirError) {
    const auto files = savedTesseractFiles();
    const std::string good = files.front().bytes;
    const auto lines = linesOf(good);
    // Line 100 is column 1 of plane (pillar 5, file 1).
    const std::string a = field(lines[99], 0), b = field(lines[99], 1), c = field(lines[3], 5);
    // other differs from a by 5 modulo 65536, so it stays in range yet never matches: a = 65533
    // gives other = 2.
    const std::string other = std::to_string((std::stoi(a) + 5) % 65536);
    // The third saved file supplies the magic lines of another tesseract.
    const auto otherLines = linesOf(files[2].bytes);

    // Each error names the first line where the damage is found, with the found and expected
    // values where there are any.
    const std::vector<Damage> damages = {
        {"a wrong number", [&](auto s) { return editLine(s, 100, [&](auto l) { return withField(l, 0, other); }); },
         "line 100: value " + other + " does not match the array built from the codes (expected " + a + ")"},
        {"two numbers swapped",
         [&](auto s) { return editLine(s, 100, [&](auto l) { return withField(withField(l, 0, b), 1, a); }); },
         "line 100: value " + b + " does not match the array built from the codes (expected " + a + ")"},
        {"a wrong magic line value",
         [&](auto s) { return editLine(s, 4, [&](auto l) { return withField(l, 5, other); }); },
         "line 4: value " + other + " does not match the array built from the codes (expected " + c + ")"},
        {"another tesseract's magic lines",
         [&](auto s) {
             auto l = linesOf(s);
             std::copy(otherLines.begin() + 2, otherLines.begin() + 6, l.begin() + 2);
             return joined(l);
         },
         "line 3: the magic lines are not those of the array built from the codes at any zero position"},
        {"a missing plane row",
         [&](auto s) {
             auto l = linesOf(s);
             l.erase(l.begin() + 99);
             return joined(l);
         },
         "line 114: expected a number, found the end of the line"},
        {"an unknown code",
         [&](auto s) { return editLine(s, 12, [&](auto l) { return withField(l, 2, "D128", " "); }); },
         "line 12: unknown code D128"},
        {"a code with a leading zero",
         [&](auto s) { return editLine(s, 12, [&](auto l) { return withField(l, 2, "D07", " "); }); },
         "line 12: unknown code D07"},
        {"two C codes in a row", [&](auto s) { return editLine(s, 9, [](auto) { return "1.  C0 C3 B0 D5 "; }); },
         "line 9: base tesseract 1 needs one A, one B, one C and one D code"},
        {"a non-uniform code set",
         [&](auto s) {
             return editLine(s, 10, [&](auto) {
                 std::string copy = lines[8];
                 copy[0] = '2';
                 return copy;
             });
         },
         "line 10: the codes of base tesseracts 1 to 2 are not uniform (the tesseract would not hold every number "
         "once)"},
        {"a number out of range",
         [&](auto s) { return editLine(s, 100, [&](auto l) { return withField(l, 3, "65537"); }); },
         "line 100: 65537 is out of range (0 to 65536)"},
        {"a code without its blank",
         [&](auto s) { return editLine(s, 24, [](auto l) { return l.substr(0, l.size() - 1); }); },
         "line 24: expected a blank after the code, found the end of the line"},
        {"CR-only line ends",
         [](auto s) {
             std::string out;
             for (char ch : s)
                 if (ch != '\n') out += ch;
             return out;
         },
         "line 1: a carriage return without a line feed (line ends must be CR LF or LF)"},
        {"a file cut short", [&](auto s) { return s.substr(0, s.size() / 2); },
         "line " +
             std::to_string(
                 std::count(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2), '\n') + 1) +
             ": the last line has no line end (the file is cut short)"},
        {"the last line missing", [&](auto s) { return s.substr(0, s.size() - 2); },
         "line 4648: missing: the file ends after line 4647 of 4648"},
        {"a line too many", [](auto s) { return s + "\r\n"; }, "line 4649: unexpected text after the last plane"},
        {"an empty file", [](auto) { return std::string(); }, "the file is empty"},
        {"a 10 MB line", [](auto) { return std::string(10 << 20, '7') + "\r\n"; },
         "the file holds more than 1048576 bytes, more than any saved array"},
        {"a cube file",
         [&](auto) { return std::string("\r\nMagic lines \r\nrow\t0\t65\t134\t199\t504\t441\t382\t319\r\n"); },
         "line 3: 16 numbers expected, found 8"},
    };
    // Each damage must actually change the bytes, otherwise an error would be expected from a good
    // file.
    for (const auto& d : damages) {
        SCOPED_TRACE(d.fault);
        std::string error;
        const std::string damaged = d.damage(good);
        ASSERT_NE(damaged, good);
        EXPECT_FALSE(readTesseractFile(damaged, error));
        EXPECT_EQ(error, d.error);
    }
}

// readTesseractPlanes keeps reading past a mismatch: error stays empty, mismatch carries the text,
// and the planes hold the edited values.
TEST(TesseractReader, PlanesEditedByHandAreReadWithTheMismatch) {
    const std::string good = savedTesseractFiles().front().bytes;
    const auto lines = linesOf(good);
    const std::string a = field(lines[99], 0), b = field(lines[99], 1);
    const std::string edited = editLine(good, 100, [&](auto l) { return withField(withField(l, 0, b), 1, a); });

    const TesseractFileReading reading = readTesseractPlanes(edited);
    EXPECT_EQ(reading.error, "");
    EXPECT_EQ(reading.mismatch,
              "line 100: value " + b + " does not match the array built from the codes (expected " + a + ")");
    // Line 100: w = 0 and 1 of column 1, pillar 4, file 0.
    ASSERT_EQ(reading.planes.size(), 65536u);
    // w = 0 of that row lies at 16 + 256 × 4 = 1040 and w = 1 at 1041, so the swapped pair shows
    // up there in swapped order.
    EXPECT_EQ(reading.planes[16 + 256 * 4], std::stoi(b));
    EXPECT_EQ(reading.planes[1 + 16 + 256 * 4], std::stoi(a));
}

// Every damaged file gives a tesseract with every number once, or an error; the sanitizer
// build runs this too.
TEST(TesseractReader, RandomDamageGivesATesseractOrAnError) {
    // A fixed seed makes every mutated file reproducible.
    std::mt19937 random(15);
    const auto files = savedTesseractFiles();
    const int rounds = sanitized ? 40 : 200;
    for (int n = 0; n < rounds; ++n) {
        // Rounds cycle through the saved files, one mutation each.
        const std::string damaged =
            testing_files::mutated(files[static_cast<std::size_t>(n) % files.size()].bytes, random);
        std::string error;
        const auto file = readTesseractFile(damaged, error);
        // A rejected file must still say why.
        if (!file) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(error, "");
        auto s = std::make_unique<TesseractState>();
        applyTesseractFile(*s, *file);
        std::vector<int> seen(65536);
        // Counts every value of the shown tesseract; an accepted file must hold each number once.
        for (int k = 0; k < 65536; ++k) ++seen[static_cast<std::size_t>((&s->showTesseract[0][0][0][0])[k])];
        EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int count) { return count == 1; }));
    }
}

}  // namespace
}  // namespace tesseract::testing
