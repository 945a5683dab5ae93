// engine/storage/prefs.h - the preferences store: int, float and string by key.
//
// One table in a SQLite database. Writes go into an open transaction; Save
// commits it, so a value written and saved survives the process being
// killed, and a crash never tears a value. Closing (or reopening another
// store) saves too. Tests get a fresh in-memory store from ResetWorld.
//
//   engine::Prefs::SetString("saveData", text);
//   engine::Prefs::Save();
//   int v = engine::Prefs::GetInt("saveDataVersion", 50);
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Prefs {
public:
    // backing store
    // False (and an error line, and an in-memory store in its place) when the
    // file cannot be opened, is damaged or is another program's database;
    // such a file is left unchanged.
    static bool Open(const std::string& path);
    // The same, for a caller that tells the failure itself: no line is
    // logged, and `reason` says why ("file is not a database").
    static bool Open(const std::string& path, std::string& reason);
    static void OpenInMemory();
    static void Close();                           // saves first
    [[nodiscard]] static std::string DefaultPath(); // <user data folder>/prefs.sqlite
    [[nodiscard]] static const std::string& Name(); // the path, or ":memory:"

    // What a key holds: the type whose Get reads its value; None for a missing
    // key, Unreadable for a value no Get reads (a row written by other code).
    enum class Type { None, Int, Float, String, Unreadable };
    [[nodiscard]] static Type TypeOf(std::string_view key);

    // values; a key holds one value of one type, and a Get of another type
    // (or of a missing key) returns the default
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] static int GetInt(std::string_view key, int defaultValue = 0);
    [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    [[nodiscard]] static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
};

} // namespace engine
