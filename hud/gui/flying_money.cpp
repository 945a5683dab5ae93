/*
 * Keeps a list of rising gains and draws each as a group that slides along a straight line while
 * it fades. Show appends an entry at progress 0, and OnGUI both ages and draws the entries, so
 * their motion advances with GUI calls. Start caches the path and label rectangles, so a later
 * change to posEnd or a style margin has no effect.
 */
#include "hud/gui/flying_money.h"

#include "engine/core/color.h"
#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "shell/fonts/font_manager.h"

namespace {

engine::Rect RectOf(const engine::gui::GuiStyle& _style) {
    return {static_cast<float>(_style.margin.left), static_cast<float>(_style.margin.top), _style.fixedWidth,
            _style.fixedHeight};
}

} // namespace

void FlyingMoney::Show(int _value) { coins.push_back({"+" + std::to_string(_value), 0.0f}); }

void FlyingMoney::Start() {
    posDiff = posEnd - posStart;
    rectFont = RectOf(styleFont);
    rectShadow = RectOf(styleShadow);
    rectCoin = RectOf(styleCoin);
    styleFont.font = FontManager::GetFont(FontType::bold);
    styleShadow.font = FontManager::GetFont(FontType::bold);
}

void FlyingMoney::OnGUI() {
    // Walking backwards lets erase drop entry i safely: the entries that shift down were already
    // handled.
    for (size_t i = coins.size(); i-- > 0;) {
        FlyingCoin& coin = coins[i];
        coin.progress += engine::Time::DeltaTime() * speed;
        if (coin.progress >= 1.0f) {
            coins.erase(coins.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // With the default positions, progress 0.5 gives (665, 155) and an opacity of 0.5.
        const glm::vec2 at = posStart + coin.progress * posDiff;
        engine::gui::BeginGroup({at.x, at.y, size.x, size.y});
        engine::gui::color = engine::Color::White().WithAlpha(1.0f - coin.progress);
        engine::gui::Label(rectShadow, coin.value, styleShadow);
        engine::gui::Label(rectFont, coin.value, styleFont);
        engine::gui::Label(rectCoin, "", styleCoin);
        engine::gui::EndGroup();
        engine::gui::color = engine::Color::White();
    }
}
