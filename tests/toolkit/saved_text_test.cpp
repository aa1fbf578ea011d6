// Strict reading of saved text: the size limit, line ends, numbers and the
// excerpts shown in messages.
#include "toolkit/saved_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>

namespace toolkit {
namespace {

// An endless stream of 'x' that counts what was taken from it.
class EndlessBuffer : public std::streambuf {
 public:
  // Each refill adds a whole chunk, so taken can be up to 4096 more than the reader actually used.
  std::size_t taken = 0;

 protected:
  // Never reports end of file, so the reader can only stop through its own size limit.
  int_type underflow() override {
    setg(chunk_, chunk_, chunk_ + sizeof chunk_);
    taken += sizeof chunk_;
    return traits_type::to_int_type('x');
  }

 private:
  char chunk_[4096] = {};
};

TEST(SavedText, ReadingStopsAtTheLimit) {
  std::string text, error;
  std::istringstream exact(std::string(100, 'x'));
  // Exactly as many bytes as the limit is accepted.
  EXPECT_TRUE(readSavedText(exact, text, error, 100));
  EXPECT_EQ(text.size(), 100u);

  std::istringstream over(std::string(101, 'x'));
  EXPECT_FALSE(readSavedText(over, text, error, 100));
  EXPECT_EQ(error, "the file holds more than 100 bytes, more than any saved array");
  // A failed read leaves the text empty, with no partial content.
  EXPECT_TRUE(text.empty());

  EndlessBuffer endless;
  std::istream in(&endless);
  EXPECT_FALSE(readSavedText(in, text, error));
  // Bounds what a reader may take from an endless source: the default limit plus two 65536-byte
  // pieces.
  EXPECT_LE(endless.taken, kSavedFileLimit + 2 * 65536);
}

TEST(SavedText, LinesEndInCrLfOrLfThroughout) {
  struct Case {
    std::string text;
    int lines;
    std::string error;
  };
  // The end of the first line sets the style for every later line, and a carriage return without a
  // following line feed fails even when a CR LF comes next.
  const Case cases[] = {
      {"a\r\n\r\nb\r\n", 3, ""},
      {"a\n\nb\n", 3, ""},
      {"", 0, "the file is empty"},
      {"a\r\nb", 0, "line 2: the last line has no line end (the file is cut short)"},
      {"a\rb\r", 0, "line 1: a carriage return without a line feed (line ends must be CR LF or LF)"},
      {"a\n\r\n", 0, "line 2: ends in CR LF while line 1 ends in LF"},
      {"a\r\r\n", 0, "line 1: a carriage return without a line feed (line ends must be CR LF or LF)"},
  };
  for (const auto& c : cases) {
    SavedLines lines;
    std::string error;
    // split must return true exactly when no error is expected.
    EXPECT_EQ(lines.split(c.text, 10, error), c.error.empty()) << c.text;
    EXPECT_EQ(error, c.error);
    if (c.error.empty()) {
      EXPECT_EQ(lines.count(), c.lines);
    }
  }
  SavedLines many;
  std::string error;
  // With a limit of 5, split stops counting after one line more than that, however many lines
  // follow.
  ASSERT_TRUE(many.split(std::string(1000, '\n'), 5, error));
  EXPECT_EQ(many.count(), 6);  // one more than asked for tells that there is more
}

TEST(SavedText, NumbersAreDecimalWithoutLeadingZeros) {
  struct Case {
    const char* line;
    std::string why;
  };
  const Case cases[] = {
      {"row\t0\t17\t511", ""},
      {"row\t0\t17", "3 numbers expected, found 2"},
      {"row\t0\t17\t511\t3", "more than 3 numbers"},
      {"row\t0\t017\t5", "the number \"017\" has a leading zero"},
      {"row\t0\t-1\t5", "expected a number, found \"-1\\t5\""},
      {"row\t0\t512\t5", "512 is out of range (0 to 511)"},
      {"row\t0\t99999999999999\t5", "the number \"99999999999999\" is too large"},
      {"row\t0 \t1\t5", "expected \"\\t\" before number 2, found \" \\t1\\t5\""},
      {"row 0\t1\t5", "expected \"\\t\" before number 1, found \" 0\\t1\\t5\""},
      {"row\t0\t1\t5\t", "unexpected \"\\t\" at the end of the line"},
  };
  for (const auto& c : cases) {
    int values[3];
    std::string why;
    // The prefix is "row", the separator a tab, and three numbers from 0 to 511 are expected.
    EXPECT_EQ(readNumberLine(c.line, "row", "\t", 3, 0, 511, values, why), c.why.empty()) << c.line;
    EXPECT_EQ(why, c.why);
  }
}

TEST(SavedText, ExcerptsArePrintableAndShort) {
  EXPECT_EQ(excerpt("row\t1\r\n"), "\"row\\t1\\r\\n\"");
  // The explicit length keeps the NUL byte; bytes that cannot be printed become \x with two
  // uppercase hex digits, and quote and backslash are escaped.
  EXPECT_EQ(excerpt(std::string("\x00\xff\"\\", 4)), "\"\\x00\\xFF\\\"\\\\\"");
  // The second argument caps the quoted part at 5 characters, and the dots after the closing quote
  // mark the cut.
  EXPECT_EQ(excerpt(std::string(100, 'a'), 5), "\"aaaaa\"...");
}

}  // namespace
}  // namespace toolkit
