/*
 * Keeps typed values under string keys behind one replaceable store. The store is either Data, a
 * list of tagged entries in memory that can be written to and read from a byte stream, or
 * PassthroughData, which sends each call straight to the preferences. Both take the type from the
 * variant passed in: std::visit picks the matching Store, Take, ToPrefs or FromPrefs. In memory
 * the variant's index also gives the tag that is saved with the entry, so the order of the
 * variant's types is part of the stream format.
 */
#include "framework/foundation/storage/storage.h"

#include <type_traits>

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

// The holder is allocated once and never freed, so it stays usable while other statics are being
// destroyed. The reset hook is registered along with it, on first use, and swaps the content for
// an empty Data while the holder stays in place.
std::shared_ptr<Storage::IData>& Current() {
    static auto* s_Data = [] {
        auto* data = new std::shared_ptr<Storage::IData>(std::make_shared<Storage::Data>());
        engine::RegisterReset([data] { *data = std::make_shared<Storage::Data>(); });
        return data;
    }();
    return *s_Data;
}

// Relies on the tags being contiguous, with k_Int the lowest and k_Vector3Int the highest; a type
// added at the end must move the upper bound.
bool IsKnownType(uint8_t _type) { return _type >= Type::k_Int && _type <= Type::k_Vector3Int; }

std::string UnsupportedType(uint8_t _type) {
    return CompositeFormat::Format("entry.type '{0}' ({1}) not supported yet.", {int{_type}, int{_type}});
}

// --- the table of types ------------------------------------------------------------
// Scalars are kept in their own field, vectors component by component; a
// rotation is the vector x, y, z, w.

static_assert(std::is_same_v<std::variant_alternative_t<Type::k_Int - 1, Storage::Value>, int32_t> &&
              std::is_same_v<std::variant_alternative_t<Type::k_String - 1, Storage::Value>, std::string> &&
              std::is_same_v<std::variant_alternative_t<Type::k_Quaternion - 1, Storage::Value>, glm::quat> &&
              std::is_same_v<std::variant_alternative_t<Type::k_Vector3Int - 1, Storage::Value>, glm::ivec3> &&
              std::variant_size_v<Storage::Value> == Type::k_Vector3Int);

// The tag is the variant index plus one, so int32_t at index 0 gets tag 1. The asserts above pin
// four positions and the total; a new type has to go into the variant and the tags at the same
// place, or stored entries would be read as another type.
uint8_t TagOf(const Storage::Value& _value) { return static_cast<uint8_t>(_value.index() + 1); }

template <class T> constexpr bool k_IsScalar =
    std::is_same_v<T, int32_t> || std::is_same_v<T, float> || std::is_same_v<T, bool> || std::is_same_v<T, std::string>;

// A vector type as its components (a rotation as x, y, z, w), and back.
glm::vec4 Components(const glm::quat& _q) { return {_q.x, _q.y, _q.z, _q.w}; }
template <class T> const T& Components(const T& _v) { return _v; }
// glm::quat is built with w first here, while the component vector carries w last; passing the
// four in vector order would scramble the rotation.
template <class T, class V> T FromComponents(const V& _v) {
    if constexpr (std::is_same_v<T, glm::quat>) return glm::quat(_v.w, _v.x, _v.y, _v.z);
    else return _v;
}

// The entry's field that holds the components of a vector type.
glm::vec4& Parts(Entry& _e, float) { return _e.vector4Value; }
// The unnamed second argument only selects the overload by component type, float or int32_t; its
// value is never read.
glm::ivec3& Parts(Entry& _e, int32_t) { return _e.vectorIntValue; }
const glm::vec4& Parts(const Entry& _e, float) { return _e.vector4Value; }
const glm::ivec3& Parts(const Entry& _e, int32_t) { return _e.vectorIntValue; }

