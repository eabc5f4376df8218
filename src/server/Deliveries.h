#pragma once

#include "server/Database.h"
#include "server/ServerRequest.h"

#include <string>

namespace server {

/// Mails and profile changes waiting for a player. They travel in the "FromCloud" block of the server's copy of the
/// player's record, stamped with increasing numbers so that the game applies each once. A delivery offered with
/// version N of the record counts as delivered once the player saves on top of version N or later. Runs inside
/// the caller's transaction.
class Deliveries {
public:
    enum class Kind { Mail, Change };

    explicit Deliveries(Database& database) : _database(database) {}

    /// Queues a mail (the mailbox's own form, its "Id" replaced by the stamp) or a change (its "Id" and "Data").
    /// Returns the stamp.
    long long Add(const std::string& playerId, Kind kind, Json body, long long now);
    bool HasUndelivered(const std::string& playerId) const;
    /// The record with a "FromCloud" block holding everything not yet delivered, offered with the given version.
    std::string Offer(const std::string& playerId, const std::string& record, int version);
    /// Everything offered with this version or an earlier one is delivered.
    void Confirm(const std::string& playerId, int version);

private:
    Database& _database;
};

}
