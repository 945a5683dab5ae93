#include "framework/foundation/storage/storage.h"

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "framework/foundation/core/composite_format.h"
#include "framework/foundation/core/zzz_string.h"
#include "framework/foundation/storage/binary_io.h"

namespace Veskor::Framework {
namespace {

using Entry = Storage::Data::Entry;
using Type = Entry::Type;

constexpr int32_t k_StreamVersion = 1;

std::shared_ptr<Storage::IData>& Current() {
    static auto* s_Data = [] {
        auto* data = new std::shared_ptr<Storage::IData>(std::make_shared<Storage::Data>());
        engine::RegisterReset([data] { *data = std::make_shared<Storage::Data>(); });
        return data;
    }();
    return *s_Data;
}

bool IsKnownType(uint8_t _type) { return _type >= Type::k_Int && _type <= Type::k_Vector3Int; }

std::string UnsupportedType(uint8_t _type) {
    return CompositeFormat::Format("entry.type '{0}' ({1}) not supported yet.", {int{_type}, int{_type}});
}

// One entry's value by its tag; false when the bytes run out.
bool ReadValue(BinaryReader& _r, Entry& _e) {
    switch (_e.type) {
        case Type::k_Int: return _r.ReadInt32(_e.intValue);
        case Type::k_Float: return _r.ReadFloat(_e.floatValue);
        case Type::k_String: return _r.ReadString(_e.stringValue);
        case Type::k_Bool: {
            uint8_t b = 0;
            if (!_r.ReadByte(b)) return false;
            _e.intValue = static_cast<int8_t>(b);   // widened with its sign: 0x80 and up read as false
            return true;
        }
        case Type::k_Vector2: return _r.ReadFloat(_e.vector4Value.x) && _r.ReadFloat(_e.vector4Value.y);
        case Type::k_Vector3:
            return _r.ReadFloat(_e.vector4Value.x) && _r.ReadFloat(_e.vector4Value.y) && _r.ReadFloat(_e.vector4Value.z);
        case Type::k_Vector4:
        case Type::k_Quaternion:
            return _r.ReadFloat(_e.vector4Value.x) && _r.ReadFloat(_e.vector4Value.y) &&
                   _r.ReadFloat(_e.vector4Value.z) && _r.ReadFloat(_e.vector4Value.w);
        case Type::k_Vector2Int: return _r.ReadInt32(_e.vectorIntValue.x) && _r.ReadInt32(_e.vectorIntValue.y);
        case Type::k_Vector3Int:
            return _r.ReadInt32(_e.vectorIntValue.x) && _r.ReadInt32(_e.vectorIntValue.y) &&
                   _r.ReadInt32(_e.vectorIntValue.z);
        default: return false;
    }
}

void WriteValue(BinaryWriter& _w, const Entry& _e) {
    switch (_e.type) {
        case Type::k_Int: _w.WriteInt32(_e.intValue); break;
        case Type::k_Float: _w.WriteFloat(_e.floatValue); break;
        case Type::k_String: _w.WriteString(_e.stringValue); break;
        case Type::k_Bool: _w.WriteByte(static_cast<uint8_t>(_e.intValue)); break;
        case Type::k_Vector2: _w.WriteFloat(_e.vector4Value.x); _w.WriteFloat(_e.vector4Value.y); break;
        case Type::k_Vector3:
            for (int i = 0; i < 3; ++i) _w.WriteFloat(_e.vector4Value[i]);
            break;
        case Type::k_Vector4:
        case Type::k_Quaternion:
            for (int i = 0; i < 4; ++i) _w.WriteFloat(_e.vector4Value[i]);
            break;
        case Type::k_Vector2Int: _w.WriteInt32(_e.vectorIntValue.x); _w.WriteInt32(_e.vectorIntValue.y); break;
        case Type::k_Vector3Int:
            for (int i = 0; i < 3; ++i) _w.WriteInt32(_e.vectorIntValue[i]);
            break;
        default: break;
    }
}

} // namespace

// --- Storage --------------------------------------------------------------------

Storage::IData& Storage::data() { return *Current(); }

void Storage::SetPassThrough(bool _value) {
    if (_value) Current() = std::make_shared<PassthroughData>();
    else Current() = std::make_shared<Data>();
    s_IsPassThrough = _value;
}

void Storage::DeleteAll() { Current() = std::make_shared<Data>(); }

// --- Storage::Data ------------------------------------------------------------------

int Storage::Data::FindEntry(std::string_view _key) const {
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        if (ZzzString::Equals(m_Entries[i].key, _key, StringComparison::OrdinalIgnoreCase)) return static_cast<int>(i);
    }
    return -1;
}

