// framework/flow/debug/dbg.h - the framework's logging facade and HUD notifications.
//
// One place that formats log texts and routes them to the engine log as
// information, warning or error. Formats are composite format texts
// ("{0}", "{1:F2}", see composite_format.h), always written with the
// "en-US" conventions. A text is prefixed, when the settings ask for it,
// with the wall-clock time and the frame number:
//
//   [14:03:07.250 | 1822] body        both prefixes
//   [14:03:07.250] body               time only ("HH:mm:ss.fff", local time)
//
// On Android every text is framed for the platform log: a line feed, 79
// hyphens, a line feed, the text and a final line feed. Texts of 1024
// characters or more are split into consecutive entries of 1023 characters
// (the last one holding the rest); a character is a whole UTF-8 sequence,
// so a piece never ends inside one.
//
// A format without arguments is printed as it stands, placeholders
// included; a malformed format with arguments is printed as it stands too,
// instead of failing.
//
//   Dbg::Log(this, "Loaded {0} scenes in {1:F1} s", {count, seconds});
//   Dbg::Settings::prefixTime = true;
//   Dbg::HudError(this, "Missing bundle '{0}'", {name});   // shown by UIDebugHudNotification
//
// The context is the object a message is about; the engine log has no place
// for it, so it is not passed on. HUD notifications go over the message bus
// as HudLogMessage; a UIDebugHudNotification in the scene shows them.
#pragma once

#include <exception>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/log.h"
#include "engine/core/reset.h"
#include "framework/foundation/core/composite_format.h"
#include "framework/foundation/messages/message.h"

namespace Veskor::Framework {

class Dbg {
public:
    Dbg() = delete;

    using Context = const void*;

    // The values of a format call: a braced list, a span or a vector. It only
    // views them, so make it in the call itself.
    class Args {
    public:
        Args() = default;
        Args(std::initializer_list<FormatValue> _args) : m_Values(_args.begin(), _args.size()) {}   // NOLINT
        Args(std::span<const FormatValue> _args) : m_Values(_args) {}                               // NOLINT
        Args(const std::vector<FormatValue>& _args) : m_Values(_args) {}                            // NOLINT
        [[nodiscard]] std::span<const FormatValue> values() const { return m_Values; }

    private:
        std::span<const FormatValue> m_Values;
    };

    // Read on every call; any code may change them at run time.
    struct Settings {
        static inline engine::ClassStatic<bool> prefixTime{false};         // "[HH:mm:ss.fff] "
        static inline engine::ClassStatic<bool> prefixFrameCount{false};   // the engine's frame count
        static constexpr std::string_view k_Culture = "en-US";             // the only culture formats use
    };

    // Sent by HudLog and HudError; received by UIDebugHudNotification.
    struct HudLogMessage : IMessage {
        std::string format;
        std::vector<FormatValue> args;
        engine::Color color = engine::Color::White();
    };

    static constexpr int k_MaxEntryLength = 1023;   // characters per log entry
    static constexpr int k_AndroidFrameLength = 79;  // hyphens of the Android frame

    // logging
    static void Log(Context _context, std::string_view _format, Args _args = {});
    static void Warning(Context _context, std::string_view _format, Args _args = {});
    static void Error(Context _context, std::string_view _format, Args _args = {});
    static void Exception(Context _context, const std::exception& _e);   // its message, as an error

    // HUD notifications: white, and (1, 0.3, 0.3, 1) for errors
    static void HudLog(Context _context, std::string_view _format, Args _args = {});
    static void HudError(Context _context, std::string_view _format, Args _args = {});

    // assertions: empty in the shipped configuration
    static void AssertWarning(Context, bool, std::string_view, Args = {}) {}
    static void AssertError(Context, bool, std::string_view, Args = {}) {}
    [[nodiscard]] static Context FindPingableContext(Context) { return nullptr; }

    // the steps behind the logging calls
    // The format with its arguments; the format itself without arguments or when malformed.
    [[nodiscard]] static std::string StringFormat(std::string_view _format, Args _args);
    // StringFormat with the prefixes and, on Android, the frame.
    [[nodiscard]] static std::string FormatMessage(Context _context, std::string_view _format, Args _args);
    // One entry of the given level per piece of the text.
    static void PrintInternal(engine::LogLevel _type, Context _context, std::string_view _text);
};

} // namespace Veskor::Framework
