#pragma once

#include "meta/clans/ClanGift.h"
#include "meta/clans/ClanInfo.h"
#include "meta/clans/ClanMember.h"
#include "meta/clans/ClanMessage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The bodies of the clans group, with the clan records as they travel.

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
