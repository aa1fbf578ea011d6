#pragma once
// The exact search for the rest of a tesseract: given complete base tesseracts, is there a
// set of further base tesseracts that completes them to 16 uniform ones, one of them taken
// from a given family (the base tesseracts a code leaves open)?
//
// Only the kernel matters (see hspace.h). A base tesseract with its D code on an axis that
// carries none yet is always accepted and changes nothing but that axis's reference, so the
// search adds kernel vectors only: 12 - m of them, each the XOR of a new base tesseract with
// the reference of its D axis. On an axis with a reference, the candidates are the 96
// patterns of the other three axes XORed with the reference, with every accepted D table.
// On an axis without one, a kernel vector is the XOR of two new base tesseracts there, and
// all further ones on that axis must share one of them (the "opener"): each such candidate
// carries the set of opener patterns (up to the kernel) it can be built on, and the search
// keeps their intersection per axis.
//
// Candidates are kernel classes: x and x + w (w in the kernel) complete alike, and below
// chosen candidates S, so do x and x + s (s in the span of S): one of each is kept. The
// search enumerates sets of candidates in index order (each set once), keeping only
// candidates that still join every XOR of the chosen ones, tested as popcounts over the
// fibers (fibers.h). A set of 12 - m candidates completes the tesseract; none means nothing
// does.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "tesseract/core/fibers.h"
#include "tesseract/core/hspace.h"

namespace tesseract::completion {

enum class Verdict { completes, stuck, undecided };

// The search's work limit, in fiber tests; shared by the searches of one offer.
struct Budget {
    long tests;
    bool spent() const { return tests < 0; }
};

class CompletionSearch {
public:
    // Prepares the candidates of the state. With more than `maxCandidates` the search is not
    // prepared and every question answers undecided.
    CompletionSearch(const hspace::KernelState& state, int maxCandidates);
    ~CompletionSearch();

    bool prepared() const { return prepared_; }
    int candidateCount() const { return static_cast<int>(candidates_.size()); }

    // Is there a completion containing one of `family` (packed base tesseracts, each accepted
    // by the state)? On `completes`, `witness` receives the base tesseracts to add; their span
    // with the state's holds a family member.
    Verdict through(const std::vector<std::uint32_t>& family, Budget& budget, std::vector<std::uint32_t>* witness);

private:
    struct Candidate {
        std::uint32_t x;  // reduced by the kernel
        int axis;
        bool referenced;                       // its axis has a reference
        std::array<std::uint64_t, 2> openers;  // opener classes it can be built on (axis without reference)
    };
    using Openers = std::array<std::array<std::uint64_t, 2>, 4>;
    using Bits = std::vector<std::uint64_t>;
    struct Node;
    class ClassIndex;

    void prepare(int maxCandidates);
    int openerClass(int axis, std::uint32_t patternH) const;
    bool openersMeet(const Openers& open, int u) const;
    const Bits& row(int v, Budget& budget);
    void keepOnePerClass(const Node& node, Bits& next) const;
    bool choose(Node& node, int v, const Bits& after, int need, Budget& budget);
    bool search(Node& node, Bits allowed, int need, Budget& budget);
    bool firstFrom(const std::vector<int>& first, Node& node, Budget& budget);
    std::vector<std::uint32_t> buildWitness(const std::vector<int>& path, const Openers& open, int familyAxis,
                                            std::uint32_t familyOpener) const;

    hspace::KernelState state_;
    int need_ = 0;
    bool prepared_ = false;
    std::vector<std::uint32_t> kernelMembers_;
    std::unique_ptr<hspace::Fibers> fibers_;
    std::unique_ptr<ClassIndex> index_;
    std::vector<Candidate> candidates_;
    std::vector<hspace::FiberBits> bits_;
    std::array<hspace::Basis, 4> projection_;            // the kernel without axis d
    std::array<std::vector<std::uint32_t>, 4> openerH_;  // opener classes: reduced tables
    std::array<std::vector<int>, 4> openerPattern_;      // and a pattern of each
    std::vector<Bits> rows_;                             // joinable pairs, computed on demand
    int words_ = 0;
};

}  // namespace tesseract::completion
