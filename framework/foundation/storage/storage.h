// framework/foundation/storage/storage.h - the class-wide typed key/value store.
//
// Integers, floats, booleans, texts, float vectors (2, 3, 4), rotations and
// integer vectors (2, 3) by text key, behind one of two back ends:
//   - in memory (default): an ordered list of entries that can be written to
//     and read from a compact binary stream (Storage::IO);
//   - pass-through: every value goes straight to the engine's preferences
//     store (vectors as one preference per component, key + ".x", ".y", ...).
// Keys compare without case, beyond ASCII (CaseFold); an entry keeps the
// spelling of its first Set. A getter returns the stored value only when the
// entry holds its own type, else the default it was given.
//
//   Storage::SetInt("level", 3);
//   std::vector<uint8_t> bytes;
//   Storage::IO::SaveToStream(bytes);
//   if (!Storage::IO::LoadFromStream(bytes)) { /* rejected, the store is unchanged */ }
//
// Stream (little-endian): version (int32, 1), count (int32), then per entry its
// type tag (byte 1..10), key (text) and value: int32; float; text; bool as one
// signed byte; 2/3/4 floats; 2/3 int32. A text is a 7-bit-group byte count and
// its UTF-8 bytes. A version or count below 1 reads as an empty store.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/reset.h"

namespace Veskor::Framework {

class Storage {
public:
    Storage() = delete;

    // Every type the store keeps, in the order of their stream tags: the
    // alternative at index i is the type of tag i + 1 (k_Int 1 ... k_Vector3Int 10).
    using Value = std::variant<int32_t, float, std::string, bool, glm::vec2, glm::vec3, glm::vec4, glm::quat,
                               glm::ivec2, glm::ivec3>;

    // The interface of a back end: one typed pair for every type of Value,
    // and the system's operations by name as thin wrappers around it.
    class IData {
    public:
        virtual ~IData() = default;
        // The value under `_key` when it holds the type of `_default`, else `_default`.
        [[nodiscard]] virtual Value GetValue(std::string_view _key, const Value& _default) = 0;
        virtual void SetValue(std::string_view _key, const Value& _value) = 0;
        [[nodiscard]] virtual bool HasKey(std::string_view _key) = 0;
        virtual void DeleteKey(std::string_view _key) = 0;
        // True when the stream was taken in; false leaves the contents as they were.
        virtual bool LoadFromStream(std::span<const uint8_t> _stream) = 0;
        virtual void SaveToStream(std::vector<uint8_t>& _stream) = 0;

        template <class T> [[nodiscard]] T Get(std::string_view _key, T _default) {
            return std::get<T>(GetValue(_key, Value(std::in_place_type<T>, std::move(_default))));
        }
        template <class T> void Set(std::string_view _key, T _value) {
            SetValue(_key, Value(std::in_place_type<T>, std::move(_value)));
        }

        [[nodiscard]] glm::ivec2 GetVector2Int(std::string_view _key, glm::ivec2 _default) { return Get(_key, _default); }
        void SetVector2Int(std::string_view _key, glm::ivec2 _value) { Set(_key, _value); }
        [[nodiscard]] glm::ivec3 GetVector3Int(std::string_view _key, glm::ivec3 _default) { return Get(_key, _default); }
        void SetVector3Int(std::string_view _key, glm::ivec3 _value) { Set(_key, _value); }
        [[nodiscard]] glm::vec2 GetVector2(std::string_view _key, glm::vec2 _default) { return Get(_key, _default); }
        void SetVector2(std::string_view _key, glm::vec2 _value) { Set(_key, _value); }
        [[nodiscard]] glm::vec3 GetVector3(std::string_view _key, glm::vec3 _default) { return Get(_key, _default); }
        void SetVector3(std::string_view _key, glm::vec3 _value) { Set(_key, _value); }
        [[nodiscard]] glm::vec4 GetVector4(std::string_view _key, glm::vec4 _default) { return Get(_key, _default); }
        void SetVector4(std::string_view _key, glm::vec4 _value) { Set(_key, _value); }
        [[nodiscard]] glm::quat GetQuaternion(std::string_view _key, glm::quat _default) { return Get(_key, _default); }
        void SetQuaternion(std::string_view _key, glm::quat _value) { Set(_key, _value); }
        [[nodiscard]] float GetFloat(std::string_view _key, float _default) { return Get(_key, _default); }
        void SetFloat(std::string_view _key, float _value) { Set(_key, _value); }
        void SetInt(std::string_view _key, int32_t _value) { Set(_key, _value); }
        [[nodiscard]] int32_t GetInt(std::string_view _key, int32_t _default) { return Get(_key, _default); }
        void SetBool(std::string_view _key, bool _value) { Set(_key, _value); }
        [[nodiscard]] bool GetBool(std::string_view _key, bool _default) { return Get(_key, _default); }
        void SetString(std::string_view _key, std::string_view _value) { Set(_key, std::string(_value)); }
        [[nodiscard]] std::string GetString(std::string_view _key, std::string_view _default) {
            return Get(_key, std::string(_default));
        }
    };

    // The in-memory back end.
    class Data final : public IData {
    public:
        struct Entry {
            struct Type {
                static constexpr uint8_t k_None = 0;
                static constexpr uint8_t k_Int = 1;
                static constexpr uint8_t k_Float = 2;
                static constexpr uint8_t k_String = 3;
                static constexpr uint8_t k_Bool = 4;
                static constexpr uint8_t k_Vector2 = 5;
                static constexpr uint8_t k_Vector3 = 6;
                static constexpr uint8_t k_Vector4 = 7;
                static constexpr uint8_t k_Quaternion = 8;
                static constexpr uint8_t k_Vector2Int = 9;
                static constexpr uint8_t k_Vector3Int = 10;
            };
            std::string key;
            uint8_t type = Type::k_None;
            float floatValue = 0.0f;              // k_Float
            int32_t intValue = 0;                 // k_Int; k_Bool as 1 or 0
            std::string stringValue;              // k_String
            glm::vec4 vector4Value{0.0f};         // k_Vector2/3/4 (unused parts 0), k_Quaternion as x, y, z, w
            glm::ivec3 vectorIntValue{0};         // k_Vector2Int (z 0), k_Vector3Int
        };

