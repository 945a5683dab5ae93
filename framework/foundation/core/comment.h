// framework/foundation/core/comment.h - a note for authors on a scene object.
//
//   go->AddComponent<Comment>()->m_Text = "Spawn points are children of this object";
#pragma once

#include <string>

#include "engine/core/component.h"
#include "framework/foundation/core/verify.h"

namespace Veskor::Framework {

class Comment : public engine::Component, public IVerify {
public:
    // A note never goes into a built scene.
    void Awake() override { hideFlags = hideFlags | engine::HideFlags::DontSaveInBuild; }
    void Verify(VerifyArgs&) override {}

    std::string m_Text;   // the note
};

} // namespace Veskor::Framework
