// engine/ui/listeners.h - a list of callbacks, as UI controls expose them.
//
// Listeners run in the order they were added. Invoke works on a copy of the
// list, so a listener may add or remove listeners (the change counts from
// the next Invoke).
//
//   button->onClick.AddListener([] { OpenShop(); });
//   int id = slider.onValueChanged.AddListener([](float v) { volume = v; });
//   slider.onValueChanged.RemoveListener(id);
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

template <class... Args>
class Listeners {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        entries_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void RemoveListener(int id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { entries_.clear(); }
    [[nodiscard]] int Count() const { return static_cast<int>(entries_.size()); }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& e : snapshot) {
            if (e.listener) e.listener(args...);
        }
    }

private:
    struct Entry {
        int id = 0;
        Listener listener;
    };
    std::vector<Entry> entries_;
    int lastId_ = 0;
};

} // namespace engine::ui
