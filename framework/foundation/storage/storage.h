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
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/reset.h"

namespace Veskor::Framework {

class Storage {
public:
    Storage() = delete;

    // The interface of a back end.
    class IData {
    public:
        virtual ~IData() = default;
        [[nodiscard]] virtual glm::ivec2 GetVector2Int(std::string_view _key, glm::ivec2 _default) = 0;
        virtual void SetVector2Int(std::string_view _key, glm::ivec2 _value) = 0;
        [[nodiscard]] virtual glm::ivec3 GetVector3Int(std::string_view _key, glm::ivec3 _default) = 0;
        virtual void SetVector3Int(std::string_view _key, glm::ivec3 _value) = 0;
        [[nodiscard]] virtual glm::vec2 GetVector2(std::string_view _key, glm::vec2 _default) = 0;
        virtual void SetVector2(std::string_view _key, glm::vec2 _value) = 0;
        [[nodiscard]] virtual glm::vec3 GetVector3(std::string_view _key, glm::vec3 _default) = 0;
        virtual void SetVector3(std::string_view _key, glm::vec3 _value) = 0;
        [[nodiscard]] virtual glm::vec4 GetVector4(std::string_view _key, glm::vec4 _default) = 0;
        virtual void SetVector4(std::string_view _key, glm::vec4 _value) = 0;
        [[nodiscard]] virtual glm::quat GetQuaternion(std::string_view _key, glm::quat _default) = 0;
        virtual void SetQuaternion(std::string_view _key, glm::quat _value) = 0;
        [[nodiscard]] virtual float GetFloat(std::string_view _key, float _default) = 0;
        virtual void SetFloat(std::string_view _key, float _value) = 0;
        virtual void SetInt(std::string_view _key, int32_t _value) = 0;
        [[nodiscard]] virtual int32_t GetInt(std::string_view _key, int32_t _default) = 0;
        virtual void SetBool(std::string_view _key, bool _value) = 0;
        [[nodiscard]] virtual bool GetBool(std::string_view _key, bool _default) = 0;
        virtual void SetString(std::string_view _key, std::string_view _value) = 0;
        [[nodiscard]] virtual std::string GetString(std::string_view _key, std::string_view _default) = 0;
        [[nodiscard]] virtual bool HasKey(std::string_view _key) = 0;
        virtual void DeleteKey(std::string_view _key) = 0;
        // True when the stream was taken in; false leaves the contents as they were.
        virtual bool LoadFromStream(std::span<const uint8_t> _stream) = 0;
        virtual void SaveToStream(std::vector<uint8_t>& _stream) = 0;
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

        [[nodiscard]] glm::ivec2 GetVector2Int(std::string_view _key, glm::ivec2 _default) override;
        void SetVector2Int(std::string_view _key, glm::ivec2 _value) override;
        [[nodiscard]] glm::ivec3 GetVector3Int(std::string_view _key, glm::ivec3 _default) override;
        void SetVector3Int(std::string_view _key, glm::ivec3 _value) override;
        [[nodiscard]] glm::vec2 GetVector2(std::string_view _key, glm::vec2 _default) override;
        void SetVector2(std::string_view _key, glm::vec2 _value) override;
        [[nodiscard]] glm::vec3 GetVector3(std::string_view _key, glm::vec3 _default) override;
        void SetVector3(std::string_view _key, glm::vec3 _value) override;
        [[nodiscard]] glm::vec4 GetVector4(std::string_view _key, glm::vec4 _default) override;
        void SetVector4(std::string_view _key, glm::vec4 _value) override;
        [[nodiscard]] glm::quat GetQuaternion(std::string_view _key, glm::quat _default) override;
        void SetQuaternion(std::string_view _key, glm::quat _value) override;
        [[nodiscard]] float GetFloat(std::string_view _key, float _default) override;
        void SetFloat(std::string_view _key, float _value) override;
        void SetInt(std::string_view _key, int32_t _value) override;
        [[nodiscard]] int32_t GetInt(std::string_view _key, int32_t _default) override;
        void SetBool(std::string_view _key, bool _value) override;
        [[nodiscard]] bool GetBool(std::string_view _key, bool _default) override;
        void SetString(std::string_view _key, std::string_view _value) override;
        [[nodiscard]] std::string GetString(std::string_view _key, std::string_view _default) override;
        [[nodiscard]] bool HasKey(std::string_view _key) override { return FindEntry(_key) >= 0; }
        void DeleteKey(std::string_view _key) override;
        bool LoadFromStream(std::span<const uint8_t> _stream) override;
        void SaveToStream(std::vector<uint8_t>& _stream) override;

        [[nodiscard]] const std::vector<Entry>& entries() const { return m_Entries; }
        // The first entry whose key equals `_key` ignoring case; -1 when none.
        [[nodiscard]] int FindEntry(std::string_view _key) const;

    private:
        // The entry for `_key`, appended when new, retagged as `_type`.
        Entry& Put(std::string_view _key, uint8_t _type);
        // The entry for `_key` when it holds `_type`, else null.
        [[nodiscard]] const Entry* Get(std::string_view _key, uint8_t _type) const;

        std::vector<Entry> m_Entries;
    };

    // The pass-through back end: the engine's preferences store.
    class PassthroughData final : public IData {
    public:
        [[nodiscard]] glm::ivec2 GetVector2Int(std::string_view _key, glm::ivec2 _default) override;
        void SetVector2Int(std::string_view _key, glm::ivec2 _value) override;
        [[nodiscard]] glm::ivec3 GetVector3Int(std::string_view _key, glm::ivec3 _default) override;
        void SetVector3Int(std::string_view _key, glm::ivec3 _value) override;
        [[nodiscard]] glm::vec2 GetVector2(std::string_view _key, glm::vec2 _default) override;
        void SetVector2(std::string_view _key, glm::vec2 _value) override;
        [[nodiscard]] glm::vec3 GetVector3(std::string_view _key, glm::vec3 _default) override;
        void SetVector3(std::string_view _key, glm::vec3 _value) override;
        [[nodiscard]] glm::vec4 GetVector4(std::string_view _key, glm::vec4 _default) override;
        void SetVector4(std::string_view _key, glm::vec4 _value) override;
        [[nodiscard]] glm::quat GetQuaternion(std::string_view _key, glm::quat _default) override;
        void SetQuaternion(std::string_view _key, glm::quat _value) override;
        [[nodiscard]] float GetFloat(std::string_view _key, float _default) override;
        void SetFloat(std::string_view _key, float _value) override;
        void SetInt(std::string_view _key, int32_t _value) override;
        [[nodiscard]] int32_t GetInt(std::string_view _key, int32_t _default) override;
        void SetBool(std::string_view _key, bool _value) override;
        [[nodiscard]] bool GetBool(std::string_view _key, bool _default) override;
        void SetString(std::string_view _key, std::string_view _value) override;
        [[nodiscard]] std::string GetString(std::string_view _key, std::string_view _default) override;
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
