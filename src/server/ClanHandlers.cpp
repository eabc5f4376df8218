/*
 * Answers the requests about clans themselves: founding, looking up, joining, inviting, roles and
 * leaving, with a loopback route that sets clans up directly. The state lives in ClanStore; a
 * handler that changes it reads the body, checks the caller's right through helpers such as
 * RequireLeader and Manager, writes, and where members need to know pushes the change. Joining has
 * two ways in, Join for the player and Admit for a manager, which meet in Enter. Checks for room,
 * role and present membership must come before the write, since Enter makes none itself.
 */
#include "server/ClanHandlers.h"

#include "server/HandlerBinding.h"

#include <algorithm>

namespace server {

namespace {

constexpr long long MostLevel = 100000;

Json MemberRecord(const std::string& playerId, int status) {
    return {{"PlayfabId", playerId}, {"Status", status}};
}

}

void ClanHandlers::Register(Router& router) {
    using Access = Router::Access;
    router.Add("POST", "clans/create", Access::Player, Bind(this, &ClanHandlers::Create));
    router.Add("POST", "clans/get", Access::Player, Bind(this, &ClanHandlers::Get));
    router.Add("POST", "clans/getclans", Access::Player, Bind(this, &ClanHandlers::GetClans));
    router.Add("POST", "clans/find", Access::Player, Bind(this, &ClanHandlers::Find));
    router.Add("POST", "clans/joinoffer", Access::Player, Bind(this, &ClanHandlers::JoinOffer));
    router.Add("POST", "clans/recruit", Access::Player, Bind(this, &ClanHandlers::Recruit));
    router.Add("POST", "clans/updateinfo", Access::Player, Bind(this, &ClanHandlers::UpdateInfo));
    router.Add("POST", "clans/kick", Access::Player, Bind(this, &ClanHandlers::Kick));
    router.Add("POST", "clans/ChangeLeader", Access::Player, Bind(this, &ClanHandlers::ChangeLeader));
    router.Add("POST", "clans/SetOfficer", Access::Player, Bind(this, &ClanHandlers::SetOfficer));
    router.Add("POST", "clans/getinvites", Access::Player, Bind(this, &ClanHandlers::GetInvites));
    router.Add("POST", "clans/invite", Access::Player, Bind(this, &ClanHandlers::Invite));
    router.Add("POST", "clans/acceptInvite", Access::Player, Bind(this, &ClanHandlers::AcceptInvite));
    router.Add("POST", "clans/removeInvite", Access::Player, Bind(this, &ClanHandlers::RemoveInvite));
    router.Add("POST", "clans/members", Access::Player, Bind(this, &ClanHandlers::Members));
    router.Add("POST", "clans/getApplications", Access::Player, Bind(this, &ClanHandlers::Applications));
    // AdminClan does not check who calls, so this access level is its only guard here; as a player
    // route it would let anyone set points and roles.
    router.Add("POST", "admin/clan", Access::Loopback, Bind(this, &ClanHandlers::AdminClan));
}

// Serves founding and editing alike, so both obey the same limits. Only these five fields are set;
// id, points, level and recruiting time keep their defaults, so the result must not be stored over
// an existing clan. A negative Icon within the bounds becomes 0.
ClanStore::Clan ClanHandlers::EditableFields(const Json& body) const {
    ClanStore::Clan clan;
    clan.Name = ClanStore::BoundedText(body, "Name", ClanStore::ShortestName, ClanStore::LongestName);
    clan.Description = ClanStore::BoundedText(body, "Description", 0, ClanStore::LongestDescription);
    // A record without an emblem (-1) founds a clan with the first one, as the game shows it.
    clan.Icon =
        std::max(0LL, ClanStore::BoundedInteger(body, "Icon", -ClanStore::LargestIcon - 1, ClanStore::LargestIcon));
    clan.Open = Field::Flag(body, "Open");
    clan.MinLevel = ClanStore::BoundedInteger(body, "MinLevel", 0, MostLevel);
    return clan;
}

/// A taken name answers a clan without an id, which the game reads as a duplicate.
ServerReply ClanHandlers::Create(ServerRequest& request) {
    if (_clans.MembershipOf(request.PlayerId)) {
        throw Refused(409, "leave your clan before you found one");
    }
    ClanStore::Clan wanted = EditableFields(request.JsonBody());
    if (_clans.NameTaken(wanted.Name, "")) {
        // No new clan stands behind this answer, so the id is cleared and the member count from
        // InfoJson is replaced by 0.
        ClanStore::Clan duplicate = wanted;
        duplicate.Id.clear();
        Json info = _clans.InfoJson(duplicate);
        info["Members"] = 0;
        return ServerReply::FromJson(info);
    }
    ClanStore::Clan clan = _clans.Create(wanted);
    _clans.AddMember(clan.Id, request.PlayerId, ClanStore::Admin);
    return ServerReply::FromJson(_clans.InfoJson(clan));
}

ServerReply ClanHandlers::Get(ServerRequest& request) {
    const Json& body = request.JsonBody();
    const std::string id = Field::Text(body, "Id");
    // The id wins over the name: an id that matches nothing ends in 404 even if the body also
    // names an existing clan.
    std::optional<ClanStore::Clan> clan = id.empty() ? _clans.FindByName(Field::Text(body, "Name")) : _clans.Find(id);
    if (!clan) {
        throw Refused(404, "no such clan");
    }
    return ServerReply::FromJson(_clans.InfoJson(*clan));
}

ServerReply ClanHandlers::GetClans(ServerRequest& request) {
    std::vector<std::string> ids = Field::Texts(request.JsonBody(), "Ids");
    if (ids.size() > MostAskedAtOnce) {
        throw BadRequest("at most " + std::to_string(MostAskedAtOnce) + " clans at once");
    }
    std::vector<ClanStore::Clan> found;
    // Unknown ids are left out without an error, so the answer can be shorter than the list asked
    // for; the rest keep the order of the request.
    for (const std::string& id : ids) {
        if (std::optional<ClanStore::Clan> clan = _clans.Find(id)) {
            found.push_back(*clan);
        }
    }
    return ServerReply::FromJson({{"Clans", InfoList(found)}});
}

/// With a name: the clans whose name holds it. Without: the clans the player may join.
ServerReply ClanHandlers::Find(ServerRequest& request) {
    const Json& body = request.JsonBody();
    const std::string name = ClanStore::BoundedText(body, "Name", 0, ClanStore::LongestName);
    const long long level = ClanStore::BoundedInteger(body, "Level", 0, MostLevel);
    std::optional<ClanStore::Membership> mine = _clans.MembershipOf(request.PlayerId);
    if (name.empty()) {
        return ServerReply::FromJson({{"Clans", InfoList(Suggestions(level, mine ? mine->ClanId : "", MostFound))}});
    }
    std::string key = name;
    // The key has to be folded as name_key is. The parameter is unsigned char because tolower is
    // undefined for most negative values, which a plain char can hold for bytes of UTF-8 text.
    std::ranges::transform(key, key.begin(), [](unsigned char character) { return std::tolower(character); });
    // instr looks for the plain text, so % and _ in a name are ordinary characters, unlike with
    // LIKE. A search for "Red" becomes "red" and also matches a key such as "hundred".
    Statement select = _context.Data.Prepare(
        "SELECT id FROM clans WHERE instr(name_key, ?) > 0 ORDER BY points DESC, created LIMIT ?");
    select.Bind(1, key).Bind(2, MostFound);
    std::vector<ClanStore::Clan> found;
    while (select.Step()) {
        found.push_back(*_clans.Find(select.Text(0)));
    }
    return ServerReply::FromJson({{"Clans", InfoList(found)}});
}

ServerReply ClanHandlers::JoinOffer(ServerRequest& request) {
    const Json& body = request.JsonBody();
    const long long level = ClanStore::BoundedInteger(body, "Level", 0, MostLevel);
    // Clamped as a 64-bit number before the cast, so a huge Count becomes MostOffered instead of
    // being cut to some other int; 0 and negative values become 1.
    const int count = static_cast<int>(std::clamp(Field::Integer(body, "Count", 5), 1LL, 1LL * MostOffered));
    std::optional<ClanStore::Membership> mine = _clans.MembershipOf(request.PlayerId);
    const std::string myClan = mine ? mine->ClanId : "";
    const std::vector<ClanStore::Clan> offered = Suggestions(level, myClan, count, true);
    return ServerReply::FromJson(
        {{"Clans", InfoList(offered)}, {"MyClanScore", myClan.empty() ? 0 : _clans.ActivityScore(myClan)}});
}

ServerReply ClanHandlers::Recruit(ServerRequest& request) {
    const std::string clanId = Field::Text(request.JsonBody(), "ClanId");
    RequireLeader(request, clanId, "only the leader recruits");
    ClanStore::Clan clan = _clans.Existing(clanId);
    const long long now = _context.Clock.Now();
    // Recruit holds the time at which the present period ends. The clan may ask again in the very
    // second that Suggestions, which tests recruit > now, stops putting it first, so two periods
    // do not overlap.
    if (!clan.Open || _clans.MemberCount(clanId) >= ClanStore::MostMembers || now < clan.Recruit) {
        throw Refused(409, "the clan cannot recruit now");
    }
    clan.Recruit = now + ClanStore::RecruitPeriod;
    _clans.Store(clan);
    return ServerReply::FromJson({{"Recruit", clan.Recruit}});
}

ServerReply ClanHandlers::UpdateInfo(ServerRequest& request) {
    const Json& body = request.JsonBody();
    const std::string clanId = Field::Text(body, "Id");
    RequireLeader(request, clanId, "only the leader edits the clan");
    ClanStore::Clan edited = EditableFields(body);
    if (_clans.NameTaken(edited.Name, clanId)) {
        throw Refused(409, "another clan has that name");
    }
    // The stored clan is loaded and the five fields are copied over it, so that its id, points,
    // level and recruiting time survive the save.
    ClanStore::Clan clan = _clans.Existing(clanId);
    clan.Name = edited.Name;
    clan.Description = edited.Description;
    clan.Icon = edited.Icon;
    clan.Open = edited.Open;
    clan.MinLevel = edited.MinLevel;
    _clans.Store(clan);
    // Each member's card is given the edited clan after the save; without this step the cards
    // would not follow the change.
    for (const std::string& member : _clans.MemberIds(clanId)) {
        _clans.SetCardClan(member, clan);
    }
    _clans.Push(request, clanId, {{"Points", {{"Id", clan.Id}, {"Level", clan.Level}, {"Points", clan.Points}}}});
    return ServerReply::FromJson(Json::object());
}

/// Leaving is a kick of oneself. The leader kicks anyone; an officer kicks plain members only.
ServerReply ClanHandlers::Kick(ServerRequest& request) {
    const Json& body = request.JsonBody();
    const std::string clanId = Field::Text(body, "ClanId");
    const std::string target = Field::Text(body, "PlayfabId");
    ClanStore::Membership me = _clans.RequireMember(request.PlayerId, clanId);
    if (target.empty() || target == request.PlayerId) {
        _clans.Leave(request, clanId, request.PlayerId);
        return ServerReply::FromJson(Json::object());
    }
    const ClanStore::Membership theirs = MemberOf(clanId, target);
    // A leader passes whatever the target's role. An officer passes only against a plain member,
    // so aiming at another officer or at the leader gives 403.
    const bool allowed = me.Leads() || (me.Status == ClanStore::Officer && theirs.Status == ClanStore::Member);
    if (!allowed) {
        throw Refused(403, "you may not kick that member");
    }
    _clans.Leave(request, clanId, target);
    return ServerReply::FromJson(Json::object());
}

ServerReply ClanHandlers::ChangeLeader(ServerRequest& request) {
    const Json& body = request.JsonBody();
    const std::string clanId = Field::Text(body, "ClanId");
    const std::string newLeader = Field::Text(body, "NewLeaderId");
    RequireLeader(request, clanId, "only the leader hands over the lead");
    // Without this, both status changes below would hit the same player, and the second would
    // leave the clan without a leader.
    if (newLeader == request.PlayerId) {
        throw Refused(404, "no such member");
    }
    MemberOf(clanId, newLeader);
    // The new leader is raised before the old one steps down, so the clan has a leader after each
    // statement. The old one becomes a plain member, not an officer.
    _clans.SetStatus(newLeader, ClanStore::Admin);
    _clans.SetStatus(request.PlayerId, ClanStore::Member);
    _clans.Push(request, clanId, {{"Member", newLeader}});
    return ServerReply::FromJson(Json::object());
}

/// Turns a member into an officer, and an officer back into a member.
ServerReply ClanHandlers::SetOfficer(ServerRequest& request) {
    const Json& body = request.JsonBody();
    const std::string clanId = Field::Text(body, "ClanId");
    const std::string target = Field::Text(body, "Id");
    RequireLeader(request, clanId, "only the leader names officers");
    const ClanStore::Membership theirs = MemberOf(clanId, target);
    // The toggle below makes an officer of whoever is not one yet; for the leader that would mean
    // losing the lead.
    if (theirs.Status != ClanStore::Member && theirs.Status != ClanStore::Officer) {
        throw Refused(409, "the leader cannot be an officer");
    }
    // The request names no wanted status, so sending it twice brings the first one back.
    _clans.SetStatus(target, theirs.Status == ClanStore::Officer ? ClanStore::Member : ClanStore::Officer);
    _clans.Push(request, clanId, {{"Member", target}});
    return ServerReply::FromJson(Json::object());
}

/// A player in a clan learns its id, so that a device which missed an accepted application catches up.
ServerReply ClanHandlers::GetInvites(ServerRequest& request) {
    std::optional<ClanStore::Membership> mine = _clans.MembershipOf(request.PlayerId);
    return ServerReply::FromJson({{"ClanId", mine ? mine->ClanId : ""},
                                  {"Invitations", _clans.RequestedClans(request.PlayerId, ClanStore::Invitation)},
                                  {"Applications", _clans.RequestedClans(request.PlayerId, ClanStore::Application)}});
}

// The stored invitation lets the player through Join even while the clan is closed. Room is not
// checked here but when the player comes to join.
ServerReply ClanHandlers::Invite(ServerRequest& request) {
    const std::string clanId = Field::Text(request.JsonBody(), "ClanId");
    Manager(request, clanId);
    const std::string invited = OtherPlayer(request, "Id");
    if (_clans.MembershipOf(invited)) {
        throw Refused(409, "the player is in a clan");
    }
    _clans.AddRequest(clanId, invited, ClanStore::Invitation);
    return ServerReply::FromJson(Json::object());
}

/// With the player's own id: joining (an open clan, or one that invited the player) or applying (a closed clan).
/// With another id: a leader or officer accepts that player's application.
ServerReply ClanHandlers::AcceptInvite(ServerRequest& request) {
    const Json& body = request.JsonBody();
    ClanStore::Clan clan = _clans.Existing(Field::Text(body, "ClanId"));
    const std::string who = Field::Text(body, "Id");
    if (who.empty() || who == request.PlayerId) {
        return Join(request, clan);
    }
    return Admit(request, clan, who);
}

// Tries the cases in order: already in this clan, in another clan, clan full, closed without an
// invitation, and last the entry itself. The closed case seats nobody; it leaves an application
// for Admit to find.
ServerReply ClanHandlers::Join(ServerRequest& request, const ClanStore::Clan& clan) {
    if (std::optional<ClanStore::Membership> mine = _clans.MembershipOf(request.PlayerId)) {
        // A repeated request is answered with the member's record, so a device that missed the
        // first answer is not refused.
        if (mine->ClanId == clan.Id) {
            return ServerReply::FromJson(_clans.MemberJson(request.PlayerId));
        }
        throw Refused(409, "leave your clan before you join another");
    }
    RefuseWhenFull(clan.Id);
    if (!clan.Open && !_clans.HasRequest(clan.Id, request.PlayerId, ClanStore::Invitation)) {
        _clans.AddRequest(clan.Id, request.PlayerId, ClanStore::Application);
        for (const std::string& member : _clans.MemberIds(clan.Id)) {
            // The ids come from the member list, so a membership is there to read. Plain members
            // are not told, since they cannot admit anyone.
            if (_clans.MembershipOf(member)->Manages()) {
                _clans.PushTo(request, member, {{"Member", request.PlayerId}});
            }
        }
        return ServerReply::FromJson(MemberRecord(request.PlayerId, ClanStore::RequestJoin));
    }
    Enter(request, clan, request.PlayerId, ClanStore::Member);
    return ServerReply::FromJson(_clans.MemberJson(request.PlayerId));
}

ServerReply ClanHandlers::Admit(ServerRequest& request, const ClanStore::Clan& clan, const std::string& applicant) {
    Manager(request, clan.Id);
    // Only an application counts, so a manager cannot seat a player who was merely invited or
    // never asked.
    if (!_clans.HasRequest(clan.Id, applicant, ClanStore::Application)) {
        throw Refused(404, "the player has not asked to join");
    }
    // The player has joined a clan since applying, so the application is dropped. The refusals
    // above are thrown with nothing written; this one follows a removal and is returned as a
    // reply.
    if (_clans.MembershipOf(applicant)) {
        _clans.RemoveRequests(clan.Id, applicant);
        return ServerReply::Error(409, "the player has joined another clan");
    }
    // Checked now and not only when the player applied, because the clan may have filled up in
    // between.
    RefuseWhenFull(clan.Id);
    Enter(request, clan, applicant, ClanStore::Member);
    return ServerReply::FromJson(_clans.MemberJson(applicant));
}

/// Declining an invitation or withdrawing an application (the player's own id), or a leader or officer turning an
/// application down or taking an invitation back (another id).
ServerReply ClanHandlers::RemoveInvite(ServerRequest& request) {
    const Json& body = request.JsonBody();
    const std::string clanId = Field::Text(body, "ClanId");
    std::string who = Field::Text(body, "Id");
    if (who.empty()) {
        who = request.PlayerId;
    }
    if (who != request.PlayerId) {
        Manager(request, clanId);
    }
    // No kind is passed, so the one call serves invitations and applications alike.
    _clans.RemoveRequests(clanId, who);
    return ServerReply::FromJson(MemberRecord(who, ClanStore::None));
}

ServerReply ClanHandlers::Members(ServerRequest& request) {
    const std::string clanId = Field::Text(request.JsonBody(), "ClanId");
    // Called for its check, so that an unknown clan is not answered like an empty one. The caller
    // need not be a member to look.
    _clans.Existing(clanId);
    return ServerReply::FromJson({{"Members", _clans.MembersJson(clanId)}});
}

ServerReply ClanHandlers::Applications(ServerRequest& request) {
    const std::string clanId = Field::Text(request.JsonBody(), "ClanId");
    Manager(request, clanId);
    Json applicants = Json::array();
    for (const std::string& player : _clans.Applicants(clanId)) {
        applicants.push_back(MemberRecord(player, ClanStore::RequestJoin));
    }
    return ServerReply::FromJson({{"Members", applicants}});
}

/// Founds a clan led by "Leader" with the players of "Members" and "Officers", or adds them to the clan of "Id" or
/// of "Name"; players of "Applicants" ask to join it, and "Messages" are posted to its chat in their senders' names
/// (of any kind, such as a pass bought). Made-up players are seated as "admin/card" seats them.
ServerReply ClanHandlers::AdminClan(ServerRequest& request) {
    const Json& body = request.JsonBody();
    std::optional<ClanStore::Clan> clan = _clans.Find(Field::Text(body, "Id"));
    // The name is tried only when no id was sent. An id that matches nothing goes on to the
    // founding below, where NameTaken stops it if the name belongs to another clan.
    if (!clan && Field::Text(body, "Id").empty()) {
        clan = _clans.FindByName(Field::Text(body, "Name"));
    }
    if (!clan) {
        ClanStore::Clan wanted = EditableFields(body);
        if (_clans.NameTaken(wanted.Name, "")) {
            throw Refused(409, "another clan has that name");
        }
        clan = _clans.Create(wanted);
    }
    // The last argument is the value for an absent field, so leaving out Points or Level keeps the
    // present ones. Level is stored as given, not worked out from the points.
    clan->Points = ClanStore::BoundedInteger(body, "Points", 0, 1'000'000'000, clan->Points);
    clan->Level = ClanStore::BoundedInteger(body, "Level", 1, 1000, clan->Level);
    _clans.Store(*clan);
    // Takes the player out of any present clan, this one included, and seats them afresh. The
    // lists run leader, officers, members, so a player named twice ends with the later role: a
    // leader also listed under Members becomes a plain member.
    auto seat = [&](const std::string& player, int status) {
        Seat(player);
        if (_clans.MembershipOf(player)) {
            _clans.RemoveMember(player);
        }
        _clans.AddMember(clan->Id, player, status);
    };
    if (const std::string leader = Field::Text(body, "Leader"); !leader.empty()) {
        seat(leader, ClanStore::Admin);
    }
    for (const std::string& player : Field::Texts(body, "Officers")) {
        seat(player, ClanStore::Officer);
    }
    for (const std::string& player : Field::Texts(body, "Members")) {
        seat(player, ClanStore::Member);
    }
    for (const std::string& player : Field::Texts(body, "Applicants")) {
        Seat(player);
        _clans.AddRequest(clan->Id, player, ClanStore::Application);
    }
    PostAsMembers(request, clan->Id, body.value("Messages", Json::array()));
    _clans.Push(request, clan->Id, Json::object());
    return ServerReply::FromJson(_clans.InfoJson(*clan));
}

void ClanHandlers::Seat(const std::string& playerId) {
    if (playerId.empty() || playerId.size() > MostIdLength) {
        throw BadRequest("a player id has 1 to " + std::to_string(MostIdLength) + " characters");
    }
    _context.Players.SeatPlayer(playerId);
}

void ClanHandlers::PostAsMembers(ServerRequest& request, const std::string& clanId, const Json& messages) {
    if (!messages.is_array()) {
        throw BadRequest("Messages must be a list");
    }
    for (const Json& message : messages) {
        if (!message.is_object()) {
            throw BadRequest("a message must be an object");
        }
        const std::string sender = Field::Text(message, "Sender");
        // The sender need not belong to the clan. An empty or overlong id is refused here, before
        // anything is posted for it.
        Seat(sender);
        Json stored = _chat.Post(clanId, static_cast<int>(Field::Integer(message, "Type")), sender,
                                 Field::Text(message, "Message"), Field::Text(message, "Gift"));
        _clans.Push(request, clanId, {{"Message", stored}}, sender);
    }
}

// The shared end of Join and Admit. It checks neither room nor an earlier membership, so callers
// must have done both. One push carries the chat line and the new member together. AdminClan seats
// players without it, so no join line is written there.
void ClanHandlers::Enter(ServerRequest& request, const ClanStore::Clan& clan, const std::string& playerId, int status) {
    _clans.AddMember(clan.Id, playerId, status);
    Json message = _chat.Post(clan.Id, ClanChatLog::Join, playerId, "");
    _clans.Push(request, clan.Id, {{"Message", message}, {"Member", playerId}});
}

// One below MostMembers still passes, and the player then takes the last seat. Call it before
// AddMember, as it counts those seated now.
void ClanHandlers::RefuseWhenFull(const std::string& clanId) const {
    if (_clans.MemberCount(clanId) >= ClanStore::MostMembers) {
        throw Refused(409, "the clan is full");
    }
}

std::vector<ClanStore::Clan> ClanHandlers::Suggestions(long long level, const std::string& exceptClanId, int count,
                                                       bool openOnly) const {
    // Leaves out the excepted clan, full clans, and open clans whose min_level is above the
    // player's. At level 5 an open clan asking for 10 is dropped, while a closed one asking for 10
    // stays unless openOnly is set. Recruiting clans come first, then those with more members seen
    // within the activity window, then more points, then the older clan.
    Statement select = _context.Data.Prepare(
        "SELECT c.id FROM clans c WHERE c.id != ?1 AND (c.open = 0 OR c.min_level <= ?2) AND (?7 = 0 OR c.open = 1) "
        "AND (SELECT COUNT(*) FROM clan_members m WHERE m.clan = c.id) < ?3 "
        "ORDER BY c.recruit > ?4 DESC, (SELECT COUNT(*) FROM clan_members m JOIN players p ON p.id = m.player "
        "WHERE m.clan = c.id AND p.last_seen >= ?5) DESC, c.points DESC, c.created LIMIT ?6");
    // The placeholders are numbered, so a bind follows the number and not the place in the text:
    // ?7 stands near the front.
    select.Bind(1, exceptClanId)
        .Bind(2, level)
        .Bind(3, ClanStore::MostMembers)
        .Bind(4, _context.Clock.Now())
        .Bind(5, _context.Clock.Now() - ClanStore::ActivityWindow)
        .Bind(6, count)
        .Bind(7, openOnly ? 1 : 0);
    std::vector<std::string> ids;
    while (select.Step()) {
        ids.push_back(select.Text(0));
    }
    std::vector<ClanStore::Clan> clans;
    // The ids were just read from the clans table, so the result of Find is used without a test.
    for (const std::string& id : ids) {
        clans.push_back(*_clans.Find(id));
    }
    return clans;
}

Json ClanHandlers::InfoList(const std::vector<ClanStore::Clan>& clans) const {
    Json list = Json::array();
    for (const ClanStore::Clan& clan : clans) {
        list.push_back(_clans.InfoJson(clan));
    }
    return list;
}

// Tests two things: that the caller belongs to this very clan, and that the role there manages.
// The leader of another clan fails the first.
ClanStore::Membership ClanHandlers::Manager(const ServerRequest& request, const std::string& clanId) const {
    ClanStore::Membership me = _clans.RequireMember(request.PlayerId, clanId);
    if (!me.Manages()) {
        throw Refused(403, "only the leader and the officers may do that");
    }
    return me;
}

// Stricter than Manager, as an officer fails here. The caller supplies the refusal text, so the
// answer names the action refused.
void ClanHandlers::RequireLeader(const ServerRequest& request, const std::string& clanId,
                                 std::string_view refusal) const {
    if (!_clans.RequireMember(request.PlayerId, clanId).Leads()) {
        throw Refused(403, std::string(refusal));
    }
}

// A player in no clan and one in another clan get the same 404. The comparison with clanId matters
// because SetStatus goes by player id alone and could otherwise reach into another clan.
ClanStore::Membership ClanHandlers::MemberOf(const std::string& clanId, const std::string& playerId) const {
    std::optional<ClanStore::Membership> membership = _clans.MembershipOf(playerId);
    if (!membership || membership->ClanId != clanId) {
        throw Refused(404, "no such member");
    }
    return *membership;
}

// Turns away the caller's own id and ids without a player, so Invite stores no invitation that
// nobody could accept.
std::string ClanHandlers::OtherPlayer(const ServerRequest& request, std::string_view key) const {
    std::string other = Field::Text(request.JsonBody(), key);
    if (other.empty() || other == request.PlayerId || !_context.Players.Exists(other)) {
        throw BadRequest(std::string(key) + " must name another player");
    }
    return other;
}

}
