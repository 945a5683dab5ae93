// engine/ui/graphic_raycaster.h - pointer ray casts against a canvas's graphics.
//
// Sits on a canvas. A cast finds the graphics whose nearest canvas is this
// one, that are raycastTarget, contain the point (inside their RectMask2D
// parents) and are not under a canvas group that lets ray casts through.
// Nested canvases need a ray caster of their own. Results carry the canvas's
// effective sorting order and the graphic's drawing position; the event
// system sorts them topmost first.
//
//   canvasObject->AddComponent<engine::ui::GraphicRaycaster>();
//   std::vector<engine::ui::RaycastResult> hits;
//   engine::ui::EventSystem::Current()->RaycastAll(pointer, hits);
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/instance_list.h"
#include "engine/ui/event_data.h"

namespace engine::ui {

class Canvas;

class GraphicRaycaster : public Component {
public:
    GraphicRaycaster();
    ~GraphicRaycaster() override;

    // Appends this canvas's hits at data.position (unsorted).
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results);
    [[nodiscard]] Canvas* GetCanvas() const;

    // Every ray caster there is, in creation order (enabled, active or not).
    [[nodiscard]] static const std::vector<GraphicRaycaster*>& All() { return all_.InCreationOrder(); }

private:
    static inline InstanceList<GraphicRaycaster> all_;
};

} // namespace engine::ui
