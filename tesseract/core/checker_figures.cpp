/*
 * Builds the 39 lists of checker figures once, on the first call of families. The index of each
 * list is the type number that checker.cpp uses. Each figure is a kind plus parameters (step and
 * shift vectors, box sides, or axis order with far or sign) and a label. Each factory combines
 * axis pairs or triples, signs and side lengths in a fixed order, and that order is the sub-type
 * order the labels show. No cell positions are computed here; figureCell turns the parameters into
 * cells.
 */
#include "tesseract/core/checker_figures.h"

#include <algorithm>

namespace tesseract::figures {

namespace {

const char letter[4] = {'w', 'x', 'y', 'z'};
const char* const longName[4] = {"row", "column", "pillar", "file"};
const char* const shortName[4] = {"row", "col", "pil", "file"};
// Axis pairs and triples in label order.
const int pairs[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
const int triples[4][3] = {{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}};

// Only +1 and -1 are passed, and anything not positive prints as a minus.
std::string sign(int s) { return s > 0 ? "+" : "-"; }

// The direction +1 on axis a, s1 on b and (when given) s2 on c.
std::array<int, 4> direction(int a, int b, int s1, int c = -1, int s2 = 0) {
    // The first axis is fixed at +1, so the sign choices cover only directions with a positive
    // first component.
    std::array<int, 4> d{};
    d[static_cast<std::size_t>(a)] = 1;
    d[static_cast<std::size_t>(b)] = s1;
    if (c >= 0) d[static_cast<std::size_t>(c)] = s2;
    return d;
}

Figure line(std::string label, std::array<int, 4> step, std::array<int, 4> shift = {}) {
    Figure f;
    f.label = std::move(label);
    f.kind = Kind::line;
    f.step = step;
    f.shift = shift;
    return f;
}

// The sides go into `step`, from which figureCell takes side - 1 as the far corner's offset. The
// label reads, for example, 2X4X4X4.
Figure box(const std::array<int, 4>& sides) {
    Figure f;
    f.kind = Kind::box;
    f.step = sides;
    f.label = std::to_string(sides[0]) + "X" + std::to_string(sides[1]) + "X" + std::to_string(sides[2]) + "X" +
              std::to_string(sides[3]);
    return f;
}

std::vector<Figure> lines1D() {
    std::vector<Figure> v;
    for (int a = 0; a < 4; ++a) {
        std::array<int, 4> d{};
        d[static_cast<std::size_t>(a)] = 1;
        v.push_back(line(longName[a], d));
    }
    return v;
}

std::vector<Figure> diagonals2D() {
    std::vector<Figure> v;
    for (const auto& p : pairs)
        for (int s : {1, -1})
            v.push_back(
                line(std::string{letter[p[0]]} + " +, " + letter[p[1]] + " " + sign(s), direction(p[0], p[1], s)));
    return v;
}

std::vector<Figure> diagonals3D() {
    std::vector<Figure> v;
    for (const auto& t : triples)
        for (int s1 : {1, -1})
            for (int s2 : {1, -1})
                v.push_back(line(std::string{letter[t[0]]} + " +, " + letter[t[1]] + " " + sign(s1) + ", " +
                                     letter[t[2]] + " " + sign(s2),
                                 direction(t[0], t[1], s1, t[2], s2)));
    return v;
}

std::vector<Figure> diagonals4D() {
    std::vector<Figure> v;
    for (int sx : {1, -1})
        for (int sy : {1, -1})
            for (int sz : {1, -1})
                v.push_back(line("w+,x" + sign(sx) + ",y" + sign(sy) + ",z" + sign(sz), {1, sx, sy, sz}));
    return v;
}

std::vector<Figure> corners() {
    std::vector<Figure> v;
    // Sides 2..9 give eight boxes with equal sides; side s puts the corners s - 1 apart on every
    // axis.
    for (int s = 2; s <= 9; ++s) v.push_back(box({s, s, s, s}));
    return v;
}

// Shift sets over the axes `others` in label order: each alone, each pair, all of them.
std::vector<std::pair<std::array<int, 4>, std::string>> shiftSets(const std::vector<int>& others, bool withShiftWord) {
    std::vector<std::pair<std::array<int, 4>, std::string>> sets;
    auto mask = [](std::initializer_list<int> axes) {
        std::array<int, 4> m{};
        for (int a : axes) m[static_cast<std::size_t>(a)] = 1;
        return m;
    };
    // Only the shifted-line families add the word shift, and the set of all three axes never gets
    // it.
    const std::string tail = withShiftWord ? " shift" : "";
    // With three other axes this yields 3 singles, 3 pairs and the triple, 7 sets in all. With two
    // other axes it yields 2 singles and 1 pair, 3 sets.
    for (int a : others) sets.push_back({mask({a}), longName[a] + tail});
    for (std::size_t i = 0; i < others.size(); ++i)
        for (std::size_t j = i + 1; j < others.size(); ++j)
            sets.push_back(
                {mask({others[i], others[j]}), std::string(shortName[others[i]]) + "&" + shortName[others[j]] + tail});
    if (others.size() == 3)
        sets.push_back({mask({others[0], others[1], others[2]}),
                        std::string(shortName[others[0]]) + "&" + shortName[others[1]] + "&" + shortName[others[2]]});
    return sets;
}

std::vector<int> axesOtherThan(std::initializer_list<int> used) {
    std::vector<int> others;
    for (int a = 0; a < 4; ++a)
        if (std::find(used.begin(), used.end(), a) == used.end()) others.push_back(a);
    return others;
}

std::vector<Figure> shiftedLines(int axis) {
    std::vector<Figure> v;
    std::array<int, 4> d{};
    d[static_cast<std::size_t>(axis)] = 1;
    // Lines along `axis`, one for each of the 7 shift sets over the other three axes.
    for (const auto& [mask, name] : shiftSets(axesOtherThan({axis}), true)) v.push_back(line(name, d, mask));
    return v;
}

std::vector<Figure> shiftedPlaneDiagonals(int a, int b) {
    std::vector<Figure> v;
    for (int s : {1, -1}) {
        const auto d = direction(a, b, s);
        const std::string head = std::string{letter[a]} + "+" + letter[b] + sign(s) + " ";
        // Two signs times the 3 shift sets over the two remaining axes give 6 figures per axis
        // pair.
        for (const auto& [mask, name] : shiftSets(axesOtherThan({a, b}), false))
            v.push_back(line(head + name, d, mask));
    }
    return v;
}

std::vector<Figure> shifted3DDiagonals() {
    std::vector<Figure> v;
    for (const auto& t : triples) {
        const int other = axesOtherThan({t[0], t[1], t[2]})[0];
        std::array<int, 4> mask{};
        mask[static_cast<std::size_t>(other)] = 1;
        // For each axis triple, four sign pairs, each shifted along the one axis left out: 16
        // figures in all.
        for (int s1 : {1, -1})
            for (int s2 : {1, -1})
                v.push_back(line(std::string{letter[t[0]]} + "+" + letter[t[1]] + sign(s1) + letter[t[2]] + sign(s2) +
                                     " " + longName[other],
                                 direction(t[0], t[1], s1, t[2], s2), mask));
    }
    return v;
}

// Sides p and q: one q at position 4, 3, 2, 1; two q at (3,4), (2,4), (1,4), (2,3), (1,3),
// (1,2); three q with the p at position 1, 2, 3, 4.
std::vector<Figure> prismsTwoSides(int p, int q) {
    // Fourteen boxes per side pair: 4 with one q, 6 with two and 4 with three.
    std::vector<Figure> v;
    auto with = [&](std::initializer_list<int> qPositions) {
        std::array<int, 4> sides{p, p, p, p};
        for (int pos : qPositions) sides[static_cast<std::size_t>(pos - 1)] = q;
        v.push_back(box(sides));
    };
    for (int pos : {4, 3, 2, 1}) with({pos});
    for (const auto& [i, j] : {std::pair{3, 4}, {2, 4}, {1, 4}, {2, 3}, {1, 3}, {1, 2}}) with({i, j});
    for (int pPos : {1, 2, 3, 4}) {
        std::array<int, 4> sides{q, q, q, q};
        sides[static_cast<std::size_t>(pPos - 1)] = p;
        v.push_back(box(sides));
    }
    return v;
}

// c everywhere except two positions holding a then b, then b then a.
std::vector<Figure> prismsThreeSides(int a, int b, int c) {
    std::vector<Figure> v;
    // Two orders of a and b times 6 position pairs give 12 boxes.
    for (const auto& [first, second] : {std::pair{a, b}, {b, a}})
        for (const auto& [i, j] : {std::pair{1, 2}, {1, 3}, {2, 3}, {1, 4}, {2, 4}, {3, 4}}) {
            std::array<int, 4> sides{c, c, c, c};
            sides[static_cast<std::size_t>(i - 1)] = first;
            sides[static_cast<std::size_t>(j - 1)] = second;
            v.push_back(box(sides));
        }
    return v;
}

// The 24 orderings of 2, 4, 6, 8 in lexicographic order, half of them.
std::vector<Figure> prismsAllSides(bool secondHalf) {
    std::vector<Figure> v;
    std::array<int, 4> sides{2, 4, 6, 8};
    int n = 0;
    do {
        // n counts the permutations from 0. The sorted start 2,4,6,8 lets next_permutation walk
        // all 24, so the first 12 go to type 35 and the rest to type 36.
        if ((n++ >= 12) == secondHalf) v.push_back(box(sides));
    } while (std::next_permutation(sides.begin(), sides.end()));
    return v;
}

std::vector<Figure> shiftedCubes() {
    std::vector<Figure> v;
    for (bool far : {false, true})
        for (int k = 3; k >= 0; --k) {  // the axis left out: z, y, x, w
            // The three remaining axes, in increasing order, form the cube; the left-out axis is
            // stored fourth for the far move.
            const auto cube = axesOtherThan({k});
            Figure f;
            f.kind = Kind::shiftedCubes;
            f.axes = {cube[0], cube[1], cube[2], k};
            f.far = far;
            const std::string name{letter[cube[0]], letter[cube[1]], letter[cube[2]]};
            // The label reads, for example, xyz shift xyz for the near figure and xyz shift wxyz
            // for the far one.
            f.label = name + " shift " + (far ? "wxyz" : name);
            v.push_back(f);
        }
    return v;
}

std::vector<Figure> beadedSquares() {
    std::vector<Figure> v;
    for (const auto& p : pairs)
        for (int s : {1, -1}) {
            Figure f;
            f.kind = Kind::beadedSquares;
            // Only the first two entries of `axes` are read for this kind; the sign applies to the
            // second axis.
            f.axes = {p[0], p[1], 0, 0};
            f.sign = s;
            f.label = std::string{letter[p[0]], letter[p[1]]} + " sqyare +" + sign(s);
            v.push_back(f);
        }
    return v;
}

std::array<std::vector<Figure>, 39> makeFamilies() {
    std::array<std::vector<Figure>, 39> f;
    f[0] = lines1D();
    f[1] = diagonals2D();
    f[2] = diagonals3D();
    f[3] = diagonals4D();
    f[4] = corners();
    for (int a = 0; a < 4; ++a) f[static_cast<std::size_t>(5 + a)] = shiftedLines(a);
    for (int i = 0; i < 6; ++i) f[static_cast<std::size_t>(9 + i)] = shiftedPlaneDiagonals(pairs[i][0], pairs[i][1]);
    f[15] = shifted3DDiagonals();
    const int twoSides[7][2] = {{2, 4}, {2, 6}, {2, 8}, {4, 6}, {4, 8}, {6, 8}, {3, 7}};
    for (int i = 0; i < 7; ++i) f[static_cast<std::size_t>(16 + i)] = prismsTwoSides(twoSides[i][0], twoSides[i][1]);
    // Each triple is (a, b, c), with c on the two remaining positions; {4,6,2} is the prisms
    // 4-6-2-2 type.
    const int threeSides[12][3] = {{4, 6, 2}, {4, 8, 2}, {6, 8, 2}, {2, 6, 4}, {2, 8, 4}, {6, 8, 4},
                                   {2, 4, 6}, {2, 8, 6}, {4, 8, 6}, {2, 4, 8}, {2, 6, 8}, {4, 6, 8}};
    for (int i = 0; i < 12; ++i)
        f[static_cast<std::size_t>(23 + i)] = prismsThreeSides(threeSides[i][0], threeSides[i][1], threeSides[i][2]);
    f[35] = prismsAllSides(false);
    f[36] = prismsAllSides(true);
    f[37] = shiftedCubes();
    f[38] = beadedSquares();
    return f;
}

}  // namespace

const std::array<std::vector<Figure>, 39>& families() {
    // A function-local static is initialised once on first use, even when first calls happen
    // concurrently.
    static const std::array<std::vector<Figure>, 39> all = makeFamilies();
    return all;
}

}  // namespace tesseract::figures
