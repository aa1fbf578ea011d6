/*
 * Turns, mirrors and inverts the finished cube by editing its base lines. quarterTurn and
 * reflectAxis each permute face colours, move the model's frame, rewrite newCode through sortCode
 * and codeReverse, move the zero position and end with codeReorder. transformations maps an
 * operation and a symbol to up to three such steps through fixed tables and then rebuilds the
 * shown cube with unshiftFromZeroPosition.
 */
#include "cube/core/transformations.h"

#include <algorithm>

#include "cube/core/cube_numbers.h"

namespace cube {

namespace {

// A quarter turn: the base lines of axes `reversed` and `other` change places
// and the line that lands on `reversed` is Reverse'd.
struct QuarterTurn {
  int reversed, other;
  int colorTo[4], colorFrom[4];  // colorScheme[to[k]] <- colorScheme[from[k]], all at once
  vector axis;
};

constexpr QuarterTurn kXY{0, 1, {1, 2, 5, 4}, {5, 1, 4, 2}, {0, 0, 1}};
constexpr QuarterTurn kXZ{2, 0, {2, 3, 5, 0}, {3, 5, 0, 2}, {0, 1, 0}};
constexpr QuarterTurn kYZ{2, 1, {4, 3, 1, 0}, {3, 1, 0, 4}, {1, 0, 0}};

// About pi / 2, the quarter turn handed to rotateAxes.
constexpr double kQuarterTurnRadians = 1.570795;

int* zeroCoordinate(CubeState& s, int axis) {
  // Any axis other than 0 or 1 selects z.
  return axis == 0 ? &s.xposition : axis == 1 ? &s.yposition : &s.zposition;
}

// Reverse `axis` of every base cube: newCode -> sortCode, codeReverse, back.
void reverseCodes(CubeState& s, int axis) {
  // pick is left at this axis after the call.
  s.pick = axis;
  codeReverse(s);
  std::copy(std::begin(s.sortCode), std::end(s.sortCode), s.newCode);
}

void quarterTurn(CubeState& s, TransformState& t, const QuarterTurn& q) {
  // The old pointers are copied first, so the four moves read the scheme as it was, not as partly
  // rewritten.
  const float* const before[6] = {t.colorScheme[0], t.colorScheme[1], t.colorScheme[2],
                                  t.colorScheme[3], t.colorScheme[4], t.colorScheme[5]};
  for (int k = 0; k < 4; ++k) t.colorScheme[q.colorTo[k]] = before[q.colorFrom[k]];
  t.rotationAxis = q.axis;
  t.currentAxes = rotateAxes(t.currentAxes, q.axis, kQuarterTurnRadians);

  std::copy(std::begin(s.newCode), std::end(s.newCode), s.sortCode);
  // The two axes' codes change places in each base cube before the line now on `reversed` is
  // reversed.
  for (int b = 0; b < kBaseCubeCount; ++b)
    std::swap(s.sortCode[3 * b + q.reversed], s.sortCode[3 * b + q.other]);
  reverseCodes(s, q.reversed);

  int* reversedZero = zeroCoordinate(s, q.reversed);
  int* otherZero = zeroCoordinate(s, q.other);
  // The zero moves with the cube: for kXY a zero at (1, 5, 3) becomes (7 - 5, 1, 3) = (2, 1, 3).
  const int oldReversed = *reversedZero;
  *reversedZero = 7 - *otherZero;
  *otherZero = oldReversed;
  codeReorder(s);
}

// kNoStep pads the three-step tables for operations that need fewer steps.
enum Step { XY, XZ, YZ, RX, RY, RZ, kNoStep };

void runStep(CubeState& s, TransformState& t, Step step) {
  switch (step) {
    case XY: quarterTurn(s, t, kXY); break;
    case XZ: quarterTurn(s, t, kXZ); break;
    case YZ: quarterTurn(s, t, kYZ); break;
    case RX: reflectAxis(s, t, 0); break;
    case RY: reflectAxis(s, t, 1); break;
    case RZ: reflectAxis(s, t, 2); break;
    case kNoStep: break;
  }
}

using Steps = Step[3];

// Steps of the face operations 6, 7, 9..12 for the face pairs 15, 16, 17
// (a quarter turn counterclockwise is three clockwise ones).
constexpr Steps kFaceSteps[7][3] = {
    {{XY, kNoStep, kNoStep}, {XZ, kNoStep, kNoStep}, {YZ, kNoStep, kNoStep}},  // 6
    {{XY, XY, XY}, {XZ, XZ, XZ}, {YZ, YZ, YZ}},                                // 7
    {{kNoStep, kNoStep, kNoStep}, {kNoStep, kNoStep, kNoStep}, {kNoStep, kNoStep, kNoStep}},
    {{RX, kNoStep, kNoStep}, {RZ, kNoStep, kNoStep}, {RY, kNoStep, kNoStep}},  // 9
    {{XY, RY, kNoStep}, {XZ, RZ, kNoStep}, {YZ, RY, kNoStep}},                 // 10
    {{XY, RX, kNoStep}, {XZ, RX, kNoStep}, {YZ, RZ, kNoStep}},                 // 11
    {{XY, XY, kNoStep}, {XZ, XZ, kNoStep}, {YZ, YZ, kNoStep}},                 // 12
};
// Steps of "Edge Line" for the lines 18..23: a half turn, then a quarter turn.
constexpr Steps kEdgeSteps[6] = {{XY, XY, YZ}, {XZ, XZ, YZ}, {XZ, XZ, XY},
                                 {XY, XY, XZ}, {YZ, YZ, XY}, {YZ, YZ, XZ}};
// A half turn in xy then a z reflection maps (x, y, z) to (7 - x, 7 - y, 7 - z), the inversion
// through the centre.
constexpr Steps kCenterSteps = {XY, XY, RZ};

const Step* stepsOf(int freezeSymbol, int cubShift) {
  const bool facePair = cubShift >= kFacePairZ && cubShift <= kFacePairX;
  if (freezeSymbol >= kRotateClockwise && freezeSymbol <= kAxisLine && facePair)
    return kFaceSteps[freezeSymbol - kRotateClockwise][cubShift - kFacePairZ];
  if (freezeSymbol == kEdgeLine && cubShift >= kFirstEdgeLine && cubShift <= kLastEdgeLine)
    return kEdgeSteps[cubShift - kFirstEdgeLine];
  if (freezeSymbol == kCenterPoint) return kCenterSteps;
  return nullptr;
}

}  // namespace

void xyclock(CubeState& s, TransformState& t) { quarterTurn(s, t, kXY); }
void xzclock(CubeState& s, TransformState& t) { quarterTurn(s, t, kXZ); }
void yzclock(CubeState& s, TransformState& t) { quarterTurn(s, t, kYZ); }

void reflectAxis(CubeState& s, TransformState& t, int axis) {
  // Faces perpendicular to x, y, z.
  static constexpr int kFaces[3][2] = {{2, 5}, {1, 4}, {0, 3}};
  // Each frame vector's component along the mirrored axis changes sign.
  for (vector* v : {&t.currentAxes.xAxis, &t.currentAxes.yAxis, &t.currentAxes.zAxis}) {
    float* component = axis == 0 ? &v->x : axis == 1 ? &v->y : &v->z;
    *component = -*component;
  }
  // The two faces across the mirrored axis exchange colours.
  std::swap(t.colorScheme[kFaces[axis][0]], t.colorScheme[kFaces[axis][1]]);
  std::copy(std::begin(s.newCode), std::end(s.newCode), s.sortCode);
  reverseCodes(s, axis);
  int* zero = zeroCoordinate(s, axis);
  *zero = 7 - *zero;
  codeReorder(s);
}

void transformations(CubeState& s, TransformState& t, int freezeSymbol, int cubShift) {
  const coordinateAxes axesBefore = t.currentAxes;
  // Unknown combinations run no step but still reach the rebuild below.
  if (const Step* steps = stepsOf(freezeSymbol, cubShift))
    for (int k = 0; k < 3; ++k) runStep(s, t, steps[k]);
  // A rotation is animated by rotateAngle, so the frame keeps its value.
  if (freezeSymbol == kRotateClockwise || freezeSymbol == kCounterclockwise) {
    t.rotateAngle = freezeSymbol == kRotateClockwise ? 90.0f : -90.0f;
    t.currentAxes = axesBefore;
  }
  // Runs on every call, even when no step ran.
  unshiftFromZeroPosition(s);
}

void commitReversedNumbers(CubeState& s) {
  std::copy(std::begin(s.numberArray), std::end(s.numberArray), s.cubArray);
  // E.g. a zero coordinate of 6 becomes 2 and 3 becomes 7.
  for (int* p : {&s.xposition, &s.yposition, &s.zposition}) *p = (*p + 4) % 8;
}

}  // namespace cube
