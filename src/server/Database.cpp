/*
 * Keeps the server's data in one SQLite connection that its threads share, and writes the log back
 * to the database file from a thread of its own. Opening sets the connection up, creates the
 * tables and then starts that thread, which works through a second connection. A statement borrows
 * a compiled handle from a cache keyed by its SQL text and gives it back when it is destroyed. A
 * transaction holds the cache's lock from BEGIN to its end, so other threads wait to borrow while
 * it runs.
 */
#include "server/Database.h"

#include <pthread.h>

#include <chrono>
#include <stdexcept>
#include <tuple>

#include <sqlite3.h>

namespace server {

namespace {

constexpr auto CheckpointInterval = std::chrono::milliseconds(250);
/// Pages (4 KB each) in the log past which it is started over.
constexpr int LongestLog = 16384;

/// How long a request waits at most for the checkpointer to let go of the log, and in what steps. The library's own
/// wait sleeps in ever longer steps, up to 100 ms, so a request went on waiting long after the log was free again.
constexpr auto LongestBusy = std::chrono::seconds(5);
constexpr auto BusyStep = std::chrono::microseconds(100);

/// When the wait of this thread's connection began. A step sleeps longer than asked (by half again when idle, far
/// more on a busy machine), so the wait is bounded by the clock rather than by the steps taken.
thread_local std::chrono::steady_clock::time_point busySince;

// SQLite calls this when a lock is taken, with tries counting from 0 for each new wait, so the
// first call starts the clock. Returning 1 makes it try again; returning 0 gives up, and the
// caller gets SQLITE_BUSY, which Check turns into an exception.
int WaitInShortSteps(void* /*unused*/, int tries) {
    const auto now = std::chrono::steady_clock::now();
    if (tries == 0) {
        busySince = now;
    }
    if (now - busySince >= LongestBusy) {
        return 0;
    }
    std::this_thread::sleep_for(BusyStep);
    return 1;
}

// The message is the connection's latest error, so this has to follow the failing call before
// another one replaces it.
void Check(sqlite3* database, int code, std::string_view what) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(database));
    }
}

// This runs at each start, and IF NOT EXISTS leaves a table that is already there untouched. A
// column added to a definition here therefore reaches new databases but not existing ones.
constexpr const char* Schema = R"sql(
CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS players (
    id TEXT PRIMARY KEY, session TEXT NOT NULL, created INTEGER NOT NULL,
    card TEXT NOT NULL DEFAULT '', hero TEXT NOT NULL DEFAULT '', clan TEXT NOT NULL DEFAULT '',
    ban TEXT NOT NULL DEFAULT '', email TEXT NOT NULL DEFAULT '', likes INTEGER NOT NULL DEFAULT 0,
    last_seen INTEGER NOT NULL DEFAULT 0);
-- The friends' suggestions walk the players with a card from the latest seen, and only them: most who log in never
-- publish one. Descending, so that players seen in the same second come in the order they joined, as a sort of the
-- whole table gave them.
CREATE INDEX IF NOT EXISTS players_with_cards_by_last_seen ON players (last_seen DESC) WHERE card != '';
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
CREATE INDEX IF NOT EXISTS deliveries_by_player ON deliveries (player, delivered);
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
CREATE TABLE IF NOT EXISTS league_rewards (
    name TEXT NOT NULL, season INTEGER NOT NULL, player TEXT NOT NULL, league INTEGER NOT NULL,
    place INTEGER NOT NULL, board TEXT NOT NULL, stamp INTEGER NOT NULL, PRIMARY KEY (name, season, player));
CREATE TABLE IF NOT EXISTS overrides (
    baseline TEXT NOT NULL, version INTEGER NOT NULL, filter TEXT NOT NULL, json TEXT NOT NULL,
    PRIMARY KEY (baseline, version));
