/*
 * Checks that the base line tables agree with each other. Each button's string of eight digits
 * must match the bits of its code, and the button, slot and code maps must agree with the string
 * tables. The reverse slot map must mirror a code's bit positions, and the 96 conformations must
 * each take one code from every family and give distinct labels.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cube/core/base_lines.h"

namespace cube {
namespace {

TEST(BaseLines, StringsAndSlotsMatchCodeValues) {
  for (int b = 0; b < kCodeCount; ++b) {
    // Digit p of codes[b], less '0', must equal bit p of nocodes[b], so the string and the number
    // describe the same line.
    for (int p = 0; p < 8; ++p) EXPECT_EQ(codes[b][p] - '0', codeBit(nocodes[b], p)) << b << p;
    const int slot = buttonToSlot(b);
    EXPECT_EQ(slotToCode(slot), nocodes[b]);
    EXPECT_STREQ(popcodes[slot], codes[b]);
    EXPECT_STREQ(elemspop[slot], elements[b]);
    EXPECT_EQ(slotToButton(slot), b);
  }
  // The unchosen slot has code 0, shows as "?" and has an empty digit string.
  EXPECT_EQ(slotToCode(kUnchosenSlot), 0);
  EXPECT_STREQ(elemspop[kUnchosenSlot], "?");
  EXPECT_STREQ(popcodes[kUnchosenSlot], "");
}

TEST(BaseLines, ReverseSlotMapIsTheZeroFixingReflection) {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (slot == kUnchosenSlot) continue;
    const int reversed = slotToCode(switchCode[slot]);
    for (int p = 0; p < 8; ++p)
      EXPECT_EQ(codeBit(reversed, p), codeBit(slotToCode(slot), (8 - p) % 8)) << slot << p;
  }
  EXPECT_EQ(switchCode[kUnchosenSlot], kUnchosenSlot);
  EXPECT_STREQ(elemspop[switchCode[4]], "C7");
}

TEST(BaseLines, NinetySixConformationsEachOneOfEveryFamily) {
  std::set<std::string> labels;
  for (int i = 0; i < kConformationCount; ++i) {
    const auto c = conformationCodes(i);
    const auto s = conformationSlots(i);
    std::set<Family> families;
    std::string label;
    for (int a = 0; a < 3; ++a) {
      EXPECT_EQ(slotToCode(s[a]), c[a]) << i;
      families.insert(codeFamily(c[a]));
      label += elemspop[s[a]];
    }
    EXPECT_EQ(families, (std::set<Family>{Family::A, Family::B, Family::C})) << i;
    labels.insert(label);
  }
  // A label joins the three element names in axis order, so 96 distinct labels means no two
  // indices give the same slots in the same order.
  EXPECT_EQ(labels.size(), 96u);
  // Axis orders C A B, C B A, B C A, A C B, A B C, B A C; B from bit 3, C from i mod 8.
  const struct {
    int index;
    const char* names[3];
  } cases[] = {{0, {"C0", "A0", "B0"}},  {15, {"C7", "A0", "B1"}}, {16, {"C0", "B0", "A0"}},
               {40, {"B1", "C0", "A0"}}, {57, {"A0", "C1", "B1"}}, {64, {"A0", "B0", "C0"}},
               {95, {"B1", "A0", "C7"}}};
  for (const auto& c : cases) {
    const auto s = conformationSlots(c.index);
    for (int a = 0; a < 3; ++a) EXPECT_STREQ(elemspop[s[a]], c.names[a]) << c.index;
  }
}

}  // namespace
}  // namespace cube
