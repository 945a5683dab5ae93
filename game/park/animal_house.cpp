/*
 * Disables itself at start and answers on demand whether a box has something to do; empty
 * references are skipped.
 */
#include "game/park/animal_house.h"

#include <algorithm>

#include "game/animals/animal_box.h"

void AnimalHouse::Start() { SetEnabled(false); }

bool AnimalHouse::HasTodoMarker() const {
    return std::any_of(boxes.begin(), boxes.end(), [](const engine::Ref<AnimalBox>& _box) { return _box && _box->HasTodo(); });
}
