#include "server/Database.h"

#include <stdexcept>

#include <sqlite3.h>

namespace server {

namespace {

void Check(sqlite3* database, int code, std::string_view what) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(database));
    }
}

constexpr const char* Schema = R"sql(
CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS players (
    id TEXT PRIMARY KEY, session TEXT NOT NULL, created INTEGER NOT NULL,
    card TEXT NOT NULL DEFAULT '', hero TEXT NOT NULL DEFAULT '', clan TEXT NOT NULL DEFAULT '',
    ban TEXT NOT NULL DEFAULT '', email TEXT NOT NULL DEFAULT '', likes INTEGER NOT NULL DEFAULT 0,
    last_seen INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS devices (device TEXT PRIMARY KEY, player TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS socials (
    provider INTEGER NOT NULL, uid TEXT NOT NULL, player TEXT NOT NULL, PRIMARY KEY (provider, uid));
CREATE TABLE IF NOT EXISTS lookups (
    device TEXT NOT NULL, player TEXT NOT NULL, expires INTEGER NOT NULL, PRIMARY KEY (device, player));
CREATE TABLE IF NOT EXISTS saves (
    player TEXT PRIMARY KEY, version INTEGER NOT NULL, data TEXT NOT NULL, request_id INTEGER NOT NULL,
    updated INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS snapshots (
    id INTEGER PRIMARY KEY, player TEXT NOT NULL, version INTEGER NOT NULL, data TEXT NOT NULL,
    created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS deliveries (
    id INTEGER PRIMARY KEY, player TEXT NOT NULL, kind TEXT NOT NULL, stamp INTEGER NOT NULL, body TEXT NOT NULL,
    offered_version INTEGER NOT NULL DEFAULT 0, delivered INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS friends (
    player TEXT NOT NULL, friend TEXT NOT NULL, energy INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (player, friend));
CREATE TABLE IF NOT EXISTS invites (
    sender TEXT NOT NULL, receiver TEXT NOT NULL, created INTEGER NOT NULL, PRIMARY KEY (sender, receiver));
CREATE TABLE IF NOT EXISTS scores (
    board TEXT NOT NULL, player TEXT NOT NULL, score INTEGER NOT NULL, updated INTEGER NOT NULL,
    PRIMARY KEY (board, player));
CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (board, score DESC, updated);
CREATE TABLE IF NOT EXISTS league (
    name TEXT NOT NULL, season INTEGER NOT NULL, league INTEGER NOT NULL, player TEXT NOT NULL,
    bucket INTEGER NOT NULL, PRIMARY KEY (name, season, player));
CREATE TABLE IF NOT EXISTS overrides (
    baseline TEXT NOT NULL, version INTEGER NOT NULL, filter TEXT NOT NULL, json TEXT NOT NULL,
    PRIMARY KEY (baseline, version));
CREATE TABLE IF NOT EXISTS servers (position INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, json TEXT NOT NULL);
)sql";

}

Statement::Statement(sqlite3* database, std::string_view sql) : _database(database) {
    Check(_database, sqlite3_prepare_v2(_database, sql.data(), static_cast<int>(sql.size()), &_statement, nullptr),
          "preparing a statement");
}

Statement::~Statement() {
    sqlite3_finalize(_statement);
}

Statement& Statement::Bind(int index, std::string_view text) {
    Check(_database, sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT),
          "binding a text");
    return *this;
}

Statement& Statement::BindInteger(int index, std::int64_t number) {
    Check(_database, sqlite3_bind_int64(_statement, index, number), "binding a number");
    return *this;
}

bool Statement::Step() {
    int code = sqlite3_step(_statement);
    Check(_database, code, "running a statement");
    return code == SQLITE_ROW;
}

void Statement::Run() {
    while (Step()) {
    }
}

std::string Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : std::string();
}

std::int64_t Statement::Integer(int column) const {
    return sqlite3_column_int64(_statement, column);
}

bool Statement::IsNull(int column) const {
    return sqlite3_column_type(_statement, column) == SQLITE_NULL;
}

Database::Database(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &_database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        std::string message = _database ? sqlite3_errmsg(_database) : "out of memory";
        sqlite3_close(_database);
        throw std::runtime_error("cannot open the database " + file.string() + ": " + message);
    }
    sqlite3_busy_timeout(_database, 5000);
    try {
        Execute("PRAGMA journal_mode=WAL");
        Execute("PRAGMA synchronous=NORMAL");
        CreateTables();
    } catch (...) {
        sqlite3_close(_database);
        throw;
    }
}

Database::~Database() {
    sqlite3_close(_database);
}

Statement Database::Prepare(std::string_view sql) {
    return Statement(_database, sql);
}

void Database::Execute(std::string_view sql) {
    std::string text(sql);
    char* error = nullptr;
    if (sqlite3_exec(_database, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("database: " + message);
    }
}

std::optional<std::string> Database::Setting(std::string_view key) {
    Statement select = Prepare("SELECT value FROM settings WHERE key = ?");
    select.Bind(1, key);
    if (!select.Step()) {
        return std::nullopt;
    }
    return select.Text(0);
}

void Database::SetSetting(std::string_view key, std::string_view value) {
    Prepare("INSERT INTO settings (key, value) VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET value = excluded.value")
        .Bind(1, key)
        .Bind(2, value)
        .Run();
}

void Database::CreateTables() {
    Transaction transaction(*this);
    Execute(Schema);
    transaction.Commit();
}

Database::Transaction::Transaction(Database& database) : _database(database), _lock(database._lock) {
    _database.Execute("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    if (!_done) {
        try {
            _database.Execute("ROLLBACK");
        } catch (...) {
        }
    }
}

void Database::Transaction::Commit() {
    _database.Execute("COMMIT");
    _done = true;
}

}
