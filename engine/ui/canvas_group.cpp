/*
 * Works out the combined effect of canvas groups on an object by walking from it to the top of its
 * hierarchy at each call; nothing is cached, so a changed group counts at the next query.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine::ui {

namespace {

// Calls `visit` for every enabled group from the object up, until one ignores its parents.
template <class Visit>
void WalkGroups(const Object& object, Visit visit) {
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        bool stop = false;
        for (const auto& c : t->GetObject().Components()) {
            const auto* g = ComponentCast<CanvasGroup>(c.get());
            // A disabled group neither counts nor ends the walk, even with ignoreParentGroups set.
            if (g == nullptr || !g->Enabled()) continue;
            visit(*g);
            // Only noted here, so that the object's remaining groups are still visited.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}

} // namespace

float CanvasGroup::EffectiveAlpha(const Object& object) {
    float alpha = 1.0f;
    // Two nested groups of 0.5 give 0.25; with no group the result stays 1.
    WalkGroups(object, [&](const CanvasGroup& g) { alpha *= g.alpha; });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const Object& object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
    return allowed;
}

bool CanvasGroup::BlocksRaycasts(const Object& object) {
    bool blocks = true;
    WalkGroups(object, [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts; });
    return blocks;
}

} // namespace engine::ui
