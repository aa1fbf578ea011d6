#pragma once
// Offers only codes through which the tesseract can still be completed. The generator's
// offers are the upper bound: a code stays offered only when a complete valid tesseract is
// known that holds the complete base tesseracts and a base tesseract with the chosen codes
// of the current one and this code. Such a tesseract (a witness) comes from the kept ones,
// a quick randomised completion, or the exact completion search within its budget; a code
// none of them settles is withdrawn. Every catalogue base tesseract in a witness's span
// can be exchanged into it, so one witness certifies a few hundred base tesseracts, and it
// stays useful while its span holds the complete ones. The witness behind every offered
// code is kept for the next check, so a build that only picks offered codes never runs out
// of offers.
#include "tesseract/core/state.h"

namespace tesseract {

// Narrows `onoff` (the generator's offers for the next code) to the certified codes.
void certifyOffers(TesseractState& s);

// The packed base tesseracts with the chosen codes (`prefix`, code indices from the w axis
// on) and code `code` next, accepted by the complete base tesseracts `complete`.
std::vector<std::uint32_t> familyOf(const std::vector<std::uint32_t>& complete, const std::vector<int>& prefix,
                                    int code);

// A set of 16 packed base tesseracts, each from the catalogue, passing the uniformity test.
bool isCompleteTesseract(const std::vector<std::uint32_t>& packed);

}  // namespace tesseract