CREATE TABLE IF NOT EXISTS servers (position INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, json TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS pvp_players (
    player TEXT PRIMARY KEY, league INTEGER NOT NULL, score INTEGER NOT NULL, season_end INTEGER NOT NULL,
    power INTEGER NOT NULL DEFAULT 0, level INTEGER NOT NULL DEFAULT 0, day INTEGER NOT NULL DEFAULT 0,
    fought INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS pvp_records (
    id INTEGER PRIMARY KEY, player TEXT NOT NULL, other TEXT NOT NULL, points INTEGER NOT NULL,
    created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS pvp_rewards (
    id INTEGER PRIMARY KEY, player TEXT NOT NULL, body TEXT NOT NULL, stamp INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS reports (
    reporter TEXT NOT NULL, target TEXT NOT NULL, reasons TEXT NOT NULL, source TEXT NOT NULL,
    created INTEGER NOT NULL, PRIMARY KEY (reporter, target));
)sql";

}

Statement::Statement(Database& database, std::string_view sql) : _owner(database), _database(database._database) {
    std::tie(_statement, _idle) = _owner.Borrow(sql);
}

Statement::~Statement() {
    // This also runs when a step throws, so a handle finds its way back after errors too. The
    // statement has to be destroyed before its database, whose cache it refers to.
    _owner.GiveBack(*_idle, _statement);
}

Statement& Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT has SQLite copy the text at once, so the caller's buffer may go away before
    // the statement runs. Parameters count from 1, while the columns read by Text and Integer
    // count from 0.
    Check(_database, sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT),
          "binding a text");
    return *this;
}

Statement& Statement::BindKept(int index, std::string_view text) {
    // SQLITE_STATIC makes no copy: the text must stay alive and unchanged until the statement is
    // given back, which clears its bindings.
    Check(_database, sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC),
          "binding a text");
    return *this;
}

Statement& Statement::BindInteger(int index, std::int64_t number) {
    Check(_database, sqlite3_bind_int64(_statement, index, number), "binding a number");
    return *this;
}

// True means a row is ready to be read, false that the statement has finished. Stepping again
// after false would start it over.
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
    // The text is fetched before its length, because fetching may convert the value and change its
    // size. NULL comes out as an empty string; IsNull tells the two apart.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : std::string();
}

std::int64_t Statement::Integer(int column) const {
    return sqlite3_column_int64(_statement, column);
}

// Ask this before Text or Integer reads the column: SQLite leaves the type undefined once a value
// has been converted.
bool Statement::IsNull(int column) const {
    return sqlite3_column_type(_statement, column) == SQLITE_NULL;
}

Database::Database(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &_database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails. It holds the error text
        // and still has to be closed, so the message is copied first.
        std::string message = _database ? sqlite3_errmsg(_database) : "out of memory";
        sqlite3_close(_database);
        throw std::runtime_error("cannot open the database " + file.string() + ": " + message);
    }
    sqlite3_busy_handler(_database, WaitInShortSteps, nullptr);
    try {
        Execute("PRAGMA journal_mode=WAL");
        Execute("PRAGMA synchronous=NORMAL");
        // Turns off the checkpoint that a commit would otherwise run itself once the log is long
        // enough; the checkpointer thread does that work instead.
        Execute("PRAGMA wal_autocheckpoint=0");
        // A negative size is in KiB rather than pages: 65536 KiB is 64 MiB.
        Execute("PRAGMA cache_size=-65536");
        Execute("PRAGMA temp_store=MEMORY");
        CreateTables();
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the connection is closed
        // here.
        sqlite3_close(_database);
        throw;
    }
    // Started last, when the file is in WAL mode and nothing after it can throw and leave a
    // running thread unjoined.
    _checkpointer = std::thread([this, file] { Checkpoint(file); });
}

