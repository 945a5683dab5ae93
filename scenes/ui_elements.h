// scenes/ui_elements.h - building blocks for the scenes' retained-UI screens.
//
// Each element is placed by one anchor point of its parent (0..1 per axis),
// which is also its pivot, an offset from there and a size, in canvas units.
//
//   engine::Object* root = MakeCanvas("Store", 2);
//   engine::ui::Button* close = MakeButton("Close", root, {1, 1}, {-10, -10}, {64, 64}, "btn_close");
//   engine::ui::Text* coins = MakeText("Coins", root, {0, 1}, {20, -20}, {160, 48}, 32);
//   MakeLocaText("Title", root, {400, 60}, "STORE_TITLE");   // centred, its text from the table
#pragma once

#include <string>

#include <glm/vec2.hpp>

namespace engine {
class Object;
namespace ui {
class Button;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

// A screen-space canvas with its ray caster, drawn at `_order`.
engine::Object* MakeCanvas(const std::string& _name, int _order);
// Places the object (adds its rect transform when it has none).
engine::ui::RectTransform* MakeRect(engine::Object* _object, glm::vec2 _anchor, glm::vec2 _position, glm::vec2 _size);
engine::Object* MakeElement(const std::string& _name, engine::Object* _parent, glm::vec2 _anchor, glm::vec2 _position,
                            glm::vec2 _size);
// A centred text that touches pass through.
engine::ui::Text* MakeText(const std::string& _name, engine::Object* _parent, glm::vec2 _anchor, glm::vec2 _position,
                           glm::vec2 _size, int _fontSize);
// An image that is a button.
engine::ui::Button* MakeButton(const std::string& _name, engine::Object* _parent, glm::vec2 _anchor,
                               glm::vec2 _position, glm::vec2 _size, const std::string& _sprite);
// A text in the middle of its parent that shows the table's text for `_id`.
engine::ui::Text* MakeLocaText(const std::string& _name, engine::Object* _parent, glm::vec2 _size, const char* _id);
