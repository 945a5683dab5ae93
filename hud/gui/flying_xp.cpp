/*
 * Update alone advances the age and ends the object's life; the GUI pass derives position and
 * opacity from that age, so repeated passes in one frame draw the same picture.
 */
#include "hud/gui/flying_xp.h"

#include "engine/core/color.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/gui/gui.h"
#include "hud/gui/gui_scaling.h"

void FlyingXP::Setup(int _value, float _way, float _duration, const engine::gui::GuiStyle& _style) {
    Setup(_value, {(GuiScaling::scaledWidth - _style.fixedWidth) / 2.0f, 0.3f * GuiScaling::scaledHeight}, _way,
          _duration, _style);
}

void FlyingXP::Setup(int _value, glm::vec2 _startPos, float _way, float _duration,
                     const engine::gui::GuiStyle& _style) {
    // The age in counter is kept, so a second call changes number and path without restarting the
    // life.
    text = std::to_string(_value);
    way = _way;
    duration = _duration;
    style = _style;
    startPos = _startPos;
}

void FlyingXP::Update() {
    counter += engine::Time::DeltaTime();
    if (counter >= duration) engine::Destroy(&GetObject());
}

void FlyingXP::OnGUI() {
    engine::gui::depth = 10;
    const engine::Color remembered = engine::gui::color;
    const float half = duration / 2.0f;
    if (counter > half) {
        // With duration 2 and counter 1.5, half is 1 and alpha 0.5; a zero duration gives 0
        // instead of a division by zero.
        const float alpha = half > 0.0f ? 1.0f - (counter - half) / half : 0.0f;
        engine::gui::color = remembered.WithAlpha(alpha);
    }
    GuiScaling::SetScaling(true);
    const float travelled = duration > 0.0f ? way * counter / duration : way;
    engine::gui::Label({startPos.x, startPos.y + travelled, style.fixedWidth, style.fixedHeight}, text, style);
    GuiScaling::SetScaling(false);
    // The GUI colour is global: left faded, it would tint whatever draws next.
    engine::gui::color = remembered;
}
