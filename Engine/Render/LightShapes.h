#pragma once
// Geometry for the light map: the falloff picture of point lights and the triangles of
// freeform polygons. Pure functions, testable without a renderer.
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Render/Bitmap.h"

namespace zeve {

// A white disc of `size` pixels whose brightness is 1 inside `innerRatio` of the radius and
// falls to 0 at the rim; a sharper falloff keeps it bright for longer.
void MakeFalloffDisc(int size, float innerRatio, float falloffIntensity, Bitmap& out);

// Ear-clipping triangulation of a simple polygon (either winding). Appends index triples to
// `out`; false when the polygon has under three points or cannot be cut (self-crossing).
bool Triangulate(const std::vector<Vector2>& polygon, std::vector<int>& out);

// The polygon grown by `distance`: every edge moved outward, corners mitred.
void OffsetPolygon(const std::vector<Vector2>& polygon, float distance, std::vector<Vector2>& out);

}  // namespace zeve