        // A setter retags the entry and writes its own fields (the others keep
        // what they held); a getter answers only for an entry of its own tag.
        [[nodiscard]] Value GetValue(std::string_view _key, const Value& _default) override;
        void SetValue(std::string_view _key, const Value& _value) override;
        [[nodiscard]] bool HasKey(std::string_view _key) override { return FindEntry(_key) >= 0; }
        void DeleteKey(std::string_view _key) override;
        bool LoadFromStream(std::span<const uint8_t> _stream) override;
        void SaveToStream(std::vector<uint8_t>& _stream) override;

        [[nodiscard]] const std::vector<Entry>& entries() const { return m_Entries; }
        // The first entry whose key equals `_key` ignoring case; -1 when none.
        [[nodiscard]] int FindEntry(std::string_view _key) const;

    private:
        std::vector<Entry> m_Entries;
    };

    // The pass-through back end: the engine's preferences store.
    class PassthroughData final : public IData {
    public:
        [[nodiscard]] Value GetValue(std::string_view _key, const Value& _default) override;
        void SetValue(std::string_view _key, const Value& _value) override;
        [[nodiscard]] bool HasKey(std::string_view _key) override;   // the key itself, not vector parts
        void DeleteKey(std::string_view _key) override;
        bool LoadFromStream(std::span<const uint8_t>) override { return true; }   // nothing to take in
        void SaveToStream(std::vector<uint8_t>& _stream) override;   // writes the preferences to disk only
    };

    // stream operations on the current back end
    class IO {
    public:
        IO() = delete;
        static bool LoadFromStream(std::span<const uint8_t> _stream) { return data().LoadFromStream(_stream); }
        static void SaveToStream(std::vector<uint8_t>& _stream) { data().SaveToStream(_stream); }
    };

    // back end
    [[nodiscard]] static bool isPassThrough() { return s_IsPassThrough; }
    // A fresh back end: pass-through when true, an empty in-memory store when false.
    static void SetPassThrough(bool _value);
    // A fresh, empty in-memory store (the preferences are not touched).
    static void DeleteAll();

    // values of the current back end
    static void SetFloat(std::string_view _key, float _value) { data().SetFloat(_key, _value); }
    [[nodiscard]] static float GetFloat(std::string_view _key, float _default = 0.0f) { return data().GetFloat(_key, _default); }
    static void SetBool(std::string_view _key, bool _value) { data().SetBool(_key, _value); }
    [[nodiscard]] static bool GetBool(std::string_view _key, bool _default = false) { return data().GetBool(_key, _default); }
    static void SetInt(std::string_view _key, int32_t _value) { data().SetInt(_key, _value); }
    [[nodiscard]] static int32_t GetInt(std::string_view _key, int32_t _default = 0) { return data().GetInt(_key, _default); }
    static void SetString(std::string_view _key, std::string_view _value) { data().SetString(_key, _value); }
    [[nodiscard]] static std::string GetString(std::string_view _key, std::string_view _default = "") {
        return data().GetString(_key, _default);
    }
    static void SetVector2Int(std::string_view _key, glm::ivec2 _value) { data().SetVector2Int(_key, _value); }
    [[nodiscard]] static glm::ivec2 GetVector2Int(std::string_view _key, glm::ivec2 _default = {}) {
        return data().GetVector2Int(_key, _default);
    }
    static void SetVector2(std::string_view _key, glm::vec2 _value) { data().SetVector2(_key, _value); }
    [[nodiscard]] static glm::vec2 GetVector2(std::string_view _key, glm::vec2 _default = {}) {
        return data().GetVector2(_key, _default);
    }
    static void SetVector3Int(std::string_view _key, glm::ivec3 _value) { data().SetVector3Int(_key, _value); }
    [[nodiscard]] static glm::ivec3 GetVector3Int(std::string_view _key, glm::ivec3 _default = {}) {
        return data().GetVector3Int(_key, _default);
    }
    static void SetVector3(std::string_view _key, glm::vec3 _value) { data().SetVector3(_key, _value); }
    [[nodiscard]] static glm::vec3 GetVector3(std::string_view _key, glm::vec3 _default = {}) {
        return data().GetVector3(_key, _default);
    }
    static void SetVector4(std::string_view _key, glm::vec4 _value) { data().SetVector4(_key, _value); }
    [[nodiscard]] static glm::vec4 GetVector4(std::string_view _key, glm::vec4 _default = {}) {
        return data().GetVector4(_key, _default);
    }
    static void SetQuaternion(std::string_view _key, glm::quat _value) { data().SetQuaternion(_key, _value); }
    [[nodiscard]] static glm::quat GetQuaternion(std::string_view _key, glm::quat _default = glm::quat(1, 0, 0, 0)) {
        return data().GetQuaternion(_key, _default);
    }
    [[nodiscard]] static bool HasKey(std::string_view _key) { return data().HasKey(_key); }
    static void DeleteKey(std::string_view _key) { data().DeleteKey(_key); }

    // The current back end.
    [[nodiscard]] static IData& data();

private:
    static inline engine::ClassStatic<bool> s_IsPassThrough{false};
};

} // namespace Veskor::Framework
