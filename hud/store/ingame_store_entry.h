// hud/store/ingame_store_entry.h - one entry of the store screen's list.
//
// Shows an item's picture, its title and whether it is owned. A click
// highlights the entry (its button's picture) and shows the item in the
// selection panel; one entry is highlighted at a time.
//
//   entry->Init("animals_arctic", "store/animals_arctic_icon", "Arctic animals", false);
//   button->onClick.AddListener([entry] { entry->OnClick(); });
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/reset.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Store {

class IngameStoreEntry : public engine::Component {
public:
    std::string id;
    engine::Ref<engine::ui::Image> picture;
    engine::Ref<engine::ui::Text> description;     // the title
    engine::Ref<engine::Object> bought;            // the owned marker
    engine::Ref<engine::ui::Button> button;        // its picture shows the highlight
    std::string spriteNormal;
    std::string spriteHighlight;

    static inline engine::ClassStatic<engine::Ref<IngameStoreEntry>> selected{};   // the highlighted entry

    void Init(const std::string& _id, const std::string& _icon, const std::string& _title, bool _owned);
    void Select();                                 // highlights this entry, un-highlights the last
    void OnClick();                                // highlights it and shows its item
};

} // namespace Store
