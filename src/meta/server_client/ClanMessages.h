#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The bodies of the clans group, with the clan records as they travel.

/// A member's standing in a clan.
enum class ClanMemberStatus : std::int32_t { None = 0, RequestJoin = 1, Invite = 2, Member = 3, Admin = 4, Oficer = 5 };

/// The kinds of clan chat messages.
enum class ClanMessageType : std::int32_t {
    Message = 0,
    JoinRequest = 1,
    Join = 2,
    Leave = 3,
    Boost = 4,
    Pass = 5,
    System = 6
};

/// A clan.
struct ClanInfo {
    std::string Id;
    std::string Name;
    std::string Description;
    std::int32_t Icon = 0;
    std::int32_t Level = 0;
    std::int32_t Points = 0;
    std::int32_t Members = 0;
    bool Open = false;
    std::int32_t MinLevel = 0;
    std::int32_t Score = 0;
    std::int32_t Recruit = 0;
    std::int32_t ActivityScore = 0;
};

/// A member of a clan.
struct ClanMember {
    std::string PlayfabId;
    std::int32_t Points = 0;
    ClanMemberStatus Status = ClanMemberStatus::None;
    std::vector<std::int32_t> Loots;
    std::vector<std::int32_t> Gifts;
    std::int32_t Coins = 0;
    std::int32_t LastSeasonCoins = 0;
    std::int32_t LastSeasonNumber = 0;
    std::int32_t FeeToday = 0;
    std::int32_t FeeYesterday = 0;
    std::int32_t FeeDay = 0;
};

/// A message of the clan chat.
struct ClanMessage {
    std::int32_t Timestamp = 0;
    ClanMessageType Type = ClanMessageType::Message;
    std::string Sender;
    std::string Message;
    bool Removed = false;
    std::string Gift;
    std::vector<std::string> Help;
};

/// A gift to the clan's members.
struct ClanGift {
    std::int32_t Timestamp = 0;
    std::int32_t Tier = 0;
    std::string Sender;
    std::string Id;
    bool Collected = false;
};

/// "clans/find"
struct ClanFindRequest {
    std::string Name;
    std::int32_t Level = 0;
    std::int32_t Season = -1;
    std::int32_t Basket = -1;
    std::int32_t Power = 0;
};

/// The reply of "clans/find".
struct ClanFindResponse {
    std::vector<ClanInfo> Clans;
};

/// "clans/get": the clan id, or its name when only that is known.
struct GetClanInfoRequest {
    std::string Name;
    std::string Id;
};

/// "clans/getclans"
struct GetClansInfoRequest {
    std::vector<std::string> Ids;
};

/// The reply of "clans/getclans".
struct GetClansInfoResponse {
    std::vector<ClanInfo> Clans;
};

/// "clans/ChangeLeader"
struct ClanChangeLeaderRequest {
    std::string NewLeaderId;
    std::string ClanId;
    std::string EntityId;  ///< Not filled by the client.
};

/// "clans/joinoffer"
struct ClanJoinOfferRequest {
    std::int32_t Level = 0;
    std::int32_t Power = 0;
    std::int32_t Count = 5;
};

/// The reply of "clans/joinoffer".
struct ClanJoinOfferResponse {
    std::vector<ClanInfo> Clans;
    std::int32_t MyClanScore = 0;
};

/// "clans/recruit"
struct ClanRecruitRequest {
    std::string ClanId;
};

/// The reply of "clans/recruit".
struct ClanRecruitResponse {
    std::int32_t Recruit = 0;
};

/// "clans/addpoints": the points not yet reported, with the clan configuration.
struct ClanPointsRequest {
    /// The client's clan configuration.
    struct ConfigData {
        std::vector<std::int32_t> PointsByLevel;
        std::int32_t PointsStep = 0;
    };

    std::string ClanId;
    std::string PlayerId;
    std::int32_t Points = 0;
    std::int32_t Timestamp = 0;
    ConfigData Config;
};

/// "clans/addcoins"
struct ClanCoinsRequest {
    std::string ClanId;
    std::int32_t Coins = 0;
    std::int32_t Season = 0;
    std::int32_t Timestamp = 0;
};

/// "clans/addfee": 1 per fee paid.
struct ClanFeeRequest {
    std::string ClanId;
    std::int32_t Count = 0;
};

/// Set-officer, invite, accept and remove an invitation, members and applications.
struct ClanMemberRequest {
    std::string ClanId;
    std::string Id;
};

/// The members or applications of a clan.
struct ClanMemberResponse {
    std::vector<ClanMember> Members;
};

/// The reply of "clans/getinvites".
struct ClanInvitationResponse {
    std::string ClanId;
    std::vector<std::string> Invitations;
    std::vector<std::string> Applications;  ///< Not read by the client.
};

/// "clans/kick"
struct KickFromClanRequest {
    std::string ClanId;
    std::string PlayfabId;
    std::string AvatarUrl;  ///< Not filled by the client.
};

/// "clans/chat"
struct ClanChatRequest {
    std::string Id;  ///< The clan.
    std::string PlayerId;
};

/// The messages of the clan chat.
struct ClanChatResponse {
    std::vector<ClanMessage> Messages;
};

/// "clans/send" with one message.
struct ClanChatSendMessageRequest {
    std::string Id;
    ClanMessage Message;
};

/// "clans/send" with several messages.
struct ClanChatSendMessagesRequest {
    std::string Id;
    std::vector<ClanMessage> Messages;
};

/// "clans/gifts"
struct ClanGiftRequest {
    std::string Id;
    std::string PlayerId;
};

/// The gifts of the clan.
struct ClanGiftResponse {
    std::vector<ClanGift> Gifts;
};

}
