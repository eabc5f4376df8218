#pragma once

#include "server/ClanConfigFile.h"
#include "server/Database.h"

#include <optional>
#include <string>
#include <string_view>

namespace server {

/// The clan level table that the game's players see: the game's own clan configuration with the configuration
/// overrides that this server hands to the players of its build ("settings/configoverrideget") laid over it, as the
/// game lays them over its own copy. An override that would give a broken table is not taken: the file's stands.
class ClanLevelTable {
public:
    /// The name that the overrides give the game's clan configuration: its type and its asset's name.
    static constexpr std::string_view OverrideName = "ClanConfig:ClanConfig";

    /// baseline: the build whose overrides apply, as the game names its own ("BaselineId").
    ClanLevelTable(Database& database, std::optional<ClanConfigFile> file, std::string baseline);

    /// The table in force; nothing when the server has no clan configuration. Runs inside the caller's transaction.
    std::optional<ClanConfigFile> Current();

    /// The file's table with the clan entries of an override payload laid over it, in their order. Entries that are
    /// not the clan configuration's, or that are not JSON objects, are passed over, as the game passes them over.
    /// Throws BadRequest when the table they make is empty, negative or falling.
    static ClanConfigFile Overridden(const ClanConfigFile& file, const Json& payload);
    /// Throws BadRequest when the clan entries of an override payload would make a broken table over any file: each
    /// member they change must be sound on its own.
    static void Check(const Json& payload);

private:
    /// The JSON text of the latest override payload of the baseline; empty when there is none.
    std::string LatestPayload();
    std::optional<ClanConfigFile> Apply(const std::string& payload) const;

    Database& _database;
    std::optional<ClanConfigFile> _file;
    std::string _baseline;
    std::string _seenPayload;
    std::optional<ClanConfigFile> _current;
};

}
