#include "engine/storage/PreferenceFile.h"

#include <sqlite3.h>

#include <cmath>

namespace engine {

namespace {

constexpr int BusyMilliseconds = 500;

std::string TextColumn(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

PreferenceValue ValueColumn(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int(row, column);
    case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_NULL:
        // That is how SQLite stores a NaN.
        return std::nanf("");
    default:
        return TextColumn(row, column);
    }
}

int Bind(sqlite3_stmt* statement, int index, int value) {
    return sqlite3_bind_int(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, float value) {
    return sqlite3_bind_double(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}

PreferenceFile::PreferenceFile(const std::string& path) : _database(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int status = sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    _database.reset(database);
    Check(status);
    sqlite3_busy_timeout(database, BusyMilliseconds);
    KeepAWriteAheadLog();
    Step(Prepare("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)"));
}

/// A commit appends the new pages to the write-ahead log and syncs it once; the file takes them over later, in a
/// checkpoint that is itself synced before the log is reused. A kill at any moment leaves the old values or the new,
/// and a commit costs one sync instead of the four that a rollback journal makes (its own twice, the folder's and the
/// file's).
void PreferenceFile::KeepAWriteAheadLog() {
    Step(Prepare("PRAGMA journal_mode = WAL"));
    Step(Prepare("PRAGMA synchronous = FULL"));
}

PreferenceValues PreferenceFile::ReadAll() {
    const Statement verdict = Prepare("PRAGMA integrity_check(1)");
    if (!Step(verdict) || TextColumn(verdict.get(), 0) != "ok") {
        throw Failure("it fails the integrity check", true);
    }
    PreferenceValues values;
    const Statement rows = Prepare("SELECT key, value FROM preferences");
    while (Step(rows)) {
        values[TextColumn(rows.get(), 0)] = ValueColumn(rows.get(), 1);
    }
    return values;
}

void PreferenceFile::Write(const std::set<std::string>& keys, const PreferenceValues& values) {
    try {
        Step(Prepare("BEGIN IMMEDIATE"));
        for (const std::string& key : keys) {
            WriteOne(key, values);
        }
        Step(Prepare("COMMIT"));
    } catch (const Failure&) {
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PreferenceFile::WriteOne(const std::string& key, const PreferenceValues& values) {
    const auto entry = values.find(key);
    const bool isDeleted = entry == values.end();
    const Statement statement =
        Prepare(isDeleted ? "DELETE FROM preferences WHERE key = ?" : "REPLACE INTO preferences VALUES (?, ?)");
    Check(Bind(statement.get(), 1, key));
    if (!isDeleted) {
        Check(std::visit([&](const auto& value) { return Bind(statement.get(), 2, value); }, entry->second));
    }
    Step(statement);
}

PreferenceFile::Statement PreferenceFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

bool PreferenceFile::Step(const Statement& statement) {
    const int status = sqlite3_step(statement.get());
    Check(status);
    return status == SQLITE_ROW;
}

void PreferenceFile::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE) {
        // The statements are fixed, so a plain error means that the tables are not ours.
        const bool isDamage = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
        throw Failure(sqlite3_errmsg(_database.get()), isDamage);
    }
}

}
