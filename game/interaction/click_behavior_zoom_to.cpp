/*
 * Listens for the click message from the moment it wakes and writes one log line per click.
 */
#include "game/interaction/click_behavior_zoom_to.h"

#include "engine/core/log.h"
#include "game/interaction/click_ray_cast.h"

void ClickBehaviorZoomTo::Awake() { Receive(ClickRayCast::kUserClickMessage, [this] { OnUserClick(); }); }

void ClickBehaviorZoomTo::OnUserClick() { engine::Log::Info("clicked on object with click behavior zoom to"); }