// Writes only the field that belongs to T. When an entry changes type, the other fields keep old
// content, which does no harm because readers go by the tag.
template <class T> void Store(Entry& _e, const T& _value) {
    if constexpr (std::is_same_v<T, int32_t>) _e.intValue = _value;
    else if constexpr (std::is_same_v<T, float>) _e.floatValue = _value;
    else if constexpr (std::is_same_v<T, bool>) _e.intValue = _value ? 1 : 0;
    else if constexpr (std::is_same_v<T, std::string>) _e.stringValue = _value;
    else {
        const auto v = Components(_value);
        using Component = typename decltype(v)::value_type;
        // Component{} picks the float or the integer field. A two-component (3, 4) ends up as (3,
        // 4, 0, 0) in vector4Value.
        auto& parts = Parts(_e, Component{});
        parts = {};   // the components the type lacks are 0
        for (glm::length_t i = 0; i < v.length(); ++i) parts[i] = v[i];
    }
}

// The inverse of Store. The caller must have matched the tag with T first, as GetValue does, since
// nothing is checked here.
template <class T> T Take(const Entry& _e) {
    if constexpr (std::is_same_v<T, int32_t>) return _e.intValue;
    else if constexpr (std::is_same_v<T, float>) return _e.floatValue;
    else if constexpr (std::is_same_v<T, bool>) return _e.intValue > 0;
    else if constexpr (std::is_same_v<T, std::string>) return _e.stringValue;
    else {
        // The empty T supplies just the component type and count; the loop overwrites each
        // component.
        auto v = Components(T{});
        using Component = typename decltype(v)::value_type;
        const auto& parts = Parts(_e, Component{});
        for (glm::length_t i = 0; i < v.length(); ++i) v[i] = parts[i];
        return FromComponents<T>(v);
    }
}

// The preferences: one per scalar (a bool as the integer 1 or 0), one per
// vector component under the key + ".x", ".y", ".z", ".w".
constexpr const char* k_Parts[] = {".x", ".y", ".z", ".w"};
// A three-component value under "pos" occupies "pos.x", "pos.y" and "pos.z".
std::string Part(std::string_view _key, glm::length_t _i) { return std::string(_key) + k_Parts[_i]; }

// These overloads let the component loops below serve float and integer vectors with the same
// code.
void SetPref(const std::string& _key, float _value) { engine::Prefs::SetFloat(_key, _value); }
void SetPref(const std::string& _key, int32_t _value) { engine::Prefs::SetInt(_key, _value); }
float GetPref(const std::string& _key, float _default) { return engine::Prefs::GetFloat(_key, _default); }
int32_t GetPref(const std::string& _key, int32_t _default) { return engine::Prefs::GetInt(_key, _default); }

template <class T> void ToPrefs(std::string_view _key, const T& _value) {
    if constexpr (std::is_same_v<T, bool>) engine::Prefs::SetInt(_key, _value ? 1 : 0);
    else if constexpr (std::is_same_v<T, std::string>) engine::Prefs::SetString(_key, _value);
    else if constexpr (k_IsScalar<T>) SetPref(std::string(_key), _value);
    else {
        const auto v = Components(_value);
        for (glm::length_t i = 0; i < v.length(); ++i) SetPref(Part(_key, i), v[i]);
    }
}

template <class T> T FromPrefs(std::string_view _key, const T& _default) {
    if constexpr (std::is_same_v<T, bool>) return engine::Prefs::GetInt(_key, _default ? 1 : 0) != 0;
    else if constexpr (std::is_same_v<T, std::string>) return engine::Prefs::GetString(_key, _default);
    else if constexpr (k_IsScalar<T>) return GetPref(std::string(_key), _default);
    else {
        auto v = Components(_default);
        // Each component has its own fallback: with only "pos.x" stored as 5 and a default of (1,
        // 2), the result is (5, 2).
        for (glm::length_t i = 0; i < v.length(); ++i) v[i] = GetPref(Part(_key, i), v[i]);
        return FromComponents<T>(v);
    }
}

// --- the stream ------------------------------------------------------------------------

