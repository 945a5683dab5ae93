/*
 * Builds a debug menu once in Awake: it filters and sorts the scene names, then clones the
 * template for each, using the name as object name, caption and press argument. A press goes
 * through OnPressButton to the scene loader.
 */
#include "framework/flow/debug/ui_debug_scene_selection_screen.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/template_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/flow/loading/loading.h"
#include "framework/foundation/core/case_fold.h"
#include "framework/foundation/core/zzz_string.h"
#include "framework/foundation/platform/application_utility.h"

namespace Veskor::Framework {
namespace {

// Character by character without case; a shorter text that is a prefix comes first.
bool LessIgnoringCase(std::string_view _a, std::string_view _b) {
    size_t i = 0;
    size_t j = 0;
    while (i < _a.size() && j < _b.size()) {
        // Next moves the index past the character it reads, so i and j advance separately and the
        // two characters may differ in byte length.
        const char32_t a = CaseFold::Upper(CaseFold::Next(_a, i));
        const char32_t b = CaseFold::Upper(CaseFold::Next(_b, j));
        if (a != b) return a < b;
    }
    // Reached when at least one text has run out: "game_a" comes before "game_ab". Equal texts
    // give false both ways, as the sort's strict ordering requires.
    return i == _a.size() && j < _b.size();
}

} // namespace

std::vector<std::string> UIDebugSceneSelectionScreen::SceneNames() {
    std::vector<std::string> names;
    ApplicationUtility::GetSceneNames(names, false);
    std::erase_if(names, [](const std::string& _name) {
        return !ZzzString::StartsWith(_name, "game_", StringComparison::OrdinalIgnoreCase) &&
               !ZzzString::StartsWith(_name, "test_", StringComparison::OrdinalIgnoreCase);
    });
    std::stable_sort(names.begin(), names.end(), LessIgnoringCase);
    return names;
}

void UIDebugSceneSelectionScreen::Awake() {
    engine::Object* buttonTemplate = m_ButtonTemplate.Get();
    if (buttonTemplate == nullptr) return;
    engine::Transform* parent = buttonTemplate->GetTransform().Parent();
    if (parent == nullptr) parent = &GetTransform();
    // The listeners hold a handle rather than a raw this, so a press after the screen is gone does
    // nothing.
    const engine::Ref<UIDebugSceneSelectionScreen> self = this;
    for (const std::string& scene : SceneNames()) {
        engine::Object* copy = engine::Clone(*buttonTemplate, parent);
        if (copy == nullptr) continue;
        copy->SetName(scene);
        if (auto* button = copy->GetComponentInChildren<engine::ui::Button>(true)) {
            button->onClick.AddListener([self, scene] {
                if (UIDebugSceneSelectionScreen* screen = self.Get()) screen->OnPressButton(scene);
            });
        }
        if (auto* text = copy->GetComponentInChildren<engine::ui::Text>(true)) text->text = scene;
        copy->SetActive(true);
    }
}

void UIDebugSceneSelectionScreen::OnPressButton(const std::string& _sceneName) { Loading::LoadScene(_sceneName); }

} // namespace Veskor::Framework
