// The retained UI's per-frame costs: recording a canvas of list rows into the
// display list, and a pointer ray cast over the same canvas.
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/gui/gui.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

// A canvas with `rows` rows, each a background image with a label, three levels deep.
engine::ui::EventSystem* BuildList(int rows) {
    // The benchmark library may call a benchmark function several times while it settles the
    // iteration count, so each build starts from a reset world instead of adding another canvas to
    // the last one.
    engine::ResetWorld();
    engine::Object* root = engine::CreateObject("Canvas");
    root->AddComponent<engine::ui::Canvas>();
    root->AddComponent<engine::ui::GraphicRaycaster>();
    engine::Object* list = engine::CreateObject("list", &root->GetTransform());
    list->AddComponent<engine::ui::RectTransform>()->sizeDelta = {400, 700};
    for (int i = 0; i < rows; ++i) {
        engine::Object* row = engine::CreateObject("row", &list->GetTransform());
        auto* rt = row->AddComponent<engine::ui::RectTransform>();
        // Both anchors sit on the list's top edge and span its width, so a sizeDelta of 0 across
        // makes a row as wide as the list (400), and 36 is its full height.
        rt->anchorMin = {0, 1};
        rt->anchorMax = {1, 1};
        // The offset wraps after 16 rows, from -20 down to -620, which keeps it within the list's
        // height of 700. Row 17 gets -60, the same place as row 1, so larger counts stack rows on
        // top of each other instead of running out of the list.
        rt->anchoredPosition = {0, -20.0f - 40.0f * static_cast<float>(i % 16)};
        rt->sizeDelta = {0, 36};
        row->AddComponent<engine::ui::Image>()->sprite = "row";
        engine::Object* label = engine::CreateObject("label", &row->GetTransform());
        label->AddComponent<engine::ui::RectTransform>();
        label->AddComponent<engine::ui::Text>()->text = "Row " + std::to_string(i);
    }
    return engine::CreateObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
}

void BM_RecordCanvas(benchmark::State& _state) {
    BuildList(static_cast<int>(_state.range(0)));
    for (auto _ : _state) {
        engine::gui::BeginPass();
        for (engine::ui::Canvas* c : engine::ui::Canvas::SortingCanvases()) {
            for (const engine::ui::Graphic* g : c->DrawnGraphics()) engine::gui::RecordRetained(g->MakeCommand());
        }
        engine::gui::EndPass();
        benchmark::DoNotOptimize(engine::gui::LastFrame().commands.data());
    }
    // Each row holds two graphics, the image and its label, so 128 rows count as 256 items per
    // pass.
    _state.SetItemsProcessed(_state.iterations() * _state.range(0) * 2);
}
BENCHMARK(BM_RecordCanvas)->Arg(16)->Arg(128);

void BM_RaycastAll(benchmark::State& _state) {
    engine::ui::EventSystem* system = BuildList(static_cast<int>(_state.range(0)));
    engine::ui::PointerEventData data(system);
    data.position = {512, 700};
    // Declared outside the loop so that its storage can be reused from one cast to the next.
    std::vector<engine::ui::RaycastResult> hits;
    for (auto _ : _state) {
        system->RaycastAll(data, hits);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_RaycastAll)->Arg(16)->Arg(128);

} // namespace
