// Frame times of dorvanta's display under the real OpenGL (run under Xvfb;
// software rendering there): the 3-D view with its 512 depth-cued numbers, the
// 1.5-second view change, the squares view and the start screen. Each frame is
// drawn, finished and swapped, timed on the wall clock.
#include <GL/freeglut.h>
#include <benchmark/benchmark.h>

#include "toolkit/gui/canvas_window.h"
#include "cube/core/building.h"
#include "cube/gui/display.h"
#include "cube/gui/window.h"

namespace {

dorvanta::SymbolLists symbols;

void openWindow(int& argc, char** argv) {
  toolkit::openCanvasWindow(argc, argv, "dorvanta_frame_bench");
  dorvanta::setOpenGlState();
  toolkit::canvasProjection(1024, 640);
  dorvanta::invertCube(symbols);
}

// The example cube, finished, on the "Magic Constant" screen.
void finishedExample(dorvanta::DorvantaState& state) {
  for (int i : {0, 3, 5, 8, 16, 24, 32, 35, 64}) cube::addBaseCube(state.numbers, i);
  cube::finishCube(state.numbers);
  state.control.cubeDone = 3;
}

// Draws frames 1/60 s apart; `prepare` sets the state before each frame.
template <typename Prepare>
void frames(benchmark::State& bench, dorvanta::DorvantaState& state, Prepare prepare) {
  double now = 1000;
  dorvanta::displayFrame(state, now, symbols);  // the first frame brings everything to rest
  for (auto _ : bench) {
    now += 1.0 / 60;
    prepare(state, now);
    dorvanta::displayFrame(state, now, symbols);
    glutSwapBuffers();
    glFinish();
  }
  bench.counters["fps"] = benchmark::Counter(static_cast<double>(bench.iterations()),
                                             benchmark::Counter::kIsRate);
}

void ThreeDView(benchmark::State& bench) {
  static dorvanta::DorvantaState state;
  finishedExample(state);
  state.input.bigCube = 1;
  // A slow spin, as after a drag: the numbers move every frame.
  state.animation.angularVelocityVector = {0.3f, 0.5f, 0};
  frames(bench, state, [](dorvanta::DorvantaState&, double) {});
}

void ViewChange(benchmark::State& bench) {
  static dorvanta::DorvantaState state;
  finishedExample(state);
  state.input.bigCube = 1;
  // Keep the change half-way through: the numbers glide between squares and cube.
  frames(bench, state, [](dorvanta::DorvantaState& s, double now) {
    s.control.transform = 1;
    s.animation.backtosquares = 1;
    s.control.starttimer = now - 0.75;
  });
}

void SquaresView(benchmark::State& bench) {
  static dorvanta::DorvantaState state;
  finishedExample(state);
  frames(bench, state, [](dorvanta::DorvantaState&, double) {});
}

void StartScreen(benchmark::State& bench) {
  static dorvanta::DorvantaState state;
  frames(bench, state, [](dorvanta::DorvantaState&, double) {});
}

}  // namespace

BENCHMARK(ThreeDView)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(ViewChange)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(SquaresView)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(StartScreen)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv) {
  openWindow(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
