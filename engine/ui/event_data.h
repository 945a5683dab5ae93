// engine/ui/event_data.h - what the event system hands to event handlers.
//
// BaseEventData goes with selection, submit, cancel and update-selected
// events, AxisEventData with moves (navigation), PointerEventData with
// everything a pointer does. A handler that takes an event marks it Use();
// input modules look at Used() to decide whether to go on. Object fields are
// Refs: a pointer record lives across frames and its objects may be destroyed.
//
//   void Shop::OnPointerClick(engine::ui::PointerEventData& data) {
//       if (data.clickCount == 2) BuyAtOnce();
//       data.Use();
//   }
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine::ui {

class BaseInputModule;
class EventSystem;
class GraphicRaycaster;

// One graphic under a screen point; results come topmost first.
struct RaycastResult {
    Ref<Object> object;                // the hit graphic's object
    Ref<GraphicRaycaster> module;      // the ray caster that found it
    float distance = 0.0f;             // always 0 for screen-space canvases
    int index = 0;                     // place in the sorted results
    int depth = 0;                     // drawing position within its canvas (higher: on top)
    int sortingOrder = 0;              // its canvas's effective sorting order
    glm::vec2 screenPosition{0.0f};

    [[nodiscard]] bool IsValid() const { return object.Get() != nullptr; }
    void Clear() { *this = RaycastResult{}; }
};

enum class MoveDirection { Left, Up, Right, Down, None };

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem);
    virtual ~BaseEventData() = default;
    BaseEventData(const BaseEventData&) = default;
    BaseEventData& operator=(const BaseEventData&) = default;

    [[nodiscard]] bool Used() const { return used_; }
    void Use() { used_ = true; }
    virtual void Reset() { used_ = false; }

    [[nodiscard]] EventSystem* GetEventSystem() const;
    [[nodiscard]] BaseInputModule* CurrentInputModule() const;      // the event system's active module
    // The event system's selection; setting it runs deselect and select with this data.
    [[nodiscard]] Object* SelectedObject() const;
    void SetSelectedObject(Object* object);

private:
    Ref<EventSystem> eventSystem_;
    bool used_ = false;
};

class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;
    glm::vec2 moveVector{0.0f};
    MoveDirection moveDir = MoveDirection::None;
};

class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left, Right, Middle };

    using BaseEventData::BaseEventData;

    int pointerId = -1;                        // the touch's finger id
    InputButton button = InputButton::Left;
    glm::vec2 position{0.0f};                  // screen pixels, bottom-left origin
    glm::vec2 delta{0.0f};                     // since the last frame
    glm::vec2 pressPosition{0.0f};
    glm::vec2 scrollDelta{0.0f};
    double clickTime = 0.0;                    // unscaled time of the last press
    int clickCount = 0;                        // presses in a row on the same object
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool dragging = false;

    Ref<Object> pointerEnter;                  // the object the pointer is over
    Ref<Object> rawPointerPress;               // the object hit at the press, handler or not
    Ref<Object> pointerDrag;                   // the drag handler of the press
    Ref<Object> pointerClick;                  // the click handler of the press
    std::vector<Ref<Object>> hovered;          // every object that got pointer enter
    RaycastResult pointerCurrentRaycast;       // under the pointer now
    RaycastResult pointerPressRaycast;         // under the pointer at the press

    // The object that took the press; setting it remembers the previous one as LastPress.
    [[nodiscard]] Object* PointerPress() const { return pointerPress_.Get(); }
    void SetPointerPress(Object* object);
    [[nodiscard]] Object* LastPress() const { return lastPress_.Get(); }
    void SetLastPress(Object* object) { lastPress_ = object; }

    [[nodiscard]] bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
    [[nodiscard]] bool IsScrolling() const { return scrollDelta.x != 0.0f || scrollDelta.y != 0.0f; }

private:
    Ref<Object> pointerPress_;
    Ref<Object> lastPress_;
};

} // namespace engine::ui
