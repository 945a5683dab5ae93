// shell/crosspromo/crosspromo_popup.h - the parental gate before a link opens.
//
// The gate opens its link only after its button has been held down for five
// seconds; the counter shows the seconds left (5 at the press, 0 at the end).
// Releasing early resets it. An empty link opens the social page. The hold
// is timed by the host's monotonic real clock, so it runs on while the
// game's time is paused or scaled and cannot be cut short by changing the
// device's date.
//
//   popup->Show(banner->link);
//   holdButton down -> popup->OnDown();  up -> popup->OnUp();
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "shell/crosspromo/crosspromo.h"

class CrossPromoPopup : public engine::Component {
public:
    static constexpr float timerLength = 5.0f;

    // scene settings
    engine::Ref<engine::ui::Text> textParentPopup;
    engine::Ref<engine::ui::Text> textParentButton;
    engine::Ref<engine::ui::Text> textCounter;

    std::string link;
    float counter = 0.0f;       // seconds held, 0..5.1
    bool down = false;          // the hold button is pressed
    double timeStart = 0.0;     // real-clock seconds of the press

    // Texts and fonts from the options.
    void Init(const CrossPromo::Options& _options);
    // Shows the gate for a link ("" = the social page).
    void Show(const std::string& _link);
    void Close();
    [[nodiscard]] bool IsActive() const;

    // bound to the hold button
    void OnDown();
    void OnUp();

    void Update() override;

private:
    void UpdateCounter(double _seconds);
};
