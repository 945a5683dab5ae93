// engine/core/instance_list.h - every component of one class, held by the class.
//
// For the one X (or every X) that a frame looks up: the class adds each of
// its components as it is made and removes it as it goes, so the lookup reads
// this list instead of searching every object. The list is in the order
// FindObjectsOfType gives, whatever the order the components were made in.
//
//   class EventSystem : public Component {
//   public:
//       EventSystem() { all_.Add(this); }
//       ~EventSystem() override { all_.Remove(this); }
//   private:
//       static inline InstanceList<EventSystem> all_;
//   };
//   for (EventSystem* system : all_.InCreationOrder()) { ... }
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/reset.h"
#include "engine/core/world.h"

namespace engine {

template <class T>
class InstanceList {
public:
    InstanceList() {
        RegisterReset([this] { items_.clear(); });
    }
    InstanceList(const InstanceList&) = delete;            // registered by address
    InstanceList& operator=(const InstanceList&) = delete;

    // From the component's constructor and destructor.
    void Add(T* component) {
        items_.push_back(component);
        sorted_ = false;
    }
    void Remove(T* component) { std::erase(items_, component); }

    // Objects in creation order, each object's components in their order;
    // destroyed and inactive ones too (the caller decides). Not to be changed
    // while it is walked.
    [[nodiscard]] const std::vector<T*>& InCreationOrder() {
        if (!sorted_) {
            // A component's place is known once it is added to its object,
            // after its constructor: the order is settled on reading.
            std::sort(items_.begin(), items_.end(),
                      [](const T* a, const T* b) { return engine::InCreationOrder(*a, *b); });
            sorted_ = true;
        }
        return items_;
    }

private:
    std::vector<T*> items_;
    bool sorted_ = true;
};

} // namespace engine