Database::~Database() {
    {
        // Setting the flag under the lock keeps the wake-up from falling between the
        // checkpointer's look at the flag and its sleep.
        std::lock_guard lock(_checkpointLock);
        _closing = true;
    }
    _checkpointWake.notify_all();
    _checkpointer.join();
    for (auto& [sql, statements] : _prepared) {
        // SQLite refuses to close a connection that still has compiled statements, so the idle
        // ones are finalized first.
        for (sqlite3_stmt* statement : statements) {
            sqlite3_finalize(statement);
        }
    }
    sqlite3_wal_checkpoint_v2(_database, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    sqlite3_close(_database);
}

void Database::Checkpoint(std::filesystem::path file) {
    pthread_setname_np(pthread_self(), "checkpoint");
    sqlite3* connection = nullptr;
    if (sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(connection);
        return;
    }
    // Bounds how long the restart below waits for readers and writers, so that it gives up after
    // roughly 100 ms and is tried again in a later round.
    sqlite3_busy_timeout(connection, 100);
    // A connection finds the log only once it has read the database.
    sqlite3_exec(connection, "SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    std::unique_lock lock(_checkpointLock);
    while (!_checkpointWake.wait_for(lock, CheckpointInterval, [this] { return _closing; })) {
        // The lock is free during the checkpoint, so closing can set its flag meanwhile. The next
        // wait looks at the flag before sleeping and ends the loop at once.
        lock.unlock();
        int logFrames = 0;
        // A passive checkpoint copies what it can without waiting for anyone, and reports the
        // log's length in frames of one page each. A log of 16384 frames is left alone; 16385
        // leads to the restart.
        sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, nullptr);
        if (logFrames > LongestLog) {
            // Under steady writing the log never empties by itself: start it over while writers wait briefly.
            sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
        }
        lock.lock();
    }
    sqlite3_close(connection);
}

Statement Database::Prepare(std::string_view sql) {
    return Statement(*this, sql);
}

// The exact SQL text is the key, and entries stay until the database closes, so values should be
// bound rather than written into the text. Two statements with the same text alive at once get
// separate handles, and both wait in the list afterwards.
std::pair<sqlite3_stmt*, std::vector<sqlite3_stmt*>*> Database::Borrow(std::string_view sql) {
    std::lock_guard lock(_lock);
    auto found = _prepared.find(sql);
    if (found == _prepared.end()) {
        found = _prepared.emplace(std::string(sql), std::vector<sqlite3_stmt*>()).first;
    }
    // The map's entries stay where they are as it grows, so the statement may keep a pointer to its list.
    std::vector<sqlite3_stmt*>& idle = found->second;
    if (!idle.empty()) {
        sqlite3_stmt* statement = idle.back();
        idle.pop_back();
        return {statement, &idle};
    }
    sqlite3_stmt* statement = nullptr;
    // Compiles just the first statement of the text; a script of several, like the schema, goes
    // through Execute. On failure the exception leaves the constructor of Statement, so nothing is
    // given back.
    Check(_database, sqlite3_prepare_v2(_database, sql.data(), static_cast<int>(sql.size()), &statement, nullptr),
          "preparing a statement");
    return {statement, &idle};
}

void Database::GiveBack(std::vector<sqlite3_stmt*>& idle, sqlite3_stmt* statement) {
    std::lock_guard lock(_lock);
    // Resetting ends a read that was left halfway, which would otherwise hold its snapshot open
    // and keep the log from starting over. It also readies the handle for new bindings.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    idle.push_back(statement);
}

void Database::Execute(std::string_view sql) {
    // sqlite3_exec needs a terminated string, which a view does not promise.
    std::string text(sql);
    char* error = nullptr;
    if (sqlite3_exec(_database, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("database: " + message);
    }
}

// A key that was never set gives nullopt, while one stored with an empty value gives an empty
// string.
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

// A transaction's statements come from the cache like any other, rather than being compiled for every request.
Database::Transaction::Transaction(Database& database) : _database(database), _lock(database._lock) {
    // IMMEDIATE takes the write lock now, where the busy handler can wait for it, rather than at
    // the first write, where a transaction that has already read may be refused outright.
    // Borrowing locks the database's mutex again on this thread, so that mutex has to allow it.
    // Transactions do not nest: a second BEGIN fails and throws.
    _database.Prepare("BEGIN IMMEDIATE").Run();
}

Database::Transaction::~Transaction() {
    // The lock is a member and is released after this body, so the rollback finishes before
    // another thread can borrow a statement.
    if (!_done) {
        try {
            _database.Prepare("ROLLBACK").Run();
        } catch (...) {  // NOLINT(bugprone-empty-catch)
            // A destructor may not throw; a transaction that cannot roll back was already ended by the library.
        }
    }
}

void Database::Transaction::Commit() {
    _database.Prepare("COMMIT").Run();
    // Reached when COMMIT succeeded; if it throws, the destructor still rolls back.
    _done = true;
}

}
