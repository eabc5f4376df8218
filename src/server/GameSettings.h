#pragma once

#include "server/Database.h"
#include "server/ServerRequest.h"

#include <mutex>
#include <string>

namespace server {

/// What the server tells every client through the reply envelope: maintenance, the required version, disabled
/// features, a kill order, the server-list token and the shard seasons. Kept in the database, so that a scenario
/// can switch maintenance on and a restart keeps it.
class GameSettings {
public:
    struct Values {
        std::string RequiredVersion;
        std::string Maintenance;
        std::string DisabledFeatures;  ///< Names separated by commas.
        std::string KillToken;
        std::string KillMessage;
        bool KillHard = false;
        std::string ServersToken;
        std::string ShardSeasons;  ///< "clan,player", or empty.
        /// What the experiment path hands out: a JSON object from test id to an object whose "key" is the variant,
        /// the same for every player; empty for none.
        std::string Experiments;
    };

    /// Reads the stored values; the database must outlive this.
    explicit GameSettings(Database& database);

    Values Current() const;
    /// Takes the members that the object names (the JSON keys are the member names above) and stores them.
    void Apply(const Json& changes);
    Json ToJson() const;

    /// The envelope headers, "X-Env-T" first.
    std::vector<std::pair<std::string, std::string>> EnvelopeHeaders(long long now) const;

private:
    Database& _database;
    mutable std::mutex _lock;
    Values _values;
};

}
