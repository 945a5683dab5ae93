// engine/gui/display_list.h - what one GUI pass drew.
//
// Every control records one command (a slider two: bar and thumb) in screen
// space: pixels, origin at the top left, y down, after engine::gui::matrix and
// the group offsets. The host draws the commands by decreasing depth, in
// recording order within one depth (DrawOrder); tests read them. Retained-UI
// commands (engine/ui) come first in the list and are drawn under the GUI.
// After the GUI pass the cameras draw; the world-space batches they draw
// immediately (engine/render/immediate.h) are kept in `world`, in order.
//
//   const engine::gui::DisplayList& list = engine::gui::LastFrame();
//   const engine::gui::DrawCommand* day = list.FindText("Day 2");
//   if (day) host.TapAt(day->TouchPosition());
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/gui/style.h"

namespace engine::gui {

// UiImage and UiText come from the retained UI (engine/ui), the rest from the GUI pass.
enum class CommandKind { Box, Label, Button, Texture, Slider, SliderThumb, UiImage, UiText };

struct DrawCommand {
    CommandKind kind = CommandKind::Label;
    Rect rect;                         // the whole control, screen pixels, top-left origin
    Rect clip;                         // the part of rect the enclosing groups leave visible
    int depth = 0;                     // engine::gui::depth when drawn
    Color tint = Color::White();       // engine::gui::color when drawn

    // content
    std::string text;
    std::string texture;               // the state's background, or the drawn texture
    Color textColor = Color::White();
    StyleStateKind state = StyleStateKind::Normal;
    float value = 0.0f;                // Slider and SliderThumb: 0..1 along the bar; UiImage: fill amount

    // text layout, copied from the style
    std::string font;                  // "" the host's default
    int fontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    TextClipping clipping = TextClipping::Overflow;
    RectOffset padding;                // in GUI units, as the style gives it
    glm::vec2 scale{1.0f};             // screen pixels per GUI unit when recorded (sizes font and padding)

    // The centre of the visible part as a touch position (bottom-left origin).
    [[nodiscard]] glm::vec2 TouchPosition() const;
};

// Immediate drawing modes (the values are the platform's).
enum class PrimitiveMode : int { Lines = 1, Triangles = 4, Quads = 7 };

struct WorldVertex {
    glm::vec3 position{0.0f};          // model space
    Color32 color;
};

// One batch a camera's pass drew: a primitive list or a mesh drawn at once.
struct WorldBatch {
    std::string camera;                // the drawing camera's object name ("" outside a pass)
    PrimitiveMode mode = PrimitiveMode::Lines;
    std::string mesh;                  // a mesh drawn at once; "" for a primitive list
    glm::mat4 matrix{1.0f};            // model matrix
    std::string material;              // the pass's material
    Color materialColor = Color::White();
    bool depthTest = true;             // the material's: false draws over everything
    std::vector<WorldVertex> vertices; // in order (none for a mesh)
};

struct DisplayList {
    std::vector<DrawCommand> commands;
    std::vector<WorldBatch> world;

    [[nodiscard]] bool Empty() const { return commands.empty(); }
    // The first command showing exactly this text (any kind), or null.
    [[nodiscard]] const DrawCommand* FindText(std::string_view text) const;
    // The first button with this text, or null.
    [[nodiscard]] const DrawCommand* FindButton(std::string_view text) const;
    // The first command drawing this texture (as picture or background), or null.
    [[nodiscard]] const DrawCommand* FindTexture(std::string_view texture) const;
    [[nodiscard]] std::vector<const DrawCommand*> All(CommandKind kind) const;
    // Every command in the order the host draws them: retained UI first, in
    // recording order, then the GUI by decreasing depth.
    [[nodiscard]] std::vector<const DrawCommand*> DrawOrder() const;
};

} // namespace engine::gui
