#pragma once

#include "engine/object/Ref.h"
#include "engine/render/Mesh.h"
#include "presentation/shapes/PolyLine.h"

namespace game::ShapeTools::GeometryUtils {

/// The vertex layout of extruded meshes: position, normal and texture coordinate.
using SimpleVertex = engine::MeshVertex;

namespace Modifiers {

/// A strip from the line up to z = height, its top moved sideways by the inset. The texture repeats once a unit.
Ref<engine::Mesh> ExtrudePolyline(const PolyLine& line, float height, float inset, bool flipNormals, bool reverse);

}

namespace WallBuilder {

/// Always a new, empty mesh.
Ref<engine::Mesh> Build(const PolyLine& line, float height, float thickness);

}

}
