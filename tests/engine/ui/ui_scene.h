// Small builders for retained-UI test scenes: canvases and elements placed
// by anchors, pivot, position and size.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ui_test {

inline engine::ui::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0, float scale = 1.0f,
                                      engine::Transform* parent = nullptr) {
    engine::Object* o = engine::CreateObject(name, parent);
    auto* canvas = o->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->scaleFactor = scale;
    o->AddComponent<engine::ui::GraphicRaycaster>();
    return canvas;
}

// An element of `size` with its pivot at `position` from the centre of its parent.
inline engine::ui::RectTransform* MakeRect(const std::string& name, engine::Component* parent, glm::vec2 position,
                                           glm::vec2 size) {
    engine::Object* o = engine::CreateObject(name, &parent->GetTransform());
    auto* rt = o->AddComponent<engine::ui::RectTransform>();
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
}

inline engine::ui::Image* MakeImage(const std::string& name, engine::Component* parent, glm::vec2 position,
                                    glm::vec2 size) {
    engine::ui::RectTransform* rt = MakeRect(name, parent, position, size);
    auto* image = rt->GetObject().AddComponent<engine::ui::Image>();
    image->sprite = name;
    return image;
}

// Screen pixels of the centre of a screen-centred layout point.
inline glm::vec2 Centre() { return {512.0f, 384.0f}; }

} // namespace ui_test
