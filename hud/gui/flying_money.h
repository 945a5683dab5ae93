// hud/gui/flying_money.h - every coin gain as a "+N" number with a coin icon
// that flies from posStart to posEnd and fades out on the way.
//
// Several numbers fly at once; each lasts 1 / speed seconds. It draws in
// whatever GUI transform is current in the pass (it sets none of its own).
// The number and its shadow take the bold font of the font manager at Start.
//
//   flyingMoney->Show(10);         // "+10"
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/rect.h"
#include "engine/gui/style.h"

// One flying number.
struct FlyingCoin {
    std::string value;                 // "+" and the amount: "+10", "+-5"
    float progress = 0.0f;             // 0 at the start; it disappears at 1
};

class FlyingMoney : public engine::Component {
public:
    // scene settings (GUI units)
    glm::vec2 posStart{450.0f, 300.0f};    // top-left corner of the number's group at the start
    glm::vec2 posEnd{880.0f, 10.0f};       // and at the end of its flight
    glm::vec2 size{140.0f, 48.0f};         // the group's width and height
    float speed = 1.0f;                    // progress per second
    engine::gui::GuiStyle styleFont;       // the number
    engine::gui::GuiStyle styleShadow;     // its shadow
    engine::gui::GuiStyle styleCoin;       // its normal background is the coin icon

    void Show(int _value);
    [[nodiscard]] const std::vector<FlyingCoin>& Coins() const { return coins; }

    void Start() override;
    void OnGUI() override;

private:
    std::vector<FlyingCoin> coins;
    glm::vec2 posDiff{0.0f};
    engine::Rect rectFont;
    engine::Rect rectShadow;
    engine::Rect rectCoin;
};
