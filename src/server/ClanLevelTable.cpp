/*
 * Lays the configuration overrides stored in the database over the clan configuration read from a
 * file. Current fetches the newest payload text of the baseline on a call and rebuilds the table
 * only when that text differs from the one it saw last. Apply falls back to the file's table when
 * the payload is refused, while Check runs the same merge and lets the refusal reach its caller.
 */
#include "server/ClanLevelTable.h"

#include <iostream>

namespace server {

namespace {

/// The members of the clan configuration that the table is made of.
constexpr const char* TableMembers[] = {"PointsByLevel", "PointsStep"};

Json TableJson(const ClanConfigFile& table) {
    return {{"PointsByLevel", table.PointsByLevel}, {"PointsStep", table.PointsStep}};
}

}

// With no payload seen yet, _current starts as the file's table, which is what an empty payload
// stands for.
ClanLevelTable::ClanLevelTable(Database& database, std::optional<ClanConfigFile> file, std::string baseline)
    : _database(database), _file(std::move(file)), _baseline(std::move(baseline)), _current(_file) {}

std::optional<ClanConfigFile> ClanLevelTable::Current() {
    if (!_file) {
        return std::nullopt;
    }
    std::string payload = LatestPayload();
    if (payload != _seenPayload) {
        // A refused payload is remembered as seen too, so its error is logged once and not on each
        // call.
        _current = Apply(payload);
        _seenPayload = std::move(payload);
    }
    return _current;
}

ClanConfigFile ClanLevelTable::Overridden(const ClanConfigFile& file, const Json& payload) {
    Json table = TableJson(file);
    const Json overrides = payload.is_object() ? payload.value("Overrides", Json::array()) : Json::array();
    if (!overrides.is_array()) {
        return file;
    }
    for (const Json& entry : overrides) {
        if (!entry.is_object() || entry.value("Name", Json()) != OverrideName ||
            !entry.value("Json", Json()).is_string()) {
            continue;
        }
        const Json changes = Json::parse(entry["Json"].get<std::string>(), nullptr, false);
        if (!changes.is_object()) {
            continue;
        }
        // A list laid over a list keeps the new one's length and values; a number replaces a number.
        for (const char* member : TableMembers) {
            if (changes.contains(member)) {
                // Entries are applied in order, so a later entry that names the same member wins.
                table[member] = changes[member];
            }
        }
    }
    return ClanConfigFile::FromJson(table);
}

void ClanLevelTable::Check(const Json& payload) {
    // This file is sound by itself, so a refusal can come only from the payload.
    const ClanConfigFile soundFile{.PointsByLevel = {0}, .PointsStep = 0};
    Overridden(soundFile, payload);
}

std::string ClanLevelTable::LatestPayload() {
    Statement latest = _database.Prepare("SELECT json FROM overrides WHERE baseline = ? ORDER BY version DESC LIMIT 1");
    latest.Bind(1, _baseline);
    return latest.Step() ? latest.Text(0) : std::string();
}

std::optional<ClanConfigFile> ClanLevelTable::Apply(const std::string& payload) const {
    if (payload.empty()) {
        return _file;
    }
    try {
        // Text that is not JSON parses to a discarded value, which is no object and so changes
        // nothing.
        return Overridden(*_file, Json::parse(payload, nullptr, false));
    } catch (const BadRequest& error) {
        std::cerr << "dustward-server: the clan levels of the configuration override are not taken: " << error.what()
                  << "\n";
        return _file;
    }
}

}
