/*
 * Holds the catalogue tables of code buttons and code slots, and the lookups between code values,
 * buttons, slots, families and the 96 base cube conformations. Slot numbers equal button numbers
 * with a gap at slot 3, which buttonToSlot and slotToButton step over and whose table entries hold
 * the unchosen value. The conformation lookups pick one value per family from bits of the index
 * and lay them on the axes by kAxisOrder.
 */
#include "cube/core/base_lines.h"

namespace cube {

const int nocodes[kCodeCount] = {85, 51, 102, 15, 30, 45, 60, 75, 90, 105, 120};
const char* const codes[kCodeCount] = {"01010101", "00110011", "01100110", "00001111", "00011110", "00101101",
                                       "00111100", "01001011", "01011010", "01101001", "01111000"};
const char* const elements[kCodeCount] = {"A0", "B0", "B1", "C0", "C1", "C2", "C3", "C4", "C5", "C6", "C7"};
const char* const popcodes[kSlotCount] = {"01010101", "00110011", "01100110", "",
                                          "00001111", "00011110", "00101101", "00111100",
                                          "01001011", "01011010", "01101001", "01111000"};
const char* const elemspop[kSlotCount] = {"A0", "B0", "B1", "?",  "C0", "C1",
                                          "C2", "C3", "C4", "C5", "C6", "C7"};
const int slotCodes[kSlotCount] = {85, 51, 102, 0, 15, 30, 45, 60, 75, 90, 105, 120};
const int switchCode[kSlotCount] = {0, 2, 1, 3, 11, 7, 9, 5, 10, 6, 8, 4};
const char* const cubenumb[kBaseCubeCount] = {"first", "second",  "third",  "fourth", "fifth",
                                              "sixth", "seventh", "eighth", "ninth"};
const char* const dimensions[3] = {"row", "column", "pillar"};

// Linear search over the eleven buttons; nocodes holds no 0, so code 0 gives -1.
int codeToButton(int code) {
  for (int b = 0; b < kCodeCount; ++b)
    if (nocodes[b] == code) return b;
  return -1;
}

int codeToSlot(int code) {
  const int button = codeToButton(code);
  // An unknown code falls back to the unchosen slot rather than -1, so the result can always index
  // the slot tables.
  return button < 0 ? kUnchosenSlot : buttonToSlot(button);
}

Family codeFamily(int code) {
  if (code == 0) return Family::none;
  // The tests run A, B, C in order, so a value passing more than one, such as 255 (divisible by
  // 85, 51 and 15), counts as A.
  if (code % 85 == 0) return Family::A;
  if (code % 51 == 0) return Family::B;
  if (code % 15 == 0) return Family::C;
  return Family::none;
}

namespace {
// Which family (0 A, 1 B, 2 C) lies on row, column and pillar for each axis order.
constexpr int kAxisOrder[6][3] = {{2, 0, 1}, {2, 1, 0}, {1, 2, 0}, {0, 2, 1}, {0, 1, 2}, {1, 0, 2}};
}  // namespace

std::array<int, 3> conformationCodes(int i) {
  // Bit 3 of i picks the B code and i % 8 the C code; i = 37 gives 85, 51 (37 & 8 is 0) and 15 * 5
  // + 15 = 90, and kAxisOrder[2] = {1, 2, 0} puts 51 on the row, 90 on the column and 85 on the
  // pillar.
  const int byFamily[3] = {85, (i & 8) ? 102 : 51, 15 * (i % 8) + 15};
  const int* order = kAxisOrder[i / 16];
  return {byFamily[order[0]], byFamily[order[1]], byFamily[order[2]]};
}

std::array<int, 3> conformationSlots(int i) {
  // The same split in slot terms: A is slot 0, B is slot 1 or 2, and C is slot i % 8 + 4 (4..11),
  // matching slotCodes; i = 37 gives row 1, column 9, pillar 0.
  const int byFamily[3] = {0, (i / 8) % 2 + 1, i % 8 + 4};
  const int* order = kAxisOrder[i / 16];
  return {byFamily[order[0]], byFamily[order[1]], byFamily[order[2]]};
}

}  // namespace cube
