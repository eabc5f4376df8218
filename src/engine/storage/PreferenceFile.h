#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// The SQLite database behind Preferences. Every operation throws Failure when it cannot be done.
class PreferenceFile {
public:
    struct Failure : std::runtime_error {
        Failure(const std::string& message, bool isDamage) : std::runtime_error(message), IsDamage(isDamage) {}

        bool IsDamage;  ///< The file's content is at fault, not the access to it.
    };

    explicit PreferenceFile(const std::string& path);

    PreferenceValues ReadAll();
    /// In one transaction: stores the keys that have a value and deletes the others.
    void Write(const std::set<std::string>& keys, const PreferenceValues& values);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void KeepAWriteAheadLog();
    void WriteOne(const std::string& key, const PreferenceValues& values);
    Statement Prepare(const char* sql);
    /// True while there is a row.
    bool Step(const Statement& statement);
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

}
