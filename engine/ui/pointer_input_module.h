// engine/ui/pointer_input_module.h - touches turned into pointer events.
//
// Keeps one PointerEventData per finger id while the finger is down and runs
// the usual pointer rules: on a press, enter, down up the hierarchy (the
// handler that takes it, else the click handler, is the pressed object),
// click counting (same object within 0.3 s of unscaled time, across
// lifted fingers of the same id), potential drag;
// on moves, enter/exit and dragging past the event system's threshold; on a
// release, up, click when the pointer is still over the pressed object's
// click handler, drop and end drag, then exit. Derived modules call
// ProcessTouchEvents from Process and add their own navigation.
//
// The mouse is one pointer with three button records (ids kMouseLeftId,
// kMouseRightId, kMouseMiddleId; finger ids are never negative). Its presses
// follow the same rules, except that a lifted mouse still hovers: after a
// release it leaves and enters as the object under it changes. Modules that
// read the mouse call GetMousePointerEventData, then ProcessMousePress,
// ProcessMove and ProcessDrag per button.
#pragma once

#include <map>
#include <memory>

#include "engine/input/input.h"
#include "engine/ui/base_input_module.h"

namespace engine::ui {

class PointerInputModule : public BaseInputModule {
public:
    static constexpr float kDoubleClickTime = 0.3f;     // seconds between presses counted as one series
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;

    // One mouse button's record and what it did this frame.
    struct MouseButtonEventData {
        PointerEventData* buttonData = nullptr;
        bool pressed = false;
        bool released = false;
    };
    struct MouseState {
        MouseButtonEventData left, right, middle;
    };

    [[nodiscard]] bool IsPointerOverGameObject(int pointerId) const override;
    // The record of a finger that is down, or null.
    [[nodiscard]] const PointerEventData* GetLastPointerEventData(int pointerId) const;

protected:
    // Every touch of this frame; true when there was any.
    bool ProcessTouchEvents();
    // The finger's record, brought up to date and ray cast.
    PointerEventData& GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released);
    void ProcessTouchPress(PointerEventData& data, bool pressed, bool released);
    // The mouse's records, brought up to date and ray cast once for all three
    // buttons; the left one carries the wheel's scroll delta.
    const MouseState& GetMousePointerEventData();
    void ProcessMousePress(const MouseButtonEventData& button);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void RemovePointerData(int pointerId);
    // Clears the selection when the press lands off the selected object.
    void DeselectIfSelectionChanged(Object* currentOverGo, BaseEventData& data);
    // Exits every pointer, forgets the records and clears the selection.
    void ClearSelection();
    [[nodiscard]] static bool ShouldStartDrag(glm::vec2 pressPosition, glm::vec2 position, float threshold,
                                              bool useDragThreshold);

private:
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool touch);
    PointerEventData& MouseRecord(int id);

    // What a lifted finger leaves for its next press, so taps count in a row.
    struct PressHistory {
        Ref<Object> lastPress;
        double clickTime = 0.0;
        int clickCount = 0;
    };
    std::map<int, std::unique_ptr<PointerEventData>> pointerData_;
    std::map<int, PressHistory> history_;
    MouseState mouseState_;
};

} // namespace engine::ui