// One entry's value by its tag; false when the bytes run out.
bool ReadValue(BinaryReader& _r, Entry& _e) {
    // Must mirror WriteValue byte for byte. The && chains run left to right, which keeps the
    // components in stream order, and stop at the first short read.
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
        // A bool takes one byte where an int takes four; Store has already reduced it to 1 or 0.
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

// Puts a new object in place even when the mode does not change, so values held in memory are
// dropped, not copied across. A reference obtained earlier from data() must not be used
// afterwards; ask for it again.
void Storage::SetPassThrough(bool _value) {
    if (_value) Current() = std::make_shared<PassthroughData>();
    else Current() = std::make_shared<Data>();
    s_IsPassThrough = _value;
}

void Storage::DeleteAll() { Current() = std::make_shared<Data>(); }

// --- Storage::Data ------------------------------------------------------------------

int Storage::Data::FindEntry(std::string_view _key) const {
    // A linear search that ignores case, so "Score" and "score" name the same entry. The first
    // match wins: should a loaded stream repeat a key, the later entries stay hidden behind the
    // first.
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        if (ZzzString::Equals(m_Entries[i].key, _key, StringComparison::OrdinalIgnoreCase)) return static_cast<int>(i);
    }
    return -1;
}

Storage::Value Storage::Data::GetValue(std::string_view _key, const Value& _default) {
    const int index = FindEntry(_key);
    if (index < 0) return _default;
    const Entry& e = m_Entries[static_cast<size_t>(index)];
    // Types are not converted: a stored float 2.5 asked for with the integer default 7 gives 7.
    if (e.type != TagOf(_default)) return _default;
    // The default's value is not used here, just its type, which selects Take. The explicit Value
    // return type is needed because std::visit wants the same result type from each alternative.
    return std::visit([&e](const auto& _d) -> Value { return Take<std::decay_t<decltype(_d)>>(e); }, _default);
}

void Storage::Data::SetValue(std::string_view _key, const Value& _value) {
    const int index = FindEntry(_key);
    Entry& e = index >= 0 ? m_Entries[static_cast<size_t>(index)] : m_Entries.emplace_back();
    // The key is written only for a new entry, so an existing one keeps its first spelling, while
    // its type and value may both change.
    if (index < 0) e.key = std::string(_key);
    e.type = TagOf(_value);
    std::visit([&e](const auto& _v) { Store(e, _v); }, _value);
}

void Storage::Data::DeleteKey(std::string_view _key) {
    const int index = FindEntry(_key);
    if (index >= 0) m_Entries.erase(m_Entries.begin() + index);
}

// Appends to the buffer without clearing it. A single int entry "hp" takes 16 bytes: 4 for the
// version, 4 for the count, 1 for the tag, 1 + 2 for the key and 4 for the value.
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
    // A version below 1 carries no count: count stays 0, and the load succeeds with an empty
    // store. Higher versions than the current one are read with the current layout.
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
        // Tested before ReadValue, which returns false for an unknown tag as well; the log could
        // not otherwise tell an unsupported type from a truncated value.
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
    // The sole change to the store, made once all entries have parsed. It replaces the former
    // entries and does not merge with them; bytes after the last entry are ignored.
    m_Entries = std::move(entries);
    return true;
}

// --- Storage::PassthroughData ---------------------------------------------------------

Storage::Value Storage::PassthroughData::GetValue(std::string_view _key, const Value& _default) {
    // The preferences hold no tag, so the default's type alone decides which getter and key names
    // are used, without the type comparison that Data makes.
    return std::visit([_key](const auto& _d) -> Value { return FromPrefs(_key, _d); }, _default);
}

void Storage::PassthroughData::SetValue(std::string_view _key, const Value& _value) {
    std::visit([_key](const auto& _v) { ToPrefs(_key, _v); }, _value);
}

bool Storage::PassthroughData::HasKey(std::string_view _key) { return engine::Prefs::HasKey(_key); }
void Storage::PassthroughData::DeleteKey(std::string_view _key) { engine::Prefs::DeleteKey(_key); }
// Leaves the given buffer untouched: the values are already in the preferences, so saving only
// asks that store to write itself out.
void Storage::PassthroughData::SaveToStream(std::vector<uint8_t>&) { engine::Prefs::Save(); }

} // namespace Veskor::Framework
