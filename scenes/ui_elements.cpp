/*
 * Builds UI objects in layers, each helper resting on the one below: MakeElement creates a child
 * and has MakeRect place it, MakeText and MakeButton add components to that child, and
 * MakeLocaText extends a MakeText result. The returned pointers let callers set further fields. A
 * parent is dereferenced without a test, so it must not be null.
 */
#include "scenes/ui_elements.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "shell/fonts/font_type.h"
#include "shell/loca/loca_text.h"

engine::Object* MakeCanvas(const std::string& _name, int _order) {
    engine::Object* root = engine::CreateObject(_name);
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = _order;
    root->AddComponent<engine::ui::GraphicRaycaster>();
    return root;
}

engine::ui::RectTransform* MakeRect(engine::Object* _object, glm::vec2 _anchor, glm::vec2 _position, glm::vec2 _size) {
    auto* rect = _object->GetComponent<engine::ui::RectTransform>();
    if (rect == nullptr) rect = _object->AddComponent<engine::ui::RectTransform>();
    // Equal anchors pin the element to one point, so sizeDelta is its full size. With the pivot
    // there too, anchor {1, 1} and position {-10, -10} put the element's corner 10 units inside
    // the parent's same corner.
    rect->anchorMin = rect->anchorMax = _anchor;
    rect->pivot = _anchor;
    rect->anchoredPosition = _position;
    rect->sizeDelta = _size;
    return rect;
}

engine::Object* MakeElement(const std::string& _name, engine::Object* _parent, glm::vec2 _anchor,
                            glm::vec2 _position, glm::vec2 _size) {
    engine::Object* element = engine::CreateObject(_name, &_parent->GetTransform());
    MakeRect(element, _anchor, _position, _size);
    return element;
}

engine::ui::Text* MakeText(const std::string& _name, engine::Object* _parent, glm::vec2 _anchor, glm::vec2 _position,
                           glm::vec2 _size, int _fontSize) {
    auto* text = MakeElement(_name, _parent, _anchor, _position, _size)->AddComponent<engine::ui::Text>();
    text->fontSize = _fontSize;
    text->alignment = engine::gui::TextAnchor::MiddleCenter;
    // Otherwise a label lying over a button would take the tap meant for it.
    text->raycastTarget = false;
    return text;
}

engine::ui::Button* MakeButton(const std::string& _name, engine::Object* _parent, glm::vec2 _anchor,
                               glm::vec2 _position, glm::vec2 _size, const std::string& _sprite) {
    engine::Object* element = MakeElement(_name, _parent, _anchor, _position, _size);
    element->AddComponent<engine::ui::Image>()->sprite = _sprite;
    return element->AddComponent<engine::ui::Button>();
}

engine::ui::Text* MakeLocaText(const std::string& _name, engine::Object* _parent, glm::vec2 _size, const char* _id) {
    engine::ui::Text* text = MakeText(_name, _parent, {0.5f, 0.5f}, {0.0f, 0.0f}, _size, 26);
    // Sits on the text's own object; id and fontType are set only after the component has been
    // added.
    auto* loca = text->GetObject().AddComponent<LocaText>();
    loca->id = _id;
    loca->fontType = FontType::normal;
    return text;
}