Storage::Data::Entry& Storage::Data::Put(std::string_view _key, uint8_t _type) {
    const int index = FindEntry(_key);
    Entry& e = index >= 0 ? m_Entries[static_cast<size_t>(index)] : m_Entries.emplace_back();
    if (index < 0) e.key = std::string(_key);
    e.type = _type;
    return e;
}

const Storage::Data::Entry* Storage::Data::Get(std::string_view _key, uint8_t _type) const {
    const int index = FindEntry(_key);
    if (index < 0 || m_Entries[static_cast<size_t>(index)].type != _type) return nullptr;
    return &m_Entries[static_cast<size_t>(index)];
}

void Storage::Data::SetInt(std::string_view _key, int32_t _value) { Put(_key, Type::k_Int).intValue = _value; }
int32_t Storage::Data::GetInt(std::string_view _key, int32_t _default) {
    const Entry* e = Get(_key, Type::k_Int);
    return e ? e->intValue : _default;
}
void Storage::Data::SetFloat(std::string_view _key, float _value) { Put(_key, Type::k_Float).floatValue = _value; }
float Storage::Data::GetFloat(std::string_view _key, float _default) {
    const Entry* e = Get(_key, Type::k_Float);
    return e ? e->floatValue : _default;
}
void Storage::Data::SetBool(std::string_view _key, bool _value) { Put(_key, Type::k_Bool).intValue = _value ? 1 : 0; }
bool Storage::Data::GetBool(std::string_view _key, bool _default) {
    const Entry* e = Get(_key, Type::k_Bool);
    return e ? e->intValue > 0 : _default;
}
void Storage::Data::SetString(std::string_view _key, std::string_view _value) {
    Put(_key, Type::k_String).stringValue = std::string(_value);
}
std::string Storage::Data::GetString(std::string_view _key, std::string_view _default) {
    const Entry* e = Get(_key, Type::k_String);
    return e ? e->stringValue : std::string(_default);
}
void Storage::Data::SetVector2(std::string_view _key, glm::vec2 _value) {
    Put(_key, Type::k_Vector2).vector4Value = glm::vec4(_value, 0.0f, 0.0f);
}
glm::vec2 Storage::Data::GetVector2(std::string_view _key, glm::vec2 _default) {
    const Entry* e = Get(_key, Type::k_Vector2);
    return e ? glm::vec2(e->vector4Value) : _default;
}
void Storage::Data::SetVector3(std::string_view _key, glm::vec3 _value) {
    Put(_key, Type::k_Vector3).vector4Value = glm::vec4(_value, 0.0f);
}
glm::vec3 Storage::Data::GetVector3(std::string_view _key, glm::vec3 _default) {
    const Entry* e = Get(_key, Type::k_Vector3);
    return e ? glm::vec3(e->vector4Value) : _default;
}
void Storage::Data::SetVector4(std::string_view _key, glm::vec4 _value) { Put(_key, Type::k_Vector4).vector4Value = _value; }
glm::vec4 Storage::Data::GetVector4(std::string_view _key, glm::vec4 _default) {
    const Entry* e = Get(_key, Type::k_Vector4);
    return e ? e->vector4Value : _default;
}
void Storage::Data::SetQuaternion(std::string_view _key, glm::quat _value) {
    Put(_key, Type::k_Quaternion).vector4Value = glm::vec4(_value.x, _value.y, _value.z, _value.w);
}
glm::quat Storage::Data::GetQuaternion(std::string_view _key, glm::quat _default) {
    const Entry* e = Get(_key, Type::k_Quaternion);
    if (!e) return _default;
    const glm::vec4& v = e->vector4Value;
    return glm::quat(v.w, v.x, v.y, v.z);
}
void Storage::Data::SetVector2Int(std::string_view _key, glm::ivec2 _value) {
    Put(_key, Type::k_Vector2Int).vectorIntValue = glm::ivec3(_value, 0);
}
glm::ivec2 Storage::Data::GetVector2Int(std::string_view _key, glm::ivec2 _default) {
    const Entry* e = Get(_key, Type::k_Vector2Int);
    return e ? glm::ivec2(e->vectorIntValue) : _default;
}
void Storage::Data::SetVector3Int(std::string_view _key, glm::ivec3 _value) {
    Put(_key, Type::k_Vector3Int).vectorIntValue = _value;
}
glm::ivec3 Storage::Data::GetVector3Int(std::string_view _key, glm::ivec3 _default) {
    const Entry* e = Get(_key, Type::k_Vector3Int);
    return e ? e->vectorIntValue : _default;
}

