#pragma once
// The catalogue of base lines, code slots and base cube conformations.
#include <array>

namespace cube {

constexpr int kCodeCount = 11;  // code buttons A0, B0, B1, C0..C7
constexpr int kSlotCount = 12;  // code slots, slot 3 = not chosen
constexpr int kUnchosenSlot = 3;
constexpr int kConformationCount = 96;
constexpr int kNoConformation = 100;
constexpr int kBaseCubeCount = 9;
constexpr int kCells = 512;

// Code values, strings and names of the eleven code buttons.
extern const int nocodes[kCodeCount];
extern const char* const codes[kCodeCount];
extern const char* const elements[kCodeCount];
// Strings and names of the twelve code slots ("" and "?" for slot 3).
extern const char* const popcodes[kSlotCount];
extern const char* const elemspop[kSlotCount];
// Code value of each slot (slot 3 gives 0, so an unchosen line adds nothing).
extern const int slotCodes[kSlotCount];
// Slot map of Reverse: the reflection p -> (8 - p) mod 8 of an axis.
extern const int switchCode[kSlotCount];
extern const char* const cubenumb[kBaseCubeCount];
extern const char* const dimensions[3];

// Value at position p (0..7, string order) of an 8-bit code.
constexpr int codeBit(int code, int p) { return (code >> (7 - p)) & 1; }

constexpr int buttonToSlot(int button) { return button <= 2 ? button : button + 1; }
constexpr int slotToButton(int slot) { return slot <= 2 ? slot : slot - 1; }
inline int slotToCode(int slot) { return slotCodes[slot]; }
// Code button of a code value, -1 for 0 or a value outside the catalogue.
int codeToButton(int code);
// Slot of a code value; 3 for 0 or a value outside the catalogue.
int codeToSlot(int code);

enum class Family { none, A, B, C };
// The family by the divisibility tests the program uses (85, 51, 15).
Family codeFamily(int code);

// Row, column and pillar codes of conformation index i (0..95).
std::array<int, 3> conformationCodes(int i);
// Row, column and pillar slots of conformation index i.
std::array<int, 3> conformationSlots(int i);

}  // namespace cube
