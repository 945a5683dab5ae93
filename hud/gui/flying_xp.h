// hud/gui/flying_xp.h - one experience gain as a number that moves and fades
// over its life, on its own scene object, which it destroys when done.
//
//   engine::Object* o = engine::CreateObject("FlyingXP");
//   o->AddComponent<FlyingXP>()->Setup(25, -100.0f, 2.0f, xpStyle);
//   o->AddComponent<FlyingXP>()->Setup(25, {300.0f, 200.0f}, -100.0f, 2.0f, xpStyle);
//
// The number starts at a given point, or centred at 30 % of the virtual
// screen's height, travels `way` virtual units down (negative: up) and fades
// out over the second half of its life.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/gui/style.h"

class FlyingXP : public engine::Component {
public:
    // Starts centred at 30 % of the screen's height.
    void Setup(int _value, float _way, float _duration, const engine::gui::GuiStyle& _style);
    // Starts with its top-left corner at `_startPos` (virtual units).
    void Setup(int _value, glm::vec2 _startPos, float _way, float _duration, const engine::gui::GuiStyle& _style);

    [[nodiscard]] const std::string& Text() const { return text; }
    [[nodiscard]] glm::vec2 StartPos() const { return startPos; }

    void Update() override;
    void OnGUI() override;

private:
    std::string text;
    float counter = 0.0f;              // seconds alive
    glm::vec2 startPos{0.0f};          // virtual units
    float way = 0.0f;
    float duration = 1.0f;             // seconds
    engine::gui::GuiStyle style;
};
