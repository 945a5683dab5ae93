// shell/online/conditional_active.h - shows scene objects only online, or only offline.
//
// Hides its objects when it starts; from then on, each frame, shows them
// exactly while OnlineTester::online matches its type.
//
//   auto* offlineHint = go->AddComponent<ConditionalActive>();
//   offlineHint->type = ConditionalActiveType::offline;
//   offlineHint->objects = {hintText};
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

enum class ConditionalActiveType : int32_t {
    online = 0,
    offline = 1,
};

class ConditionalActive : public engine::Component {
public:
    // scene settings
    ConditionalActiveType type = ConditionalActiveType::online;
    std::vector<engine::Ref<engine::Object>> objects;

    bool state = false;   // whether the objects are shown

    void Start() override;
    void Update() override;

private:
    void Show(bool _show);
};
