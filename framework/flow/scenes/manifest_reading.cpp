/*
 * Turns manifest text into typed field values and reports a fault as a message. ParseRecords
 * checks the outer shape and passes each record to a callback, which pulls out fields with the
 * Read overloads. Those throw DamagedManifest on a bad value; ParseRecords catches it, puts the
 * record's index in front and returns false. Read and ReadObject catch nothing themselves, so a
 * call outside such a callback has to handle the exception.
 */
#include "framework/flow/scenes/manifest_reading.h"

#include <limits>

#include "engine/core/log.h"

namespace Veskor::Framework::ManifestReading {
namespace {

using nlohmann::json;

constexpr const char* k_ListKey = "m_List";

// Being noreturn, it lets ReadInteger end on a call to it without a return value. The message for
// a bad size reads: "bundleSize" is not a 64-bit integer.
[[noreturn]] void Damaged(const char* _key, const char* _expected) {
    throw DamagedManifest(std::string("\"") + _key + "\" is not " + _expected);
}

// The integer under `_key` when it lies in [_min, _max]; absent: false.
template <class T>
bool ReadInteger(const json& _record, const char* _key, T& _field, const char* _expected) {
    const auto it = _record.find(_key);
    if (it == _record.end()) return false;
    constexpr auto k_Min = std::numeric_limits<T>::min();
    constexpr auto k_Max = std::numeric_limits<T>::max();
    // Must come before the signed test, because is_number_integer() is true for unsigned values
    // too and a number above the int64_t maximum would then be read as signed.
    if (it->is_number_unsigned()) {
        const uint64_t value = it->get<uint64_t>();
        // 3735928559 fits a uint32_t field, whose maximum is 4294967295, but is refused for an
        // int32_t one, whose maximum is 2147483647.
        if (value > static_cast<uint64_t>(k_Max)) Damaged(_key, _expected);
        _field = static_cast<T>(value);
        return true;
    }
    if (it->is_number_integer()) {   // negative: the parser keeps these signed
        const int64_t value = it->get<int64_t>();
        // A negative value can't exceed any maximum, so the lower limit is the one to test. For
        // uint32_t that limit is 0, so -1 is refused.
        if (value < static_cast<int64_t>(k_Min)) Damaged(_key, _expected);
        _field = static_cast<T>(value);
        return true;
    }
    // Fractions, strings and null end here, as does 5120.0, which the parser stores as a
    // floating-point number.
    Damaged(_key, _expected);
}

} // namespace

bool IsAddress(std::string_view _path) { return _path.find("://") != std::string_view::npos; }

bool ParseRecords(std::string_view _text, std::string& _error,
                  const std::function<void(const nlohmann::json& _record)>& _readRecord) {
    // With exceptions off, a syntax error comes back as a discarded value, which the next test
    // turns into a message.
    const json root = json::parse(_text.begin(), _text.end(), nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        _error = "not JSON text";
        return false;
    }
    if (!root.is_object()) {
        _error = "not a JSON object";
        return false;
    }
    const auto list = root.find(k_ListKey);
    if (list == root.end()) return true;   // an absent list stays empty
    if (!list->is_array()) {
        _error = "\"m_List\" is not an array";
        return false;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const json& record = (*list)[i];
        // The shape test throws inside the try so that it gets the same prefix: a number as second
        // element gives "record 1: not an object". Other exception types pass through to the
        // caller.
        try {
            if (!record.is_object()) throw DamagedManifest("not an object");
            _readRecord(record);
        } catch (const DamagedManifest& e) {
            _error = "record " + std::to_string(i) + ": " + e.what();
            return false;
        }
    }
    return true;
}

void Read(const json& _record, const char* _key, int32_t& _field) {
    ReadInteger(_record, _key, _field, "a 32-bit integer");
}

void Read(const json& _record, const char* _key, int64_t& _field) {
    ReadInteger(_record, _key, _field, "a 64-bit integer");
}

void Read(const json& _record, const char* _key, uint32_t& _field) {
    ReadInteger(_record, _key, _field, "an unsigned 32-bit integer");
}

void Read(const json& _record, const char* _key, bool& _field) {
    const auto it = _record.find(_key);
    if (it == _record.end()) return;
    // The numbers 0 and 1 are not taken as flags.
    if (!it->is_boolean()) Damaged(_key, "true or false");
    _field = it->get<bool>();
}

void Read(const json& _record, const char* _key, std::string& _field) {
    const auto it = _record.find(_key);
    if (it == _record.end()) return;
    // A null value is not the same as an absent key: it is refused here instead of keeping the
    // default.
    if (!it->is_string()) Damaged(_key, "a string");
    _field = it->get<std::string>();
}

void Read(const json& _record, const char* _key, std::vector<std::string>& _field) {
    const auto it = _record.find(_key);
    if (it == _record.end()) return;
    if (!it->is_array()) Damaged(_key, "an array of strings");
    // Filled apart from the field, so a bad element throws with the field unchanged. An empty
    // array that is present does replace the field's value.
    std::vector<std::string> values;
    values.reserve(it->size());
    for (const json& value : *it) {
        if (!value.is_string()) Damaged(_key, "an array of strings");
        values.push_back(value.get<std::string>());
    }
    _field = std::move(values);
}

const json* ReadObject(const json& _record, const char* _key) {
    const auto it = _record.find(_key);
    if (it == _record.end()) return nullptr;
    if (!it->is_object()) Damaged(_key, "an object");
    // Points into the given record, so it is valid only while that record lives; for ParseRecords'
    // records, that ends when it returns.
    return &*it;
}

// Only writes the line; the empty library it speaks of is returned by FromAnswer.
void LogFailedRequest(std::string_view _owner, std::string_view _path, std::string_view _error) {
    engine::Log::Error(std::string(_owner) + ": request for '" + std::string(_path) + "' failed (" +
                       std::string(_error) + "), using an empty library");
}

void LogDamaged(std::string_view _owner, std::string_view _origin, std::string_view _error) {
    engine::Log::Error(std::string(_owner) + ": '" + std::string(_origin) + "' is damaged (" + std::string(_error) +
                       "), using an empty library");
}

} // namespace Veskor::Framework::ManifestReading
