#pragma once

#include "server/ClanChatLog.h"
#include "server/ClanStore.h"

namespace server {

/// "clans/...": founding, finding, editing, joining and leaving clans, and the leader's and officers' work on the
/// members: invitations, applications, kicks, leadership and officers. Who asks is the token's player; the leader
/// alone edits, recruits, hands over the lead and names officers, and an officer may kick or accept only plain
/// members. Joins and leaves are written into the clan's chat and pushed to the members as "RefreshClan".
/// "admin/clan", open to this machine only, founds a clan with members, so that a test can play a clan at once.
class ClanHandlers {
public:
    explicit ClanHandlers(ServerContext context) : _context(context), _clans(context), _chat(context) {}
    void Register(Router& router);

    static constexpr int MostFound = 20;
    static constexpr int MostOffered = 10;
    static constexpr int MostAskedAtOnce = 100;
    static constexpr std::size_t MostIdLength = 64;

private:
    ServerReply Create(ServerRequest& request);
    ServerReply Get(ServerRequest& request);
    ServerReply GetClans(ServerRequest& request);
    ServerReply Find(ServerRequest& request);
    ServerReply JoinOffer(ServerRequest& request);
    ServerReply Recruit(ServerRequest& request);
    ServerReply UpdateInfo(ServerRequest& request);
    ServerReply Kick(ServerRequest& request);
    ServerReply ChangeLeader(ServerRequest& request);
    ServerReply SetOfficer(ServerRequest& request);
    ServerReply GetInvites(ServerRequest& request);
    ServerReply Invite(ServerRequest& request);
    ServerReply AcceptInvite(ServerRequest& request);
    ServerReply RemoveInvite(ServerRequest& request);
    ServerReply Members(ServerRequest& request);
    ServerReply Applications(ServerRequest& request);
    ServerReply AdminClan(ServerRequest& request);

    /// The player joins the clan itself, or applies when the clan is closed and has not invited the player.
    ServerReply Join(ServerRequest& request, const ClanStore::Clan& clan);
    /// A leader or officer lets an applicant in.
    ServerReply Admit(ServerRequest& request, const ClanStore::Clan& clan, const std::string& applicant);
    /// Makes a player of that id when there is none, as "admin/card" does.
    void Seat(const std::string& playerId);
    /// Posts messages of any kind to the clan's chat, each in its sender's name.
    void PostAsMembers(ServerRequest& request, const std::string& clanId, const Json& messages);
    /// Makes the player a member and tells the clan.
    void Enter(ServerRequest& request, const ClanStore::Clan& clan, const std::string& playerId, int status);
    void RefuseWhenFull(const std::string& clanId) const;
    /// The name, description, icon, entry and minimum level of a clan body.
    ClanStore::Clan EditableFields(const Json& body) const;
    /// The clans that a player may join (or only the open ones, which take the player at once), recruiting ones
    /// first, then the most active.
    std::vector<ClanStore::Clan> Suggestions(long long level, const std::string& exceptClanId, int count,
                                             bool openOnly = false) const;
    Json InfoList(const std::vector<ClanStore::Clan>& clans) const;
    /// The managing member of the clan named in the body, or a 403 reply's exception.
    ClanStore::Membership Manager(const ServerRequest& request, const std::string& clanId) const;
    /// Throws a 403 reply's exception that says refusal unless the player of the request leads the clan.
    void RequireLeader(const ServerRequest& request, const std::string& clanId, std::string_view refusal) const;
    /// That player's membership of the clan, or a 404 reply's exception.
    ClanStore::Membership MemberOf(const std::string& clanId, const std::string& playerId) const;
    std::string OtherPlayer(const ServerRequest& request, std::string_view key) const;

    ServerContext _context;
    ClanStore _clans;
    ClanChatLog _chat;
};

}
