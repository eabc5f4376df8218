#pragma once

#include "server/ClanChatLog.h"
#include "server/ServerContext.h"

#include <optional>
#include <string>
#include <vector>

namespace server {

/// The clans, their members and the invitations and applications between clans and players, as the database keeps
/// them. A player belongs to one clan at most; the clan's leader has the status Admin. Every operation runs inside
/// the caller's transaction; pushes to the hub wait until it is committed.
class ClanStore {
public:
    /// As the game numbers them.
    enum Status { None = 0, RequestJoin = 1, Invite = 2, Member = 3, Admin = 4, Officer = 5 };
    /// What a row of clan_requests stands for.
    enum RequestKind { Application = 1, Invitation = 2 };

    static constexpr int MostMembers = 30;
    static constexpr int ShortestName = 3;
    static constexpr int LongestName = 20;
    static constexpr int LongestDescription = 300;
    /// Emblems are layered numbers below 100 000 000 and ready-made logos from there on.
    static constexpr long long LargestIcon = 2147483647;
    static constexpr long long RecruitPeriod = 86400;
    /// Members seen within this time count towards the clan's activity score.
    static constexpr long long ActivityWindow = 3 * 86400;

    struct Clan {
        std::string Id;
        std::string Name;
        std::string Description;
        long long Icon = 0;
        long long Level = 1;
        long long Points = 0;
        bool Open = true;
        long long MinLevel = 0;
        long long Score = 0;  ///< The clan-war rating.
        long long Recruit = 0;
    };

    struct Membership {
        std::string ClanId;
        int Status = None;
        bool Leads() const { return Status == Admin; }
        bool Manages() const { return Status == Admin || Status == Officer; }
    };

    explicit ClanStore(ServerContext context);

    std::optional<Clan> Find(const std::string& clanId) const;
    std::optional<Clan> FindByName(const std::string& name) const;
    /// The clan or a 404 reply's exception.
    Clan Existing(const std::string& clanId) const;
    bool NameTaken(const std::string& name, const std::string& exceptClanId) const;
    Clan Create(Clan clan);
    void Store(const Clan& clan);
    /// Forgets the clan and everything kept for it.
    void Delete(const std::string& clanId);

    std::optional<Membership> MembershipOf(const std::string& playerId) const;
    /// The player's membership of that clan, or a 403 reply's exception.
    Membership RequireMember(const std::string& playerId, const std::string& clanId) const;
    std::vector<std::string> MemberIds(const std::string& clanId) const;
    int MemberCount(const std::string& clanId) const;
    void AddMember(const std::string& clanId, const std::string& playerId, int status);
    void RemoveMember(const std::string& playerId);
    /// Takes the player out of the clan and tells the clan and the player. A leader who leaves hands the lead to
    /// the officer, or else the member, who joined first; a clan without members is forgotten.
    void Leave(ServerRequest& request, const std::string& clanId, const std::string& playerId);
    void SetStatus(const std::string& playerId, int status);

    void AddRequest(const std::string& clanId, const std::string& playerId, RequestKind kind);
    bool HasRequest(const std::string& clanId, const std::string& playerId, RequestKind kind) const;
    void RemoveRequests(const std::string& clanId, const std::string& playerId);
    void RemoveAllRequestsOf(const std::string& playerId);
    /// The clans that asked the player (invitations) or that the player asked (applications), newest first.
    std::vector<std::string> RequestedClans(const std::string& playerId, RequestKind kind) const;
    /// The players that asked to join the clan, oldest first.
    std::vector<std::string> Applicants(const std::string& clanId) const;

    /// The clan as the game reads a `ClanInfo`.
    Json InfoJson(const Clan& clan) const;
    /// A member as the game reads a `ClanMember`, with the fee and coin counters turned to the present day.
    Json MemberJson(const std::string& playerId) const;
    Json MembersJson(const std::string& clanId) const;
    long long ActivityScore(const std::string& clanId) const;
    /// Today's number for the donation counters; never 0.
    long long FeeDay() const;

    /// Sends "RefreshClan" with the event to every member of the clan but one, once the transaction is committed.
    void Push(ServerRequest& request, const std::string& clanId, const Json& event, const std::string& except = {});
    /// Sends "RefreshClan" to one player, once the transaction is committed.
    void PushTo(ServerRequest& request, const std::string& playerId, const Json& event);
    /// The text of a body member with the spaces around it taken off, of shortest to longest characters; throws
    /// BadRequest otherwise.
    static std::string BoundedText(const Json& body, std::string_view key, int shortest, int longest);
    /// A body member that must be a whole number from smallest to largest; a missing one reads as the fallback.
    static long long BoundedInteger(const Json& body, std::string_view key, long long smallest, long long largest,
                                    long long fallback = 0);

    /// A body member that names a player may only name the player who asks; throws a 403 reply's exception
    /// otherwise. An empty or missing one stands for that player.
    static void RefuseOtherPlayer(const Json& body, std::string_view key, const std::string& playerId);

    /// Puts the clan on the player's public card and in the player's row, or takes it off with an empty clan.
    void SetCardClan(const std::string& playerId, const std::optional<Clan>& clan);

private:
    Clan Read(Statement& select) const;
    /// A member as MemberJson answers it, from a row of MemberColumns.
    Json MemberFromRow(Statement& select, long long clanSeason) const;
    void HandOverLead(const std::string& clanId);

    ServerContext _context;
    ClanChatLog _chat;
};

}
