// game/park/animal_house.h - one animal house of the park: its kind, its row
// of boxes and its interior (switched off while the camera cannot see it).
//
//   AnimalHouse* house = ParkManager::instance->GetHouse(AnimalType::owl);
//   AnimalBox* first = house->boxes.front();
//   if (house->HasTodoMarker()) ...                 // care is missing in one of its boxes
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/core/vocabulary.h"
#include "game/interaction/camera_target.h"

class AnimalBox;

class AnimalHouse : public engine::Component {
public:
    AnimalType animalType = AnimalType::none;
    std::vector<engine::Ref<AnimalBox>> boxes;      // in row order
    engine::Ref<engine::Object> contentObject;      // the interior
    engine::Ref<CameraTarget> camPosition;          // the camera in front of the house

    void Start() override;                          // switches itself off: no per-frame work

    // Some box of the house shows its to-do marker (read by the map).
    [[nodiscard]] bool HasTodoMarker() const;
};
