/*
 * Keeps one manager alive across scene loads, has any duplicate destroy its own object, and
 * collects registering zones while randMax grows by each weight to stay their sum.
 */
#include "game/park/drop_zone_manager.h"

#include "engine/core/world.h"

DropZoneManager::~DropZoneManager() {
    if (instance.get() == this) instance = nullptr;
}

void DropZoneManager::Awake() {
    if (instance.get() && instance.get() != this) {
        engine::Destroy(&GetObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(&GetObject());
}

void DropZoneManager::Start() {
    if (instance.get() == this) hideZones = true;
}

void DropZoneManager::Register(const DropZoneInfo& _zone) {
    dropzones.push_back(_zone);
    randMax += _zone.weight;
}
