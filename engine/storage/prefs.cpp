/*
 * Keeps preferences as rows of one SQLite table, reached through a single process-wide store that
 * the static functions forward to. Opening checks the file, prepares the statements and begins a
 * transaction; writes land in that transaction, and reads on the same connection see them at once.
 * Save commits and begins the next one, and closing commits what is left. When a file is refused,
 * an empty in-memory store takes its place, so callers carry on with values that are not kept. SQL
 * errors become log lines or a reason string.
 */
#include "engine/storage/prefs.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/reset.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

// SQLite's own name for a database without a file. It doubles as a state flag: name_ differs from
// it only once a file store is fully open.
constexpr const char* kMemoryName = ":memory:";

// The type column: a key holds one value of one of these.
enum class ValueType : int { Int = 0, Float = 1, String = 2 };

// Owns the connection, its prepared statements and the open transaction. With db_ null, writes do
// nothing and reads find no key, so a store that could not open at all still takes calls.
class Store {
public:
    Store() {
        // The log must outlive this store: its exit-time save may write an error line.
        (void)Log::Lines();
        OpenMemory();
        RegisterReset([this] { OpenMemory(); });
    }
    ~Store() { CloseDb(); }
    Store(const Store&) = delete;              // registered by address
    Store& operator=(const Store&) = delete;

    // The reason it failed, or "" when the file is open.
    std::string OpenFile(const std::string& path) {
        // The old store is saved and released before the new path is tried, so it does not come
        // back if the new file is refused.
        CloseDb();
        std::string error = CreateParent(path);
        if (error.empty()) error = Connect(path);
        if (error.empty()) return {};
        // A failed Connect can leave a half-open connection while name_ still reads ":memory:".
        // Without this close, OpenMemory would take it for the in-memory store and try to empty it
        // in place.
        CloseDb();
        OpenMemory();
        return error;
    }

    void OpenMemory() {
        // An open in-memory store is emptied in place: the same fresh store,
        // without a new connection, which costs more than most tests' work.
        if (db_ != nullptr && name_ == kMemoryName) {
            DeleteAll();
            return;
        }
        CloseDb();
        if (std::string error = Connect(kMemoryName); !error.empty()) {
            Log::Error("Prefs: cannot open an in-memory store (" + error + ")");
            CloseDb();
        }
    }

    // Saves, then lets go of the database.
    void CloseDb() {
        if (db_ == nullptr) return;
        Commit(false);
        // Statements go before the connection, which sqlite3_close_v2 would keep alive while one
        // is left. After a Connect that failed half way some are still null, which
        // sqlite3_finalize accepts.
        for (sqlite3_stmt** stmt : {&set_, &get_, &has_, &delete_, &deleteAll_, &begin_, &commit_}) {
            sqlite3_finalize(*stmt);
            *stmt = nullptr;
        }
        sqlite3_close_v2(db_);
        db_ = nullptr;
        name_ = kMemoryName;
    }

    // Commits the open transaction; `reopen` starts the next one.
    void Commit(bool reopen) {
        if (db_ == nullptr) return;
        // Autocommit is off while a transaction is open, so this skips a connection that failed
        // before its BEGIN, where commit_ may still be null.
        if (!sqlite3_get_autocommit(db_)) {
            if (sqlite3_step(commit_) != SQLITE_DONE) Fail("save failed");
            sqlite3_reset(commit_);
        }
        // A failed commit may leave the transaction open (busy); then it is kept for the next Save.
        if (reopen && sqlite3_get_autocommit(db_)) Begin();
    }

    [[nodiscard]] const std::string& Name() const { return name_; }

