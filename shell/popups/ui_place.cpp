/*
 * Reads and writes an object's position through its RectTransform if it has one, otherwise through
 * its transform, so callers need not know which kind they move.
 */
#include "shell/popups/ui_place.h"

#include "engine/ui/rect_transform.h"

glm::vec3 GetUiPosition(const engine::Object& _object) {
    if (const auto* rect = _object.GetComponent<engine::ui::RectTransform>()) {
        return {rect->anchoredPosition.x, rect->anchoredPosition.y, 0.0f};
    }
    return _object.GetTransform().localPosition;
}

void SetUiPosition(engine::Object& _object, const glm::vec3& _position) {
    if (auto* rect = _object.GetComponent<engine::ui::RectTransform>()) {
        // z is dropped here, so a later read gives 0 for it.
        rect->anchoredPosition = {_position.x, _position.y};
        return;
    }
    _object.GetTransform().localPosition = _position;
}