void Storage::Data::DeleteKey(std::string_view _key) {
    const int index = FindEntry(_key);
    if (index >= 0) m_Entries.erase(m_Entries.begin() + index);
}

void Storage::Data::SaveToStream(std::vector<uint8_t>& _stream) {
    BinaryWriter w(_stream);
    w.WriteInt32(k_StreamVersion);
    w.WriteInt32(static_cast<int32_t>(m_Entries.size()));
    for (const Entry& e : m_Entries) {
        w.WriteByte(e.type);
        w.WriteString(e.key);
        WriteValue(w, e);
    }
}

bool Storage::Data::LoadFromStream(std::span<const uint8_t> _stream) {
    // Parsed aside: a damaged stream leaves the store as it was.
    BinaryReader r(_stream);
    std::vector<Entry> entries;
    int32_t version = 0;
    if (!r.ReadInt32(version)) {
        engine::Log::Error("Storage: stream rejected: no version");
        return false;
    }
    int32_t count = 0;
    if (version >= 1) {
        if (!r.ReadInt32(count)) {
            engine::Log::Error("Storage: stream rejected: no entry count");
            return false;
        }
        // Every entry takes at least its tag and a key length byte.
        if (count > 0 && static_cast<size_t>(count) > r.remaining() / 2) {
            engine::Log::Error("Storage: stream rejected: " + std::to_string(count) + " entries cannot fit in " +
                               std::to_string(r.remaining()) + " bytes");
            return false;
        }
    }
    for (int32_t i = 0; i < count; ++i) {
        Entry e;
        if (!r.ReadByte(e.type) || !r.ReadString(e.key)) {
            engine::Log::Error("Storage: stream rejected: entry " + std::to_string(i) + " is cut short");
            return false;
        }
        if (!IsKnownType(e.type)) {
            engine::Log::Error("Storage: stream rejected: " + UnsupportedType(e.type));
            return false;
        }
        if (!ReadValue(r, e)) {
            engine::Log::Error("Storage: stream rejected: the value of '" + e.key + "' is cut short");
            return false;
        }
        entries.push_back(std::move(e));
    }
    m_Entries = std::move(entries);
    return true;
}

// --- Storage::PassthroughData ---------------------------------------------------------

namespace {

std::string Part(std::string_view _key, const char* _suffix) { return std::string(_key) + _suffix; }
constexpr const char* k_Parts[] = {".x", ".y", ".z", ".w"};

template <int N>
void SetFloats(std::string_view _key, const float (&_v)[N]) {
    for (int i = 0; i < N; ++i) engine::Prefs::SetFloat(Part(_key, k_Parts[i]), _v[i]);
}
template <int N>
void GetFloats(std::string_view _key, float (&_v)[N]) {
    for (int i = 0; i < N; ++i) _v[i] = engine::Prefs::GetFloat(Part(_key, k_Parts[i]), _v[i]);
}
template <int N>
void SetInts(std::string_view _key, const int (&_v)[N]) {
    for (int i = 0; i < N; ++i) engine::Prefs::SetInt(Part(_key, k_Parts[i]), _v[i]);
}
template <int N>
void GetInts(std::string_view _key, int (&_v)[N]) {
    for (int i = 0; i < N; ++i) _v[i] = engine::Prefs::GetInt(Part(_key, k_Parts[i]), _v[i]);
}

} // namespace

