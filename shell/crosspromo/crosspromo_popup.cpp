/*
 * Holds a link back until a button has been pressed long enough. Show stores the link and resets
 * the hold, OnDown notes the start time, and Update measures the hold from it until the link opens
 * and the popup closes.
 */
#include "shell/crosspromo/crosspromo_popup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

void CrossPromoPopup::Init(const CrossPromo::Options& _options) {
    if (engine::ui::Text* text = textParentPopup.Get()) {
        text->text = _options.textParentPopup;
        text->font = _options.fontParentPopup;
    }
    if (engine::ui::Text* text = textParentButton.Get()) {
        text->text = _options.textParentButton;
        text->font = _options.fontParentButton;
    }
    if (engine::ui::Text* text = textCounter.Get()) text->font = _options.fontParentCounter;
}

void CrossPromoPopup::Show(const std::string& _link) {
    UpdateCounter(0.0);
    GetObject().SetActive(true);
    link = _link;
    // Close leaves this flag alone, so a press left from an earlier showing is dropped here.
    down = false;
}

void CrossPromoPopup::Close() { GetObject().SetActive(false); }

bool CrossPromoPopup::IsActive() const { return GetObject().ActiveInHierarchy(); }

void CrossPromoPopup::OnDown() {
    down = true;
    timeStart = engine::Time::RealtimeSinceStartup();
}

void CrossPromoPopup::OnUp() {
    down = false;
    UpdateCounter(0.0);
}

void CrossPromoPopup::UpdateCounter(double _seconds) {
    counter = static_cast<float>(std::clamp(_seconds, 0.0, static_cast<double>(timerLength) + 0.1));
    // Rounding up shows 5 after 0.2 seconds and 1 after 4.3; past the end the result is held at 0.
    const int left = static_cast<int>(std::ceil(timerLength - counter));
    if (engine::ui::Text* text = textCounter.Get()) text->text = std::to_string(std::max(left, 0));
}

void CrossPromoPopup::Update() {
    if (!down) return;
    UpdateCounter(engine::Time::RealtimeSinceStartup() - timeStart);
    if (counter < timerLength) return;
    if (link.empty()) {
        CrossPromo::OnFacebook();
    } else {
        CrossPromo::OpenBannerLink(link);
    }
    Close();
    // Without this, a later Update with the button still held would open the link again.
    down = false;
}
