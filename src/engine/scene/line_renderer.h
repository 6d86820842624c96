#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/timing/tween_curve.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class LineTextureMode {
    Stretch, // the texture runs once along the whole line
    Tile,    // the texture repeats every tileLength units
};

struct LineVertex {
    Vec3 position; // world space (canvas units)
    Vec2 uv;       // u along the line, v across it (0 on the right side, 1 on the left)
    Color color;
};

// Triangles (three indices each) over the vertices.
struct LineMesh {
    std::vector<LineVertex> vertices;
    std::vector<std::uint32_t> indices;
};

// A line through a list of points, with a width and a colour along its length. It draws nothing
// itself: the draw layer asks for its mesh and places it among the UI by sortingOrder.
//
// Widths and colours are taken at the share of the line's length (0 at the first point, 1 at the
// last). Joins are mitred (with a limit) unless cornerVertices rounds them; endCapVertices rounds the
// ends. Points are in the node's space unless useWorldSpace.
//
//   auto line = node->add<LineRenderer>();
//   line->setPositions({{0, 0, 0}, {200, 80, 0}, {400, 0, 0}});
//   line->startWidth = line->endWidth = 12;
//   line->colorGradient = Gradient::between(gold, gold.withAlpha(0));
class LineRenderer : public Component {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = false;
    float startWidth = 1;
    float endWidth = 1;
    std::optional<AnimationCurve> widthCurve; // replaces the start and end widths when set
    float widthMultiplier = 1;
    Gradient colorGradient;
    bool loop = false; // joins the last point back to the first
    int cornerVertices = 0;
    int endCapVertices = 0;
    LineTextureMode textureMode = LineTextureMode::Stretch;
    float tileLength = 1;
    std::string sprite;
    int sortingOrder = 0;

    void setPositions(std::vector<Vec3> points) { positions = std::move(points); }
    // Throws when the index is out of range.
    void setPosition(std::size_t index, Vec3 point);
    std::size_t positionCount() const { return positions.size(); }
    void setColors(Color start, Color end) { colorGradient = Gradient::between(start, end); }
    // The width at a share of the length.
    float widthAt(float share) const;

    LineMesh mesh() const;
    void buildMesh(LineMesh& out) const;
};

} // namespace engine
