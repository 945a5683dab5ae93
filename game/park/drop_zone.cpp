#include "game/park/drop_zone.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/park/drop_zone_manager.h"

namespace {

// A zone's size is its scale on a unit of 10 world units.
constexpr float kZoneUnit = 10.0f;

} // namespace

void DropZone::Start() {
    DropZoneManager* manager = DropZoneManager::instance;
    if (!manager) return;
    const engine::Transform& t = GetTransform();
    DropZoneInfo info;
    info.id = id;
    info.position = t.Position();
    info.size = kZoneUnit * t.localScale;
    info.rotation = t.EulerAngles().y;
    info.weight = info.size.x * info.size.z;
    manager->Register(info);
    if (DropZoneManager::hideZones) engine::Destroy(&GetObject());
}
