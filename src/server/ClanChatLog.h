#pragma once

#include "server/ServerContext.h"

#include <optional>
#include <string>
#include <vector>

namespace server {

/// The chat of each clan as the database keeps it. A message's time stamp is its identity within its clan's chat,
/// so no two messages of a clan share one: a message posted in the same second as the one before takes the next
/// second. Only the newest messages are kept. Runs inside the caller's transaction.
class ClanChatLog {
public:
    /// As the game numbers them.
    enum Type { Message = 0, JoinRequest = 1, Join = 2, Leave = 3, Boost = 4, Pass = 5, System = 6 };

    /// A message as the database holds it, read without making JSON of it, so that a reply can be written later and
    /// elsewhere.
    struct StoredMessage {
        long long Timestamp = 0;
        long long Type = 0;
        std::string Sender;
        std::string Text;
        bool Removed = false;
        std::string Gift;
        std::string Help;  ///< The JSON list of the helpers' ids.
    };

    static constexpr int MostKept = 300;
    static constexpr int MostAnswered = 100;

    explicit ClanChatLog(ServerContext context);

    /// Stores a new message and returns it as the game reads a `ClanMessage`.
    Json Post(const std::string& clanId, int type, const std::string& sender, const std::string& text,
              const std::string& gift = {});
    /// The stored message of that time stamp.
    std::optional<Json> Find(const std::string& clanId, long long stamp) const;
    /// The newest message of that kind and sender since the given time.
    std::optional<Json> FindLatest(const std::string& clanId, int type, const std::string& sender,
                                   long long since) const;
    /// The time of the sender's newest message of that kind, or 0.
    long long LatestStamp(const std::string& clanId, int type, const std::string& sender) const;
    void MarkRemoved(const std::string& clanId, long long stamp);
    void SetHelp(const std::string& clanId, long long stamp, const Json& help);
    /// The newest messages, oldest first, removed ones with their flag.
    std::vector<StoredMessage> Recent(const std::string& clanId, int count) const;
    /// A message as the game reads a `ClanMessage`.
    static Json ToJson(const StoredMessage& message);
    static Json ToJson(const std::vector<StoredMessage>& messages);
    void Forget(const std::string& clanId);

private:
    long long NextStamp(const std::string& clanId);
    static StoredMessage Read(Statement& select);

    ServerContext _context;
};

}