float Storage::PassthroughData::GetFloat(std::string_view _key, float _default) { return engine::Prefs::GetFloat(_key, _default); }
void Storage::PassthroughData::SetFloat(std::string_view _key, float _value) { engine::Prefs::SetFloat(_key, _value); }
int32_t Storage::PassthroughData::GetInt(std::string_view _key, int32_t _default) { return engine::Prefs::GetInt(_key, _default); }
void Storage::PassthroughData::SetInt(std::string_view _key, int32_t _value) { engine::Prefs::SetInt(_key, _value); }
bool Storage::PassthroughData::GetBool(std::string_view _key, bool _default) {
    return engine::Prefs::GetInt(_key, _default ? 1 : 0) != 0;
}
void Storage::PassthroughData::SetBool(std::string_view _key, bool _value) { engine::Prefs::SetInt(_key, _value ? 1 : 0); }
std::string Storage::PassthroughData::GetString(std::string_view _key, std::string_view _default) {
    return engine::Prefs::GetString(_key, _default);
}
void Storage::PassthroughData::SetString(std::string_view _key, std::string_view _value) {
    engine::Prefs::SetString(_key, _value);
}

void Storage::PassthroughData::SetVector2(std::string_view _key, glm::vec2 _value) { SetFloats<2>(_key, {_value.x, _value.y}); }
glm::vec2 Storage::PassthroughData::GetVector2(std::string_view _key, glm::vec2 _default) {
    float v[2] = {_default.x, _default.y};
    GetFloats(_key, v);
    return {v[0], v[1]};
}
void Storage::PassthroughData::SetVector3(std::string_view _key, glm::vec3 _value) {
    SetFloats<3>(_key, {_value.x, _value.y, _value.z});
}
glm::vec3 Storage::PassthroughData::GetVector3(std::string_view _key, glm::vec3 _default) {
    float v[3] = {_default.x, _default.y, _default.z};
    GetFloats(_key, v);
    return {v[0], v[1], v[2]};
}
void Storage::PassthroughData::SetVector4(std::string_view _key, glm::vec4 _value) {
    SetFloats<4>(_key, {_value.x, _value.y, _value.z, _value.w});
}
glm::vec4 Storage::PassthroughData::GetVector4(std::string_view _key, glm::vec4 _default) {
    float v[4] = {_default.x, _default.y, _default.z, _default.w};
    GetFloats(_key, v);
    return {v[0], v[1], v[2], v[3]};
}
void Storage::PassthroughData::SetQuaternion(std::string_view _key, glm::quat _value) {
    SetFloats<4>(_key, {_value.x, _value.y, _value.z, _value.w});
}
glm::quat Storage::PassthroughData::GetQuaternion(std::string_view _key, glm::quat _default) {
    float v[4] = {_default.x, _default.y, _default.z, _default.w};
    GetFloats(_key, v);
    return glm::quat(v[3], v[0], v[1], v[2]);
}
void Storage::PassthroughData::SetVector2Int(std::string_view _key, glm::ivec2 _value) { SetInts<2>(_key, {_value.x, _value.y}); }
glm::ivec2 Storage::PassthroughData::GetVector2Int(std::string_view _key, glm::ivec2 _default) {
    int v[2] = {_default.x, _default.y};
    GetInts(_key, v);
    return {v[0], v[1]};
}
void Storage::PassthroughData::SetVector3Int(std::string_view _key, glm::ivec3 _value) {
    SetInts<3>(_key, {_value.x, _value.y, _value.z});
}
glm::ivec3 Storage::PassthroughData::GetVector3Int(std::string_view _key, glm::ivec3 _default) {
    int v[3] = {_default.x, _default.y, _default.z};
    GetInts(_key, v);
    return {v[0], v[1], v[2]};
}

bool Storage::PassthroughData::HasKey(std::string_view _key) { return engine::Prefs::HasKey(_key); }
void Storage::PassthroughData::DeleteKey(std::string_view _key) { engine::Prefs::DeleteKey(_key); }
void Storage::PassthroughData::SaveToStream(std::vector<uint8_t>&) { engine::Prefs::Save(); }

} // namespace Veskor::Framework
