#pragma once

#include "server/ClanChatLog.h"
#include "server/ClanStore.h"

namespace server {

/// "clans/chat" and "clans/send": the clan's chat, read and written by its members only. A new message gets its
/// time stamp here and is pushed to the other members as "RefreshClan". A message that names a stored time stamp
/// acts on that message: its sender or a leader or officer removes it; another member answers a help request
/// until enough have answered, and then its sender claims it once. Joins and leaves are written by the membership
/// paths themselves; a device that posts one gets the stored message back.
class ClanChatHandlers {
public:
    explicit ClanChatHandlers(ServerContext context) : _context(context), _clans(context), _chat(context) {}
    void Register(Router& router);

    static constexpr int LongestText = 500;
    static constexpr int LongestGift = 64;
    static constexpr int MostAtOnce = 20;
    /// The answers that complete a help request.
    static constexpr int HelpAmount = 3;
    static constexpr long long HelpRequestPeriod = 86400;
    /// How long after a join or leave its device may still post it.
    static constexpr long long EchoWindow = 3600;

private:
    ServerReply Chat(ServerRequest& request);
    ServerReply Send(ServerRequest& request);

    /// The stored form of one sent message.
    Json Apply(ServerRequest& request, const std::string& clanId, const Json& message);
    Json PostNew(ServerRequest& request, const std::string& clanId, const Json& message);
    Json Echo(const std::string& clanId, int type, const std::string& sender, const std::string& playerId) const;
    Json RemoveStored(ServerRequest& request, const std::string& clanId, const Json& stored);
    Json AnswerHelp(ServerRequest& request, const std::string& clanId, Json stored);
    static Json GoneHelpRequest(long long stamp);

    ServerContext _context;
    ClanStore _clans;
    ClanChatLog _chat;
};

}
