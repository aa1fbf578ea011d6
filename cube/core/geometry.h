#pragma once
// Where every cell of the magic cube sits in the 3-D model, and the depth cue
// of the numbers drawn there.
#include "cube/core/vector2d.h"

namespace cube {

constexpr float kModelSize = 304;         // cell centres lie within +-152
constexpr float kDepthMargin = 25;        // faces of the shading box pushed out by this
constexpr float kFrontDepth = 263.2792f;  // no cell centre comes nearer than this z
inline constexpr vector kTiltAxis{0.7071f, -0.7071f, 0};
constexpr double kTiltAngle = -0.5235983333333333;  // -30 degrees with pi as 3.14159

// Lattice position of cell n = 64 i + 8 j + k: k along x, j down y, i back along z,
// each coordinate in [-0.5, 0.5].
vector unitCube(int n);
// 304 * unitCube(n) in the frame.
vector cubeWarp(int n, coordinateAxes frame);
// The model point of cell n: in the frame, scaled, turned by the part of a
// rotation not yet animated (angle in degrees about axis), then tilted.
vector sizeCube(int n, coordinateAxes frame, vector axis, float angle);
// The model point of cell n in the resting cube.
vector initialCube(int n);
// Brightness factor in (0, 1] of a number drawn at p inside the box whose six
// faces (pushed out by the margin, normals outwards) are `planes`; 0 when no
// face lies ahead of p along +z.
float calculateShading(vector p, const plane planes[6]);

}  // namespace cube
