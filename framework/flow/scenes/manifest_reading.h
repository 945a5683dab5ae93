// framework/flow/scenes/manifest_reading.h - how the scene and bundle libraries read their manifests.
//
// Both manifests are one JSON object whose "m_List" array holds the records;
// a record's keys are its field names, an absent key keeps the field's
// default and keys the format does not name are ignored. A reader component
// fetches the file by web GET where the streaming-assets folder is an address
// (a packed application) and reads it as a file elsewhere.
//
// Every way of failing still ends in a loaded library, so nothing that waits
// for one waits for ever:
//   - a missing file: an empty library, quietly (no manifest, no entries)
//   - a failed request: an empty library and "<Owner>: request for '<path>' failed (<error>) ..."
//   - damaged text: an empty library and "<Owner>: '<origin>' is damaged (<what>) ..."
// A damaged file is refused whole rather than read in part, so a library
// never holds a half-read record.
//
//   bool SceneLibrary::TryParse(std::string_view _json, SceneLibrary& _out, std::string& _error) {
//       return ManifestReading::ParseRecords(_json, _error, [&](const nlohmann::json& _record) { ... });
//   }
//   // in the reader component's routine:
//   co_await request->Send();
//   s_Instance = ManifestReading::FromAnswer<SceneLibrary>("SceneLibrary", *request);
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/web_request.h"
#include "engine/storage/files.h"
#include "framework/foundation/platform/unicode_utility.h"

namespace Veskor::Framework::ManifestReading {

// A record value of the wrong kind or outside its field's range.
class DamagedManifest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// True for a path that is reached by web request ("jar:file://...", "http://...").
[[nodiscard]] bool IsAddress(std::string_view _path);

// --- parsing --------------------------------------------------------------------

// Parses the manifest text and hands every element of "m_List" to `_readRecord`,
// in order (which may throw DamagedManifest). False, with `_error` naming the
// fault, for text that is no JSON object or holds a damaged list or record.
bool ParseRecords(std::string_view _text, std::string& _error,
                  const std::function<void(const nlohmann::json& _record)>& _readRecord);

// Field readers: `_field` keeps its value when `_key` is absent from the
// record; a value of the wrong kind or range throws DamagedManifest.
void Read(const nlohmann::json& _record, const char* _key, int32_t& _field);
void Read(const nlohmann::json& _record, const char* _key, int64_t& _field);
void Read(const nlohmann::json& _record, const char* _key, uint32_t& _field);
void Read(const nlohmann::json& _record, const char* _key, bool& _field);
void Read(const nlohmann::json& _record, const char* _key, std::string& _field);
void Read(const nlohmann::json& _record, const char* _key, std::vector<std::string>& _field);
// The object under `_key`, or null when the key is absent; throws DamagedManifest for a non-object.
[[nodiscard]] const nlohmann::json* ReadObject(const nlohmann::json& _record, const char* _key);

// --- loading ----------------------------------------------------------------------

void LogFailedRequest(std::string_view _owner, std::string_view _path, std::string_view _error);
void LogDamaged(std::string_view _owner, std::string_view _origin, std::string_view _error);

// `TLibrary::TryParse` of the text, or an empty library and a log line.
template <class TLibrary>
[[nodiscard]] TLibrary ParseOrEmpty(std::string_view _owner, std::string_view _text, std::string_view _origin) {
    TLibrary library;
    std::string error;
    if (TLibrary::TryParse(_text, library, error)) return library;
    LogDamaged(_owner, _origin, error);
    return TLibrary{};
}

// The library in the file (UTF-8), or an empty one when the file is missing or damaged.
template <class TLibrary>
[[nodiscard]] TLibrary LoadFromFile(std::string_view _owner, const std::string& _path) {
    if (!engine::Files::Exists(_path)) return TLibrary{};
    const std::optional<std::string> text = engine::Files::ReadAllText(_path);
    if (!text) return TLibrary{};   // Files has logged why
    return ParseOrEmpty<TLibrary>(_owner, *text, _path);
}

// The library in a finished request's answer (decoded by its byte-order
// mark), or an empty one and a log line when the request failed.
template <class TLibrary>
[[nodiscard]] TLibrary FromAnswer(std::string_view _owner, const engine::WebRequest& _request) {
    if (_request.HasError()) {
        LogFailedRequest(_owner, _request.Url(), _request.Error());
        return TLibrary{};
    }
    return ParseOrEmpty<TLibrary>(_owner, UnicodeUtility::GetString(_request.Bytes()), _request.Url());
}

} // namespace Veskor::Framework::ManifestReading
