// framework/foundation/messages/framework_messages.h - the message types the framework sends.
//
// Every type is a value record for Message::Send (messages/message.h).
// ResetMessageSystemMessage lives in message.h because the bus itself needs it.
// Dbg::HudLogMessage lives with the logging facade that sends it
// (framework/flow/debug/dbg.h), above the foundation.
//
//   Message::Send(LoadingSceneMessage{});
//   Message::Send(PlatformChangedMessage{HostPlatform::Android, HostPlatform::LinuxPlayer});
#pragma once

#include "framework/foundation/messages/message.h"
#include "framework/foundation/platform/host_platform.h"

namespace Veskor::Framework {

// scene loader, in this order during a scene change
struct UnloadingSceneMessage : IMessage {};          // screen fully covered, old scene about to go
struct LoadingSceneMessage : IMessage {};            // the intermediate loading scene is up
struct LoadingSceneCompletedMessage : IMessage {};   // target scene and its add-on scenes are loaded

// LanguageUtility's game-language setter, when the value changes
struct LanguageChangedMessage : IMessage {};

// PlatformUtility's platform setter, when the value changes
struct PlatformChangedMessage : IMessage {
    PlatformChangedMessage() = default;
    PlatformChangedMessage(HostPlatform _platform, HostPlatform _previous) : platform(_platform), previous(_previous) {}
    HostPlatform platform = k_PlatformNotRead;   // the new value
    HostPlatform previous = k_PlatformNotRead;   // the former one; k_PlatformNotRead when never read
};

// Never sent; kept for projects that ask for a controller strap.
struct ControllerStrapRequiredMessage : IMessage {};

} // namespace Veskor::Framework
