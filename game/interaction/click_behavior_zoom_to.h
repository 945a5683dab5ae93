// game/interaction/click_behavior_zoom_to.h - answers the click path of
// ClickRayCast ("OnUserClick") with a log line; nothing drives that path in
// the game.
//
//   object->AddComponent<ClickBehaviorZoomTo>();   // logs when clicked
#pragma once

#include "engine/core/component.h"

class ClickBehaviorZoomTo : public engine::Component {
public:
    void Awake() override;
    void OnUserClick();         // "clicked on object with click behavior zoom to"
};
