// hud/gui/gui_scaling.h - the virtual GUI screen of at least 1024 x 768 units,
// scaled uniformly onto the real screen.
//
// One component in the park scene computes the mapping when it is created
// (Awake, after the scene has set its margins) and again in the first update
// after the screen's size changed (a resized window), before the gesture
// recognisers report that frame's touches; an unchanged size costs one
// comparison a frame. The results are class-wide and stay valid after it is
// gone (they then no longer follow the screen). Every value is 0 before the
// first one is created, so read them from Start on.
//
//   GuiScaling::SetScaling(true);                        // draw in virtual units
//   engine::Rect popup = GuiScaling::CreateRectScaled(0, 0, 400, 300);   // centred
//   if (GuiScaling::IsFingerInScaledRect(touch.position, popup)) ...
//
// Rectangles are (x, y, width, height) with the origin at the top left, y down.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/rect.h"
#include "engine/core/reset.h"
#include "engine/input/gesture.h"

class GuiScaling : public engine::Component {
public:
    static constexpr float kVirtualWidth = 1024.0f;
    static constexpr float kVirtualHeight = 768.0f;
    // Before the gesture recognisers, so their listeners see the frame's scaling.
    static constexpr int kExecutionOrder = engine::kGestureExecutionOrder - 1;

    // scene settings: the GUI transform's translation, real pixels
    float m_xMargin = 0.0f;
    float m_yMargin = 0.0f;

    // class-wide results (written only by the set-up)
    static inline engine::ClassStatic<float> realWidth{0.0f};       // the longer screen side, pixels
    static inline engine::ClassStatic<float> realHeight{0.0f};      // the shorter one
    static inline engine::ClassStatic<engine::Rect> realScreenRect{};
    static inline engine::ClassStatic<float> realDiagonal{0.0f};
    static inline engine::ClassStatic<float> factor{0.0f};          // real pixels per virtual unit
    static inline engine::ClassStatic<float> scaledWidth{0.0f};     // virtual units
    static inline engine::ClassStatic<float> scaledHeight{0.0f};
    static inline engine::ClassStatic<float> scaledDiagonal{0.0f};
    static inline engine::ClassStatic<engine::Rect> scaledScreenRect{};
    static inline engine::ClassStatic<engine::Rect> scaledScreenSquare{};   // centred, side scaledHeight
    static inline engine::ClassStatic<glm::mat4> matrix{glm::mat4(1.0f)};   // margins, then scale by factor
    static inline engine::ClassStatic<engine::Ref<GuiScaling>> instance{};

    // The GUI's global transform: `matrix` (true) or the identity (false).
    static void SetScaling(bool _set);
    // Virtual units; a size of 0 or less means the whole screen side, a
    // position of 0 or less means centred on that axis.
    [[nodiscard]] static engine::Rect CreateRectScaled(float _x, float _y, float _width, float _height);
    // A touch (pixels, origin bottom left) inside a virtual rectangle, edges
    // included; the margins are not subtracted.
    [[nodiscard]] static bool IsFingerInScaledRect(glm::vec2 _pos, const engine::Rect& _rect);

    void Awake() override;
    void Update() override;            // follows a change of the screen's size

private:
    void Derive();                     // every class-wide value from the screen's size

    int derivedWidth = 0;              // the screen size the values were derived from
    int derivedHeight = 0;
};
