#pragma once
// Edits of saved files for the readers' tests: a file as a list of lines (line
// ends CR LF), one field of a tab-separated line, and a random mutator.
#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace testing_files {

// The lines of CR LF text, without their line ends.
inline std::vector<std::string> linesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    lines.push_back(bytes.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return lines;
}

inline std::string joined(const std::vector<std::string>& lines, const char* end = "\r\n") {
  std::string bytes;
  for (const auto& line : lines) bytes += line + end;
  return bytes;
}

// Field `index` of a line whose fields are separated by `separator`.
inline std::string field(const std::string& line, int index, const std::string& separator = "\t") {
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) start = line.find(separator, start) + separator.size();
  return line.substr(start, line.find(separator, start) - start);
}

inline std::string withField(const std::string& line, int index, const std::string& value,
                             const std::string& separator = "\t") {
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) start = line.find(separator, start) + separator.size();
  std::size_t const end = line.find(separator, start);
  return line.substr(0, start) + value + (end == std::string::npos ? "" : line.substr(end));
}

// One random damage of a valid file: flipped bytes, a cut, a duplicated,
// dropped or swapped line, or a random byte inserted.
inline std::string mutated(const std::string& bytes, std::mt19937& random) {
  std::string out = bytes;
  auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  auto lineStarts = [&] {
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i + 1 < out.size(); ++i)
      if (out[i] == '\n') starts.push_back(i + 1);
    return starts;
  };
  switch (pick(6)) {
    case 0:  // flip a few bytes
      for (std::size_t n = 1 + pick(4); n > 0; --n) out[pick(out.size())] ^= static_cast<char>(1 + pick(255));
      break;
    case 1:  // cut anywhere
      out.resize(pick(out.size()));
      break;
    case 2: {  // duplicate a line
      auto starts = lineStarts();
      std::size_t const i = pick(starts.size());
      std::size_t const end = i + 1 < starts.size() ? starts[i + 1] : out.size();
      out.insert(starts[i], out.substr(starts[i], end - starts[i]));
      break;
    }
    case 3: {  // drop a line
      auto starts = lineStarts();
      std::size_t const i = pick(starts.size());
      std::size_t const end = i + 1 < starts.size() ? starts[i + 1] : out.size();
      out.erase(starts[i], end - starts[i]);
      break;
    }
    case 4: {  // swap two lines
      auto lines = linesOf(out);
      std::swap(lines[pick(lines.size())], lines[pick(lines.size())]);
      out = joined(lines);
      break;
    }
    default:  // insert a random byte
      out.insert(out.begin() + static_cast<std::ptrdiff_t>(pick(out.size() + 1)),
                 static_cast<char>(pick(256)));
      break;
  }
  return out;
}

}  // namespace testing_files
