// Speed of reading the saved files and of magic-check's whole-array checks, on the
// files of the journeys.
#include <benchmark/benchmark.h>

#include "cube/core/reader.h"
#include "hypercube/core/reader.h"
#include "tesseract/core/reader.h"
#include "tests/cube/saved_cube_files.h"
#include "tests/hypercube/saved_hypercube_files.h"
#include "tests/tesseract/saved_tesseract_files.h"
#include "tools/magic_check/array_check.h"

namespace {

// Reads the first saved cube file. Its bytes are copied once, before the loop, so only the parse
// is timed; the same error string is passed to every call.
void BM_ReadCubeFile(benchmark::State& bench) {
  const std::string bytes = cube::testing::savedCubeFiles().front().bytes;
  std::string error;
  for (auto _ : bench) benchmark::DoNotOptimize(cube::readCubeFile(bytes, error));
}
BENCHMARK(BM_ReadCubeFile)->Unit(benchmark::kMicrosecond);

// Reads the third saved tesseract file, the same file BM_CheckTesseract checks, so the read and
// the check can be compared on one array.
void BM_ReadTesseractFile(benchmark::State& bench) {
  const std::string bytes = tesseract::testing::savedTesseractFiles()[2].bytes;
  std::string error;
  for (auto _ : bench) benchmark::DoNotOptimize(tesseract::readTesseractFile(bytes, error));
}
BENCHMARK(BM_ReadTesseractFile)->Unit(benchmark::kMillisecond);

void BM_ReadHypercubeFile(benchmark::State& bench) {
  const std::string bytes = hypercube::testing::savedHypercubeFiles().front().bytes;
  std::string error;
  for (auto _ : bench) benchmark::DoNotOptimize(hypercube::readHypercubeFile(bytes, error));
}
BENCHMARK(BM_ReadHypercubeFile)->Unit(benchmark::kMillisecond);

// The planes are read once, before the loop, so each iteration times only checkCube on the same
// array.
void BM_CheckCube(benchmark::State& bench) {
  const auto reading = cube::readCubePlanes(cube::testing::savedCubeFiles().front().bytes);
  for (auto _ : bench) benchmark::DoNotOptimize(magic_check::checkCube(reading.planes));
}
BENCHMARK(BM_CheckCube)->Unit(benchmark::kMicrosecond);

// Reads the planes of the same third saved tesseract file once, outside the timing, and then times
// only checkTesseract.
void BM_CheckTesseract(benchmark::State& bench) {
  const auto reading = tesseract::readTesseractPlanes(tesseract::testing::savedTesseractFiles()[2].bytes);
  for (auto _ : bench) benchmark::DoNotOptimize(magic_check::checkTesseract(reading.planes));
}
BENCHMARK(BM_CheckTesseract)->Unit(benchmark::kMillisecond);

// The file is read once, before the loop, and only its magic lines are handed to checkHypercube,
// so the timed part is the check alone.
void BM_CheckHypercube(benchmark::State& bench) {
  std::string error;
  const auto file =
      hypercube::readHypercubeFile(hypercube::testing::savedHypercubeFiles().front().bytes, error);
  for (auto _ : bench) benchmark::DoNotOptimize(magic_check::checkHypercube(file->magicLines));
}
BENCHMARK(BM_CheckHypercube)->Unit(benchmark::kMillisecond);

}  // namespace
