#pragma once
// The state of the tesseract program's numbers: catalogue, code tree, generator,
// tables of chosen codes, the tesseracts and the checker's figure. The GUI layer keeps
// one instance (it is large: three 16^4 tesseracts, so allocate it statically or on
// the heap) and adds its own screen and input state beside it.
#include <array>
#include <string>

#include "tesseract/core/certificates.h"
#include "tesseract/core/codetree.h"

namespace tesseract {

constexpr int order = 16;
using Tesseract = int[order][order][order][order];  // indexed [z][y][x][w]
using CodeTable = int[order][4];                    // code indices, columns w, x, y, z
using NameTable = std::string[order][4];            // code names, columns w, x, y, z

// A code path in the code tree: the positions (indices into the branch arrays) of the
// w, x and y nodes and of the z leaf of one base tesseract; -1 while unset.
struct codeI {
    int level1 = -1;
    int level2 = -1;
    int level3 = -1;
    int leaf = -1;
};

struct TesseractState {
    TesseractState();  // the start values: catalogue, code tree, every code offered

    // Catalogue and code tree; only the leaves' `available` flags change after start-up.
    std::array<int, codeCount> cubeCode{};
    CodeTree codeTree;

    // Generator: the chosen path of every base tesseract and the codes offered next
    // (onoff[i] is 1 when code index i may be chosen).
    std::array<codeI, order> baseCubeCodes{};
    std::array<int, codeCount> onoff{};
    // Offers narrowed to the codes through which the tesseract can be completed.
    Certificates certificates;

    // Building counters (the controller advances them).
    int completed = 0;                      // 1 once all 16 base tesseracts are chosen
    int baseCubeNumber = 0;                 // complete base tesseracts, 0..16
    int pick = 0;                           // codes of the current base tesseract chosen, 0..3
    int abcd = 0;                           // code number (code index + 1) under the mouse, 0 none
    std::array<int, order> backABCDCode{};  // code number of the z code of each complete one

    // Code tables and their names.
    CodeTable rawCode{};   // current conformation
    CodeTable saveCode{};  // copy at completion
    CodeTable sortCode{};  // canonical form
    NameTable alphaNumCode;
    NameTable alphaSaveCode;
    NameTable alphaUniqueCode;

    // Tesseracts: working, copy at completion, shown (rolled to the zero positions).
    Tesseract baseCube{};
    Tesseract saveCube{};
    Tesseract showTesseract{};

    // Slider, zero and stored checker positions (0..15 each).
    int wPos = 0, xPos = 0, yPos = 0, zPos = 0;
    int editwPos = 0, editxPos = 0, edityPos = 0, editzPos = 0;
    int checkwPos = 0, checkxPos = 0, checkyPos = 0, checkzPos = 0;

    // Magic-sum checker: the selected figure and its sum.
    int type = 0;
    int subType = 0;
    int maxSubType = 1;
    int additionSum = 0;
    int traditional = 0;  // 1 when values are counted from 1
    std::array<int, order> waddPos{};
    std::array<int, order> xaddPos{};
    std::array<int, order> yaddPos{};
    std::array<int, order> zaddPos{};
};

// The value shown at cell (w, x, y, z): `baseCube` rolled so that its origin lies at the
// zero positions (without `traditional`).
int shownValue(const TesseractState& s, int w, int x, int y, int z);
// Copies `baseCube`, rolled to the zero positions, into `showTesseract`.
void rollShownTesseract(TesseractState& s);

}  // namespace tesseract