    // Inserts the key's row or replaces both its type and its value: SetInt("a", 5) and then
    // SetString("a", "x") leave one row, of type 2. Parameters 1 and 2 are the key and the type;
    // bindValue fills parameter 3.
    template <class Bind>
    void Set(std::string_view key, ValueType type, Bind bindValue) {
        if (db_ == nullptr) return;
        BindKey(set_, key);
        sqlite3_bind_int(set_, 2, static_cast<int>(type));
        bindValue(set_, 3);
        if (sqlite3_step(set_) != SQLITE_DONE) Fail("cannot write " + std::string(key));
        Done(set_);
    }

    // The value's statement positioned on the key's row when a Get of `type`
    // reads it, else null.
    sqlite3_stmt* Find(std::string_view key, Prefs::Type type) {
        if (db_ == nullptr) return nullptr;
        BindKey(get_, key);
        const int rc = sqlite3_step(get_);
        // Returned without a reset, because the caller still has to read the row's columns; it
        // must call Done afterwards.
        if (rc == SQLITE_ROW && Classify(get_) == type) return get_;
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail("cannot read " + std::string(key));
        Done(get_);
        return nullptr;
    }

    // Like Find, but finishes with the statement itself and hands back only the classification. A
    // read error is logged and comes out as None, the same as a missing key.
    Prefs::Type TypeOf(std::string_view key) {
        if (db_ == nullptr) return Prefs::Type::None;
        BindKey(get_, key);
        const int rc = sqlite3_step(get_);
        Prefs::Type type = Prefs::Type::None;
        if (rc == SQLITE_ROW) type = Classify(get_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail("cannot read " + std::string(key));
        Done(get_);
        return type;
    }

    // Which Get reads a row: its type column and the value stored with it must agree.
    static Prefs::Type Classify(sqlite3_stmt* row) {
        const int column = sqlite3_column_type(row, 1);
        switch (sqlite3_column_int(row, 0)) {
        case static_cast<int>(ValueType::Int): {
            if (column != SQLITE_INTEGER) break;
            const sqlite3_int64 v = sqlite3_column_int64(row, 1);
            // A row of type 0 that holds 3000000000 is outside int and ends as Unreadable, so
            // GetInt returns its default, not a truncated number.
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return Prefs::Type::Int;
            break;
        }
        case static_cast<int>(ValueType::Float):
            // SQLite stores a NaN as NULL.
            if (column == SQLITE_FLOAT || column == SQLITE_INTEGER || column == SQLITE_NULL) return Prefs::Type::Float;
            break;
        case static_cast<int>(ValueType::String):
            if (column == SQLITE_TEXT || column == SQLITE_BLOB) return Prefs::Type::String;
            break;
        default: break;
        }
        return Prefs::Type::Unreadable;
    }
    // Makes a statement ready for its next use. What the caller needs from the row must be copied
    // out first, since the reset ends the row.
    void Done(sqlite3_stmt* stmt) {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }

    bool Has(std::string_view key) {
        if (db_ == nullptr) return false;
        BindKey(has_, key);
        const int rc = sqlite3_step(has_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail("cannot read " + std::string(key));
        Done(has_);
        // An error also gives false, after its log line. The type is not looked at, so an
        // Unreadable row still counts as present.
        return rc == SQLITE_ROW;
    }

    void Delete(std::string_view key) {
        if (db_ == nullptr) return;
        BindKey(delete_, key);
        if (sqlite3_step(delete_) != SQLITE_DONE) Fail("cannot delete " + std::string(key));
        Done(delete_);
    }

    void DeleteAll() {
        if (db_ == nullptr) return;
        if (sqlite3_step(deleteAll_) != SQLITE_DONE) Fail("cannot delete all keys");
        Done(deleteAll_);
    }

private:
    static std::string CreateParent(const std::string& path) {
        const std::filesystem::path parent = std::filesystem::path(path).parent_path();
        if (parent.empty()) return {};
        std::error_code ec;
        std::filesystem::create_directories(parent, ec);
        // The error code decides, not the return value, which is false for a folder that already
        // exists.
        if (ec) return "cannot create " + parent.string() + ": " + ec.message();
        return {};
    }

    // Opens and checks the database; the error text, or "" when it is ready.
    std::string Connect(const std::string& path) {
        const bool memory = path == kMemoryName;
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) return Message();
        // SQLite may open a write-protected file read-only despite the flags. Refusing it here
        // reports the problem at opening, not at the first write.
        if (sqlite3_db_readonly(db_, "main") == 1) return "the file is read-only";
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, 2000);
        // Opening is lazy: the first statements find a damaged or foreign file,
        // and both checks only read, so such a file is left exactly as it was.
        if (!memory) {
            if (std::string check = QuickCheck(); !check.empty()) return check;
            if (std::string check = CheckTable(); !check.empty()) return check;
            // WAL: a commit is one append, so a kill mid-write leaves the last saved state.
            if (!Exec("PRAGMA journal_mode=WAL")) return Message();
            if (!Exec("PRAGMA synchronous=FULL")) return Message();
        }
        // Runs before the statements are prepared, since they compile against this table, and
        // before BEGIN, so it commits by itself.
        if (!Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)")) {
            return Message();
        }
        const bool prepared =
            Prepare("INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                    &set_) &&
            Prepare("SELECT type, value FROM prefs WHERE key = ?1", &get_) &&
            Prepare("SELECT 1 FROM prefs WHERE key = ?1", &has_) &&
            Prepare("DELETE FROM prefs WHERE key = ?1", &delete_) &&
            Prepare("DELETE FROM prefs", &deleteAll_) && Prepare("BEGIN", &begin_) &&
            Prepare("COMMIT", &commit_);
        if (!prepared) return Message();
        if (!Begin()) return Message();
        // Set last: a path in name_ means that the checks, the statements and the transaction are
        // all in place.
        name_ = path;
        return {};
    }

