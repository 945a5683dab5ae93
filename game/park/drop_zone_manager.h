// game/park/drop_zone_manager.h - the park's placement markers: areas that
// the scene marks with DropZone objects, each recorded with its place, size
// and weight.
//
// The manager is kept across scene loads and has one instance: a second one
// destroys its own object. When it starts it sets `hideZones`, and a zone
// that starts while it is set removes its own object after registering, so
// no zone appears in play. Nothing in the park asks for a zone.
//
//   auto* zones = engine::CreateObject("DropZones")->AddComponent<DropZoneManager>();
//   zone->AddComponent<DropZone>()->id = "meadow";    // registers when it starts
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/reset.h"

// One registered zone.
struct DropZoneInfo {
    std::string id;
    glm::vec3 position{0.0f};   // world position of the zone
    glm::vec3 size{0.0f};       // 10 x the zone's local scale
    float rotation = 0.0f;      // about the vertical axis, degrees
    float weight = 0.0f;        // size x * size z
};

class DropZoneManager : public engine::Component {
public:
    // scene data
    bool showZonesInEditor = false;

    // registered zones
    std::vector<DropZoneInfo> dropzones;
    float randMax = 0.0f;                            // the sum of the zones' weights

    static inline engine::ClassStatic<DropZoneManager*> instance{nullptr};
    static inline engine::ClassStatic<bool> hideZones{false};

    void Register(const DropZoneInfo& _zone);

    ~DropZoneManager() override;
    void Awake() override;
    void Start() override;
};
