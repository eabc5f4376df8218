#pragma once

#include <concepts>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class Database;

/// One prepared SQL statement, lent by its database's cache and handed back, reset, when it ends. Values are bound
/// by position from 1; columns are read by position from 0. Lives no longer than the transaction it was made in.
class Statement {
public:
    Statement(Database& database, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::string_view text);
    /// Binds the text where it lies, without a copy; it must outlive the statement. For long texts, such as a record.
    Statement& BindKept(int index, std::string_view text);
    template <std::integral Number>
    Statement& Bind(int index, Number number) {
        return BindInteger(index, static_cast<std::int64_t>(number));
    }
    /// True while a row is at hand; throws on an error.
    bool Step();
    /// Steps through to the end.
    void Run();

    std::string Text(int column) const;
    std::int64_t Integer(int column) const;
    bool IsNull(int column) const;

private:
    Statement& BindInteger(int index, std::int64_t number);

    Database& _owner;
    sqlite3* _database;
    /// The cache's idle statements of this text, where this one goes back when it ends.
    std::vector<sqlite3_stmt*>* _idle;
    sqlite3_stmt* _statement = nullptr;
};

/// The server's one SQLite database, in write-ahead-log mode. Every request that changes state runs in one
/// transaction; the lock serialises the request threads, so a handler sees a consistent database from its first
/// statement to its commit. The log is copied back into the database by a thread of its own, on a connection of
/// its own, so that no request waits for the disk while it holds the lock.
class Database {
public:
    /// Opens or creates the file and its tables. Throws std::runtime_error with a readable line when it cannot.
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Holds the lock and an open transaction; rolls back unless committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        void Commit();

    private:
        Database& _database;
        std::unique_lock<std::recursive_mutex> _lock;
        bool _done = false;
    };

    Statement Prepare(std::string_view sql);
    void Execute(std::string_view sql);

    /// A value of the settings table, or nothing.
    std::optional<std::string> Setting(std::string_view key);
    void SetSetting(std::string_view key, std::string_view value);

private:
    friend class Statement;

    /// Hashes the SQL text as it stands, so that finding a cached statement copies nothing.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using StatementCache = std::unordered_map<std::string, std::vector<sqlite3_stmt*>, TextHash, std::equal_to<>>;

    /// A statement of that text and the list it goes back to: an idle one from the cache, or one newly compiled.
    std::pair<sqlite3_stmt*, std::vector<sqlite3_stmt*>*> Borrow(std::string_view sql);
    void GiveBack(std::vector<sqlite3_stmt*>& idle, sqlite3_stmt* statement);
    void CreateTables();
    void Checkpoint(std::filesystem::path file);

    sqlite3* _database = nullptr;
    std::recursive_mutex _lock;
    StatementCache _prepared;
    std::mutex _checkpointLock;
    std::condition_variable _checkpointWake;
    bool _closing = false;
    std::thread _checkpointer;
};

}
