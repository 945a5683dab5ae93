// engine/host/world_sketch.h - the world as flat shapes seen through a camera.
//
// What a window host draws of a scene that has no art: every collider a ray
// cast can hit now and every visible renderer, projected through a camera
// into screen pixels, each in its material's colour or else its kind's and
// labelled with its object's name, so a person sees what is where and what
// a tap will hit.
// Shapes tell things apart at a glance: a box collider is a block with its
// edges, a flat one (a mat on the floor) only its face, a sphere a disc, a
// renderer without a collider a small disc of its object's scale, and a
// sprite its picture on its quad. A grid on the ground (y = 0) makes the
// camera's moves visible where the scene is empty. Only engine data is
// read: transforms, colliders, renderers, projectors and their materials.
//
//   const engine::Camera* camera = engine::Camera::Main();
//   engine::WorldSketch sketch = engine::SketchWorld(*camera);
//   for (const engine::SketchLine& line : sketch.grid) DrawLine(line.from, line.to);
//   for (const engine::SketchShape& shape : sketch.shapes) {     // far first
//       FillPolygon(shape.outline, shape.color);
//       DrawText(shape.label, shape.labelAt);
//   }
//
// Points are screen pixels with the display list's orientation (origin at the
// top left, y down), so one drawing pass serves both.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/color.h"

namespace engine {

class Camera;

struct SketchLine {
    glm::vec2 from{0.0f};
    glm::vec2 to{0.0f};
};

struct SketchShape {
    enum class Kind {
        Box,       // a box collider: its outline and its twelve edges
        Flat,      // a box collider thinner than a fifth of its width: its face
        Sphere,    // a sphere collider: a disc
        Marker,    // a renderer without a collider: a small disc
        Sprite,    // a sprite renderer: its picture on its quad
    };

    Kind kind = Kind::Box;
    std::vector<glm::vec2> outline;    // convex, in drawing order around the shape; a sprite's
                                       // corners from its picture's top left, clockwise
    std::vector<SketchLine> edges;     // a box's twelve edges; empty for the others
    Color color;                       // its renderer's (or projector's) material colour where that
                                       // is not white, else its kind's, at the material's alpha;
                                       // a sprite's tint
    std::string picture;               // a sprite's picture name; "" for the others
    std::string label;                 // the object's name
    glm::vec2 labelAt{0.0f};           // where the shape's centre lies on screen
    float distance = 0.0f;             // of the centre in front of the camera
};

struct WorldSketch {
    std::vector<SketchLine> grid;      // the ground grid, clipped to the camera's near plane (none
                                       // for a level orthographic camera, which sees the ground edge on)
    std::vector<SketchShape> shapes;   // sorted far to near; nothing behind the camera or off screen
};

// --- sketching ------------------------------------------------------------------

// The scene as the camera sees it on a screen of engine::Screen's size.
[[nodiscard]] WorldSketch SketchWorld(const Camera& camera);

// --- colours of kinds -------------------------------------------------------------

// The part of a name that tells its kind: up to the first '_', ' ', '(' or
// digit ("Box_otter_2" and "Box_fox_0" are both "Box"); the whole name when
// that leaves nothing.
[[nodiscard]] std::string_view KindOf(std::string_view name);
// A stable, fairly bright, opaque colour for a name: the same name gives the
// same colour on every run (a picture-less texture is drawn in its name's). A
// plain colour word ("black", "white", "red", ...) is that colour.
[[nodiscard]] Color NameColor(std::string_view name);
// The colour of a name's kind: NameColor(KindOf(name)).
[[nodiscard]] Color KindColor(std::string_view name);

} // namespace engine
