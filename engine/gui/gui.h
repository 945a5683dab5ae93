// engine/gui/gui.h - the immediate-mode GUI: controls drawn and answered in
// one call, inside a component's OnGUI.
//
// GUI space has its origin at the top left with y down; `matrix` maps it to
// screen pixels (same origin). Each control records a command in the current
// pass's display list (display_list.h) and answers the pointer (the first
// touch, engine/input/input.h) at once. The engine runs exactly one GUI pass
// per frame, around every component's OnGUI; the last finished pass's list
// stays readable (LastFrame) until the next pass ends.
//
//   void Hud::OnGUI() {
//       engine::gui::matrix = GuiScaling::matrix;
//       engine::gui::BeginGroup({100, 50, 300, 200});     // offset and clip
//       if (engine::gui::Button({10, 10, 120, 40}, "Shop")) OpenShop();
//       engine::gui::EndGroup();
//   }
//
// `matrix`, `color` and `depth` are shared by every component's OnGUI: they
// keep what the last one set (also across frames) until someone sets them
// again; ResetWorld restores identity, opaque white and 0.
#pragma once

#include <string_view>

#include <glm/mat4x4.hpp>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/gui/display_list.h"
#include "engine/gui/style.h"

namespace engine::gui {

// --- global state -------------------------------------------------------------
extern glm::mat4 matrix;       // GUI space to screen pixels; identity by default
extern Color color;            // tint of everything drawn; opaque white by default
extern int depth;              // draw order: higher depths are drawn first (further back)

// --- controls -----------------------------------------------------------------
// Rectangles are in GUI units, relative to the innermost group. A control
// wholly outside its groups' clip draws and answers nothing.
void Label(const Rect& rect, std::string_view text);
void Label(const Rect& rect, std::string_view text, const GuiStyle& style);
void Box(const Rect& rect, std::string_view text);
void Box(const Rect& rect, std::string_view text, const GuiStyle& style);
void DrawTexture(const Rect& rect, std::string_view texture);      // a named texture, stretched to rect

// True in the frame a press that began inside the button's visible rect is
// released inside it. Overlapping buttons answer independently.
bool Button(const Rect& rect, std::string_view text);
bool Button(const Rect& rect, std::string_view text, const GuiStyle& style);

// The value after this frame's input, within [leftValue, rightValue]: a press
// that began on the bar sets it from the pointer's x while held.
float HorizontalSlider(const Rect& rect, float value, float leftValue, float rightValue);
float HorizontalSlider(const Rect& rect, float value, float leftValue, float rightValue,
                       const GuiStyle& slider, const GuiStyle& thumb);

// groups: every BeginGroup needs its EndGroup in the same OnGUI
void BeginGroup(const Rect& rect);   // later rects are relative to its corner and clipped to it
void EndGroup();

// --- the pass (engine wiring; GUI-only tests may call these directly) --------
void BeginPass();                    // starts an empty list
void EndPass();                      // closes open groups (error line) and publishes the list
[[nodiscard]] bool InPass();
[[nodiscard]] const DisplayList& LastFrame();      // the last finished pass
[[nodiscard]] const DisplayList& CurrentPass();    // what the running pass has drawn so far
// The retained UI's commands for the pass that ends next, drawn under the GUI;
// works before or inside the pass, so the two need no hook order.
void RecordRetained(DrawCommand command);
// A camera's world batch, appended to the last finished pass (cameras draw after it).
void RecordWorld(WorldBatch batch);

} // namespace engine::gui
