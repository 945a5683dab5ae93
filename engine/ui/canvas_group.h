// engine/ui/canvas_group.h - alpha and interaction switches for a subtree.
//
// A canvas group affects its own object and every descendant. Groups nest:
// alphas multiply, and an element is interactable (or blocks ray casts) only
// when every group above it allows it. A group with ignoreParentGroups ends
// the walk: groups above it have no say. Disabled groups are skipped.
//
//   auto* group = screen->AddComponent<engine::ui::CanvasGroup>();
//   group->alpha = 0.5f;                  // half faded, with everything under it
//   group->interactable = false;          // buttons under it ignore input
//   float a = engine::ui::CanvasGroup::EffectiveAlpha(*label);
#pragma once

#include "engine/core/component.h"

namespace engine::ui {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;                // 0..1, multiplies the alpha of every graphic below
    bool interactable = true;          // false: selectables below are not interactable
    bool blocksRaycasts = true;        // false: graphics below are not hit by pointer ray casts
    bool ignoreParentGroups = false;   // true: groups above this one are ignored

    // --- the combined effect on an object -----------------------------------------
    [[nodiscard]] static float EffectiveAlpha(const Object& object);
    [[nodiscard]] static bool AllowsInteraction(const Object& object);
    [[nodiscard]] static bool BlocksRaycasts(const Object& object);
};

} // namespace engine::ui