    // Reads only the first row: "ok" for a sound file, otherwise the first problem found. A file
    // that is no database fails at prepare or step and gives SQLite's own message.
    std::string QuickCheck() {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &stmt, nullptr) != SQLITE_OK) return Message();
        std::string result;
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            if (text == nullptr || std::string_view(text) != "ok") result = "damaged: " + std::string(text ? text : "");
        } else {
            result = Message();
        }
        sqlite3_finalize(stmt);
        return result;
    }

    // The file holds nothing yet, or the store's one table (with the index of
    // its key); anything else belongs to other code.
    std::string CheckTable() {
        std::vector<std::string> objects;
        if (!Column("SELECT name FROM sqlite_master WHERE name NOT IN ('prefs', 'sqlite_autoindex_prefs_1')",
                    objects)) {
            return Message();
        }
        if (!objects.empty()) return "not a preferences store: it holds " + objects.front();
        std::vector<std::string> columns;
        if (!Column("SELECT name FROM pragma_table_info('prefs')", columns)) return Message();
        // No columns means that the table is missing, as in a new file, and passes. Otherwise the
        // names must match in this order.
        if (!columns.empty() && columns != std::vector<std::string>{"key", "type", "value"}) {
            return "not a preferences store: its table prefs has other columns";
        }
        return {};
    }

    // The first column of every row of `sql`; false when it cannot run.
    bool Column(const char* sql, std::vector<std::string>& out) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) return false;
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            out.emplace_back(text ? text : "");
        }
        sqlite3_finalize(stmt);
        return rc == SQLITE_DONE;
    }

    bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    bool Prepare(const char* sql, sqlite3_stmt** stmt) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) == SQLITE_OK;
    }
    // Connect treats a failure as a failed opening. After a Save it is only logged: later writes
    // then commit one by one until another Save gets a transaction started.
    bool Begin() {
        const bool ok = sqlite3_step(begin_) == SQLITE_DONE;
        sqlite3_reset(begin_);
        if (!ok) Fail("cannot start a transaction");
        return ok;
    }

    // The length is passed, so a key needs no terminating NUL. SQLITE_TRANSIENT makes SQLite copy
    // the bytes, so the caller's buffer need not outlive the call.
    static void BindKey(sqlite3_stmt* stmt, std::string_view key) {
        sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }

    [[nodiscard]] std::string Message() const {
        return db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
    }
    void Fail(const std::string& what) const { Log::Error("Prefs: " + what + " (" + Message() + ")"); }

    sqlite3* db_ = nullptr;
    std::string name_ = kMemoryName;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* has_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
};

