#include "hypercube/core/search.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "hypercube/core/baselines.h"
#include "hypercube/core/generator.h"
#include "hypercube/core/uniformity.h"

namespace hypercube {
namespace {

std::vector<std::uint32_t> familyOf(int letter) {
  std::vector<std::uint32_t> family;
  for (int k = 0; k < linesPerLetter[letter]; ++k) {
    family.push_back(static_cast<std::uint32_t>(lineCode(letter, k)));
  }
  return family;
}

const std::vector<std::uint32_t>& dLines() {
  static const std::vector<std::uint32_t> family = familyOf(3);
  return family;
}

const std::vector<std::uint32_t>& eLines() {
  static const std::vector<std::uint32_t> family = familyOf(4);
  return family;
}

int draw(int range) { return std::rand() % range; }

bool listIsFull(int hits, int capacity) { return hits < 0 || hits >= capacity; }

void listSingle(HypercubeState& state, std::string text) {
  state.potBaseLines[state.hits / 5][state.hits % 5] = std::move(text);
  ++state.hits;
}

// Exact test of a scan's last row with `code` in the free cell, prepared once
// per table.
bool scanPasses(HypercubeState& state, CellScan& scan, int column, int code,
                const std::vector<std::uint32_t>& family) {
  if (!scan.preparedFor(state.baseLines, state.order, column, family)) {
    scan.prepare(state.baseLines, state.order, column, family);
  }
  return scan.passes(code);
}

bool rowsAboveAreUniform(HypercubeState& state) {
  SearchCache& cache = state.searchCache;
  const std::size_t bytes = sizeof(int) * 5 * static_cast<std::size_t>(state.order);
  if (cache.rowSearchOrder != state.order ||
      std::memcmp(cache.rowSearchRows, state.baseLines, bytes) != 0) {
    cache.rowSearchOrder = state.order;
    std::memcpy(cache.rowSearchRows, state.baseLines, bytes);
    cache.rowSearchRowsUniform = isUniform(state.baseLines, state.order);
  }
  return cache.rowSearchRowsUniform;
}

bool validScanCell(const HypercubeState& state, int column) {
  return state.order >= 1 && state.order <= 25 && column >= 0 && column < 5;
}

}  // namespace

void findNext(HypercubeState& state) {
  state.good = 0;
  if (state.order < 0 || state.order > 24 || listIsFull(state.hits, 25)) return;
  const int p = draw(120);
  int a = lineCode(0, 0);
  int b = lineCode(1, draw(2));
  int c = lineCode(2, draw(8));
  int d = lineCode(3, draw(128));
  int e = lineCode(4, draw(32768));
  shuffl(&a, &b, &c, &d, &e, p);
  int* row = state.baseLines[state.order];
  int kept[5];
  std::memcpy(kept, row, sizeof kept);
  const int drawn[5] = {a, b, c, d, e};
  std::memcpy(row, drawn, sizeof drawn);
  if (rowsAboveAreUniform(state) && lastRowKeepsUniform(state.baseLines, state.order + 1)) {
    state.good = 1;
    for (int column = 0; column < 5; ++column) {
      state.potBaseLines[state.hits][column] = baseLineText(drawn[column]);
    }
    ++state.hits;
  }
  state.good = 0;
  std::memcpy(row, kept, sizeof kept);
}

void findNextd(HypercubeState& state) {
  state.good = 0;
  if (!validScanCell(state, state.dSpot) || listIsFull(state.hits, candidateCount)) return;
  const int code = state.baseLines[state.order - 1][state.dSpot];
  const bool isScannedLine =
      state.dValue >= 0 && state.dValue < 128 && code == lineCode(3, state.dValue);
  const bool passes = isScannedLine
                          ? scanPasses(state, state.searchCache.dScan, state.dSpot, code, dLines())
                          : isUniform(state.baseLines, state.order);
  if (passes) {
    state.good = 1;
    listSingle(state, lineText('D', state.dValue));
  }
  state.good = 0;
}

void findNexte(HypercubeState& state) {
  if (!validScanCell(state, state.eSpot) || listIsFull(state.hits, candidateCount)) return;
  const int k = draw(32768);
  // The scan is prepared for the free cell, so the line need not be put into it.
  if (scanPasses(state, state.searchCache.eScan, state.eSpot, lineCode(4, k), eLines())) {
    listSingle(state, lineText('E', k));
  }
}

void findeSet(HypercubeState& state) {
  if (state.member < 1 || state.member > 5) return;
  if (state.member > 1 && !checkLine(state.group, state.member - 1)) state.hits = 1000;
  if (state.hits == 1000 || listIsFull(state.hits, candidateCount)) return;
  const int k = draw(32768);
  int& freeCell = state.group[state.member - 1];
  freeCell = lineCode(4, k);
  if (checkLine(state.group, state.member)) listSingle(state, lineText('E', k));
  freeCell = 0;
}

}  // namespace hypercube
