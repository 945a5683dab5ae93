/*
 * Builds log text from a format and its arguments and passes it to the engine log in bounded
 * pieces, or posts a HUD message on the bus. Log, Warning and Error differ only in level: each
 * formats, prefixes and frames the whole text before it is cut, so the prefix appears once per
 * message, not once per piece. HUD messages skip those steps and carry the format and its values
 * unformatted.
 */
#include "framework/flow/debug/dbg.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/time.h"
#include "engine/text/utf8.h"
#include "framework/foundation/platform/platform_utility.h"

namespace Veskor::Framework {
namespace {

constexpr engine::Color k_HudErrorColor{1.0f, 0.3f, 0.3f, 1.0f};

// "HH:mm:ss.fff" of the local wall-clock time.
std::string LocalTimeText() {
    // A single clock reading feeds both the seconds and the milliseconds, so the two can't
    // disagree across a second boundary.
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    // Fills a caller-owned struct, so concurrent log calls don't share localtime's static result.
    localtime_r(&seconds, &local);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(millis));
    return buffer;
}

void Write(engine::LogLevel _type, std::string_view _entry) {
    switch (_type) {
        case engine::LogLevel::Warning: engine::Log::Warning(_entry); break;
        case engine::LogLevel::Info: engine::Log::Info(_entry); break;
        // Every level other than Warning and Info is written as an error, so no entry is dropped.
        default: engine::Log::Error(_entry); break;
    }
}

void SendHud(std::string_view _format, Dbg::Args _args, engine::Color _color) {
    Dbg::HudLogMessage message;
    message.format = std::string(_format);
    // Args only views the caller's values, so the message takes its own copies.
    message.args.assign(_args.values().begin(), _args.values().end());
    message.color = _color;
    Message::Send(std::move(message));
}

} // namespace

void Dbg::Log(Context _context, std::string_view _format, Args _args) {
    PrintInternal(engine::LogLevel::Info, _context, FormatMessage(_context, _format, _args));
}

void Dbg::Warning(Context _context, std::string_view _format, Args _args) {
    PrintInternal(engine::LogLevel::Warning, _context, FormatMessage(_context, _format, _args));
}

void Dbg::Error(Context _context, std::string_view _format, Args _args) {
    PrintInternal(engine::LogLevel::Error, _context, FormatMessage(_context, _format, _args));
}

// Goes straight to the engine log: no prefix, no Android frame and no splitting.
void Dbg::Exception(Context, const std::exception& _e) { engine::Log::Error(_e.what()); }

void Dbg::HudLog(Context, std::string_view _format, Args _args) { SendHud(_format, _args, engine::Color::White()); }

void Dbg::HudError(Context, std::string_view _format, Args _args) { SendHud(_format, _args, k_HudErrorColor); }

std::string Dbg::StringFormat(std::string_view _format, Args _args) {
    if (_args.values().empty()) return std::string(_format);
    return CompositeFormat::Format(_format, _args.values());   // a malformed format comes back as it stands
}

std::string Dbg::FormatMessage(Context, std::string_view _format, Args _args) {
    const std::string body = StringFormat(_format, _args);
    std::string prefix;
    if (Settings::prefixTime) prefix = LocalTimeText();
    if (Settings::prefixFrameCount) {   // the application is always playing here
        if (!prefix.empty()) prefix += " | ";
        prefix += std::to_string(engine::Time::FrameCount());
    }
    std::string text = prefix.empty() ? body : "[" + prefix + "] " + body;
    if (PlatformUtility::platform() == HostPlatform::Android) {
        const std::string frame(k_AndroidFrameLength, '-');
        // The frame adds 82 characters before splitting, so a 941-character text still fits one
        // entry and a 942-character one takes two.
        text = "\n" + frame + "\n" + text + "\n";
    }
    return text;
}

void Dbg::PrintInternal(engine::LogLevel _type, Context, std::string_view _text) {
    // Characters as the engine's codec walks them: a malformed sequence counts as one.
    const engine::utf8::CodePoints characters(_text);
    engine::utf8::CodePoints::Iterator at = characters.begin();
    // Testing at the end lets an empty text still produce one empty entry; 2000 characters give
    // pieces of 1023 and 977.
    do {
        // Offsets are bytes while the loop counts characters, so a piece can exceed 1023 bytes.
        const size_t start = at.Offset();
        for (int count = 0; count < k_MaxEntryLength && at != characters.end(); ++count) ++at;
        Write(_type, _text.substr(start, at.Offset() - start));
    } while (at != characters.end());
}

} // namespace Veskor::Framework
