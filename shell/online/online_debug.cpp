/*
 * Sends log lines to a server in batches. The static log calls append to the buffer actBuffer
 * selects; Update posts that buffer and turns to the other. IsPosting gates both Update and Post.
 */
#include "shell/online/online_debug.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/net/web_form.h"
#include "engine/net/web_request.h"

OnlineDebug::OnlineDebug() {
    instance = this;
    messages.get() = {};
}

OnlineDebug::~OnlineDebug() {
    // A newer component may have taken over instance, and its pointer must survive.
    if (instance.get() == this) instance = nullptr;
}

void OnlineDebug::Log(std::string_view _line) {
    engine::Log::Info(_line);
    Collect(_line);
}

void OnlineDebug::LogWarning(std::string_view _line) {
    engine::Log::Warning(_line);
    Collect(_line);
}

void OnlineDebug::LogError(std::string_view _line) {
    engine::Log::Error(_line);
    Collect(_line);
}

void OnlineDebug::Collect(std::string_view _line) {
    if (!activated) return;
    std::string& buffer = messages.get()[static_cast<size_t>(actBuffer.get())];
    buffer += _line;
    buffer += '\n';
}

void OnlineDebug::Awake() {
    activated = true;
    if (instance.get() == nullptr) instance = this;
    Post("reset", nullptr);
    counter = 1.0f;
}

void OnlineDebug::Update() {
    counter = counter - engine::Time::DeltaTime();
    if (!activated || counter >= 0.0f) return;
    std::string& buffer = messages.get()[static_cast<size_t>(actBuffer.get())];
    // IsPosting is asked here too because Post returns silently while busy, and the clear below
    // would then lose the lines.
    if (send && !buffer.empty() && !IsPosting()) {
        Post("message", &buffer);
        actBuffer = 1 - actBuffer;
        buffer.clear();
        counter = 1.0f;
        send = false;
    } else {
        // Arms the post for a later frame: with 0.25 s frames the counter reaches 0 on the fourth,
        // the fifth arms, the sixth posts.
        send = true;
    }
}

bool OnlineDebug::IsPosting() {
    std::shared_ptr<engine::WebRequest>& request = posting.get();
    // Dropping the finished request here is what lets the next post out.
    if (request && request->IsDone()) request.reset();
    return request != nullptr;
}

void OnlineDebug::Post(const std::string& _action, const std::string* _value) const {
    if (url.empty() || IsPosting()) return;
    engine::WebForm form;
    form.AddField("project", project);
    form.AddField("action", _action);
    if (_value != nullptr) form.AddField("value", *_value);
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Post(url, form);
    request->Send();
    posting = std::move(request);
}
