#pragma once

#include "server/Deliveries.h"
#include "server/ServerContext.h"

#include <optional>
#include <string_view>

namespace server {

/// "save/...": the player's cloud copy of the saved record, with versions, repeated uploads and conflicts. The
/// record is opaque: the server stores the text as it came and reads none of its members.
class SaveHandlers {
public:
    explicit SaveHandlers(ServerContext context) : _context(context), _deliveries(context.Data) {}
    void Register(Router& router);

private:
    struct StoredSave {
        int Version = 0;
        std::string Data;
        long long RequestId = 0;
        long long Updated = 0;
    };

    ServerReply Save(ServerRequest& request);
    ServerReply CheckOwner(ServerRequest& request);
    ServerReply Load(ServerRequest& request);
    ServerReply Delete(ServerRequest& request);
    ServerReply MakeSnapshot(ServerRequest& request);

    /// The stored copy; its Data only when asked for, since a record is long.
    std::optional<StoredSave> Stored(const std::string& playerId, bool withData = false) const;
    void Store(const std::string& playerId, const StoredSave& save);
    /// Stores the save's version, id and time with a record given apart, which is bound where it lies.
    void Store(const std::string& playerId, const StoredSave& save, std::string_view data);
    /// The stored copy as the player should see it: with waiting deliveries, under a new version.
    StoredSave Outgoing(const std::string& playerId, StoredSave save);
    ServerReply Conflict(const StoredSave& save) const;

    ServerContext _context;
    Deliveries _deliveries;
};

}
