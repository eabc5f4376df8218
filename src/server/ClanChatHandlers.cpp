#include "server/ClanChatHandlers.h"

#include "server/HandlerBinding.h"

#include <algorithm>

namespace server {

void ClanChatHandlers::Register(Router& router) {
    using Access = Router::Access;
    router.Add("POST", "clans/chat", Access::Player, Bind(this, &ClanChatHandlers::Chat));
    router.Add("POST", "clans/send", Access::Player, Bind(this, &ClanChatHandlers::Send));
}

ServerReply ClanChatHandlers::Chat(ServerRequest& request) {
    ClanStore::RefuseOtherPlayer(request.JsonBody(), "PlayerId", request.PlayerId);
    const std::string clanId = Field::Text(request.JsonBody(), "Id");
    _clans.RequireMember(request.PlayerId, clanId);
    // The messages are made JSON when the reply is written, away from the database.
    return ServerReply::Later([messages = _chat.Recent(clanId, ClanChatLog::MostAnswered)] {
        return ServerReply::JsonText({{"Messages", ClanChatLog::ToJson(messages)}});
    });
}

/// Takes "Message" or "Messages"; answers the stored messages in the order sent.
ServerReply ClanChatHandlers::Send(ServerRequest& request) {
    const Json& body = request.JsonBody();
    const std::string clanId = Field::Text(body, "Id");
    Json sent = Json::array();
    if (body.contains("Messages")) {
        sent = body["Messages"];
    } else if (body.contains("Message")) {
        sent.push_back(body["Message"]);
    }
    if (!sent.is_array() || sent.empty() || sent.size() > MostAtOnce) {
        throw BadRequest("send one to " + std::to_string(MostAtOnce) + " messages");
    }
    Json stored = Json::array();
    for (const Json& message : sent) {
        if (!message.is_object()) {
            throw BadRequest("a message must be an object");
        }
        stored.push_back(Apply(request, clanId, message));
    }
    return ServerReply::FromJson({{"Messages", stored}});
}

Json ClanChatHandlers::Apply(ServerRequest& request, const std::string& clanId, const Json& message) {
    const int type = static_cast<int>(Field::Integer(message, "Type"));
    const std::string sender = Field::Text(message, "Sender");
    const long long stamp = Field::Integer(message, "Timestamp");
    const bool removal = stamp != 0 && Field::Flag(message, "Removed");
    if (!removal && (type == ClanChatLog::Join || type == ClanChatLog::Leave)) {
        return Echo(clanId, type, sender.empty() ? request.PlayerId : sender, request.PlayerId);
    }
    _clans.RequireMember(request.PlayerId, clanId);
    if (stamp == 0) {
        return PostNew(request, clanId, message);
    }
    std::optional<Json> stored = _chat.Find(clanId, stamp);
    if (!stored && type == ClanChatLog::Boost && !removal) {
        return GoneHelpRequest(stamp);
    }
    if (!stored) {
        throw Refused(404, "no such message");
    }
    if (removal) {
        return RemoveStored(request, clanId, *stored);
    }
    if (type == ClanChatLog::Boost && (*stored)["Type"] == ClanChatLog::Boost) {
        return AnswerHelp(request, clanId, *stored);
    }
    throw BadRequest("a stored message can only be removed or answered");
}

/// Plain text and help requests; the server alone writes the other kinds.
Json ClanChatHandlers::PostNew(ServerRequest& request, const std::string& clanId, const Json& message) {
    const int type = static_cast<int>(Field::Integer(message, "Type"));
    ClanStore::RefuseOtherPlayer(message, "Sender", request.PlayerId);
    Json stored;
    if (type == ClanChatLog::Message) {
        const std::string text = ClanStore::BoundedText(message, "Message", 1, LongestText);
        stored = _chat.Post(clanId, type, request.PlayerId, text);
    } else if (type == ClanChatLog::Boost) {
        const std::string gift = ClanStore::BoundedText(message, "Gift", 1, LongestGift);
        const long long last = _chat.LatestStamp(clanId, type, request.PlayerId);
        if (last > 0 && _context.Clock.Now() - last < HelpRequestPeriod) {
            throw Refused(409, "one help request a day");
        }
        stored = _chat.Post(clanId, type, request.PlayerId, "", gift);
    } else {
        throw BadRequest("players post text and help requests only");
    }
    _clans.Push(request, clanId, {{"Message", stored}}, request.PlayerId);
    return stored;
}

/// The device of a member who joined or left, or of the officer who let them in or out, posts the message that
/// this server has already written; it gets that message back.
Json ClanChatHandlers::Echo(const std::string& clanId, int type, const std::string& sender,
                            const std::string& playerId) const {
    std::optional<ClanStore::Membership> mine = _clans.MembershipOf(playerId);
    const bool member = mine && mine->ClanId == clanId;
    if (!member && sender != playerId) {
        throw Refused(403, "only members of the clan may do that");
    }
    std::optional<Json> stored = _chat.FindLatest(clanId, type, sender, _context.Clock.Now() - EchoWindow);
    if (!stored) {
        throw Refused(404, "no such join or leave");
    }
    return *stored;
}

Json ClanChatHandlers::RemoveStored(ServerRequest& request, const std::string& clanId, const Json& stored) {
    const bool own = stored["Sender"] == request.PlayerId;
    if (!own && !_clans.RequireMember(request.PlayerId, clanId).Manages()) {
        throw Refused(403, "only its sender, the leader and the officers remove a message");
    }
    const long long stamp = stored["Timestamp"].get<long long>();
    _chat.MarkRemoved(clanId, stamp);
    Json removed = *_chat.Find(clanId, stamp);
    _clans.Push(request, clanId, {{"Message", removed}}, request.PlayerId);
    return removed;
}

/// A help request that the chat no longer keeps answers as removed and unanswered, so that the device drops it and
/// the other requests of the same answer still count.
Json ClanChatHandlers::GoneHelpRequest(long long stamp) {
    return {{"Timestamp", stamp}, {"Type", ClanChatLog::Boost}, {"Sender", ""}, {"Message", ""}, {"Removed", true},
            {"Gift", ""},         {"Help", Json::array()}};
}

/// Another member's answer counts until enough have answered; the sender's own claim counts once the request is
/// full, and marks it claimed with the sender's id.
Json ClanChatHandlers::AnswerHelp(ServerRequest& request, const std::string& clanId, Json stored) {
    if (stored["Removed"].get<bool>()) {
        return stored;
    }
    Json help = stored["Help"];
    const bool answered = std::ranges::find(help, Json(request.PlayerId)) != help.end();
    const bool own = stored["Sender"] == request.PlayerId;
    const int helpers = static_cast<int>(help.size());
    const bool counts = own ? helpers >= HelpAmount : helpers < HelpAmount;
    if (answered || !counts) {
        return stored;
    }
    help.push_back(request.PlayerId);
    const long long stamp = stored["Timestamp"].get<long long>();
    _chat.SetHelp(clanId, stamp, help);
    stored["Help"] = help;
    _clans.Push(request, clanId, {{"Message", stored}}, request.PlayerId);
    return stored;
}

}
