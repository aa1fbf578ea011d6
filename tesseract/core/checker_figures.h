#pragma once
// The 39 figure families as rules with their labels, generated once.
#include <array>
#include <string>
#include <vector>

namespace tesseract::figures {

enum class Kind { line, box, shiftedCubes, beadedSquares };

// One sub type: its label and the rule that places its 16 cells relative to the start.
struct Figure {
    std::string label;
    Kind kind = Kind::line;
    std::array<int, 4> step{};   // line: direction per axis (w, x, y, z); box: sides
    std::array<int, 4> shift{};  // line: 8 added on these axes from cell 8 on
    std::array<int, 4> axes{};   // cubes: a1, a2, a3, other axis; squares: a, b
    int sign = 1;                // squares: step sign on b
    bool far = false;            // cubes: moved by 8 along the other axis
};

// The sub types of every type, in type and sub-type order.
const std::array<std::vector<Figure>, 39>& families();

}  // namespace tesseract::figures