// A function-local static: made on first use, saved and closed at process exit.
Store& TheStore() {
    static Store store;
    return store;
}

} // namespace

bool Prefs::Open(const std::string& path) {
    const std::string error = TheStore().OpenFile(path);
    if (!error.empty()) Log::Error("Prefs: cannot open " + path + " (" + error + "), using an in-memory store");
    return error.empty();
}

bool Prefs::Open(const std::string& path, std::string& reason) {
    reason = TheStore().OpenFile(path);
    return reason.empty();
}

void Prefs::OpenInMemory() { TheStore().OpenMemory(); }
// A file store is committed and let go; an in-memory one is emptied, which drops its values.
// Either way the calls that follow work on an empty in-memory store.
void Prefs::Close() {
    if (TheStore().Name() != kMemoryName) TheStore().CloseDb();
    TheStore().OpenMemory();
}
std::string Prefs::DefaultPath() { return Paths::UserDataFolder() + "/prefs.sqlite"; }
const std::string& Prefs::Name() { return TheStore().Name(); }

void Prefs::SetInt(std::string_view key, int value) {
    TheStore().Set(key, ValueType::Int, [value](sqlite3_stmt* s, int i) { sqlite3_bind_int(s, i, value); });
}

void Prefs::SetFloat(std::string_view key, float value) {
    TheStore().Set(key, ValueType::Float,
                   [value](sqlite3_stmt* s, int i) { sqlite3_bind_double(s, i, static_cast<double>(value)); });
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    TheStore().Set(key, ValueType::String, [value](sqlite3_stmt* s, int i) {
        sqlite3_bind_text64(s, i, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    });
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    Store& store = TheStore();
    sqlite3_stmt* row = store.Find(key, Type::Int);
    if (row == nullptr) return defaultValue;
    const int result = static_cast<int>(sqlite3_column_int64(row, 1));
    store.Done(row);
    return result;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    Store& store = TheStore();
    sqlite3_stmt* row = store.Find(key, Type::Float);
    if (row == nullptr) return defaultValue;
    // A NaN given to SetFloat sits in the table as type 1 with a NULL value, and comes back as
    // NaN, not as defaultValue.
    const float result = sqlite3_column_type(row, 1) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                                    : static_cast<float>(sqlite3_column_double(row, 1));
    store.Done(row);
    return result;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    Store& store = TheStore();
    sqlite3_stmt* row = store.Find(key, Type::String);
    if (row == nullptr) return std::string(defaultValue);
    // Copied before Done, which ends the pointer's life. The length comes from the column, so a
    // NUL inside the text does not cut it short. A zero-length blob gives a null pointer, and so
    // an empty string.
    const auto* text = static_cast<const char*>(sqlite3_column_blob(row, 1));
    const int size = sqlite3_column_bytes(row, 1);
    std::string result = text != nullptr ? std::string(text, static_cast<size_t>(size)) : std::string();
    store.Done(row);
    return result;
}

Prefs::Type Prefs::TypeOf(std::string_view key) { return TheStore().TypeOf(key); }

bool Prefs::HasKey(std::string_view key) { return TheStore().Has(key); }
void Prefs::DeleteKey(std::string_view key) { TheStore().Delete(key); }
void Prefs::DeleteAll() { TheStore().DeleteAll(); }
// Begins the next transaction too, so later writes wait for another Save: after SetInt("a", 5),
// Save and SetInt("a", 6), a killed process leaves 5 in the file.
void Prefs::Save() { TheStore().Commit(true); }

} // namespace engine
