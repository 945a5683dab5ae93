// shell/online/online_debug.h - a remote debug log.
//
// Log, LogWarning and LogError write to the engine's log and, once a
// component has woken, collect the line (with a line feed) in a buffer. The
// component posts the buffer as the form {"project", "action": "message",
// "value"} to `url`, at most about once a second, and posts
// {"project", "action": "reset"} when it wakes. Answers are not read and a
// failed post is not retried. Two buffers take turns: one collects while the
// other has just gone out. Without a `url` nothing is posted; the lines are
// dropped as a failed post drops them.
//
// At most one post is in flight: while a slow or stalled server still holds
// the last one, nothing more goes out and the lines logged meanwhile wait in
// the collecting buffer for the next post. A stalled post ends at the web
// request's timeout, so the wait is bounded.
//
//   OnlineDebug::Log("AppStart - Google");
//   auto* remote = go->AddComponent<OnlineDebug>();
//   remote->url = "https://log.example.org/debug";
//   remote->project = "park";
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/reset.h"
#include "engine/net/web_request.h"

class OnlineDebug : public engine::Component {
public:
    // scene settings
    std::string url;       // receives the posts
    std::string project;   // sent with every post

    // class-wide state
    static inline engine::ClassStatic<OnlineDebug*> instance{nullptr};
    static inline engine::ClassStatic<std::array<std::string, 2>> messages{};   // the two buffers
    static inline engine::ClassStatic<int> actBuffer{0};                       // the one collecting
    static inline engine::ClassStatic<bool> activated{false};                  // a component has woken
    static inline engine::ClassStatic<float> counter{0.0f};                    // seconds until a post may go out
    static inline engine::ClassStatic<bool> send{false};
    static inline engine::ClassStatic<std::shared_ptr<engine::WebRequest>> posting{};   // the post in flight

    OnlineDebug();
    ~OnlineDebug() override;

    // logging, from anywhere
    static void Log(std::string_view _line);
    static void LogWarning(std::string_view _line);
    static void LogError(std::string_view _line);

    void Awake() override;
    void Update() override;

private:
    static void Collect(std::string_view _line);
    // True while the last post is still on its way.
    [[nodiscard]] static bool IsPosting();
    void Post(const std::string& _action, const std::string* _value) const;
};
