#include "meta/server_client/ClanMessages.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(ClanMemberStatus, None, RequestJoin, Invite, Member, Admin, Oficer);

DESCRIBE_ENUM(ClanMessageType, Message, JoinRequest, Join, Leave, Boost, Pass, System);

DESCRIBE(ClanInfo) {
    FIELD(Id);
    FIELD(Name);
    FIELD(Description);
    FIELD(Icon);
    FIELD(Level);
    FIELD(Points);
    FIELD(Members);
    FIELD(Open);
    FIELD(MinLevel);
    FIELD(Score);
    FIELD(Recruit);
    FIELD(ActivityScore);
}

DESCRIBE(ClanMember) {
    FIELD(PlayfabId);
    FIELD(Points);
    FIELD(Status);
    FIELD(Loots);
    FIELD(Gifts);
    FIELD(Coins);
    FIELD(LastSeasonCoins);
    FIELD(LastSeasonNumber);
    FIELD(FeeToday);
    FIELD(FeeYesterday);
    FIELD(FeeDay);
}

DESCRIBE(ClanMessage) {
    FIELD(Timestamp);
    FIELD(Type);
    FIELD(Sender);
    FIELD(Message);
    FIELD(Removed);
    FIELD(Gift);
    FIELD(Help);
}

DESCRIBE(ClanGift) {
    FIELD(Timestamp);
    FIELD(Tier);
    FIELD(Sender);
    FIELD(Id);
    FIELD(Collected);
}

DESCRIBE(ClanFindRequest) {
    FIELD(Name);
    FIELD(Level);
    FIELD(Season);
    FIELD(Basket);
    FIELD(Power);
}

DESCRIBE(ClanFindResponse) {
    FIELD(Clans);
}

DESCRIBE(GetClanInfoRequest) {
    FIELD(Name);
    FIELD(Id);
}

DESCRIBE(GetClansInfoRequest) {
    FIELD(Ids);
}

DESCRIBE(GetClansInfoResponse) {
    FIELD(Clans);
}

DESCRIBE(ClanChangeLeaderRequest) {
    FIELD(NewLeaderId);
    FIELD(ClanId);
    FIELD(EntityId);
}

DESCRIBE(ClanJoinOfferRequest) {
    FIELD(Level);
    FIELD(Power);
    FIELD(Count);
}

DESCRIBE(ClanJoinOfferResponse) {
    FIELD(Clans);
    FIELD(MyClanScore);
}

DESCRIBE(ClanRecruitRequest) {
    FIELD(ClanId);
}

DESCRIBE(ClanRecruitResponse) {
    FIELD(Recruit);
}

DESCRIBE(ClanPointsRequest::ConfigData) {
    FIELD(PointsByLevel);
    FIELD(PointsStep);
}

DESCRIBE(ClanPointsRequest) {
    FIELD(ClanId);
    FIELD(PlayerId);
    FIELD(Points);
    FIELD(Timestamp);
    FIELD(Config);
}

DESCRIBE(ClanCoinsRequest) {
    FIELD(ClanId);
    FIELD(Coins);
    FIELD(Season);
    FIELD(Timestamp);
}

DESCRIBE(ClanFeeRequest) {
    FIELD(ClanId);
    FIELD(Count);
}

DESCRIBE(ClanMemberRequest) {
    FIELD(ClanId);
    FIELD(Id);
}

DESCRIBE(ClanMemberResponse) {
    FIELD(Members);
}

DESCRIBE(ClanInvitationResponse) {
    FIELD(ClanId);
    FIELD(Invitations);
    FIELD(Applications);
}

DESCRIBE(KickFromClanRequest) {
    FIELD(ClanId);
    FIELD(PlayfabId);
    FIELD(AvatarUrl);
}

DESCRIBE(ClanChatRequest) {
    FIELD(Id);
    FIELD(PlayerId);
}

DESCRIBE(ClanChatResponse) {
    FIELD(Messages);
}

DESCRIBE(ClanChatSendMessageRequest) {
    FIELD(Id);
    FIELD(Message);
}

DESCRIBE(ClanChatSendMessagesRequest) {
    FIELD(Id);
    FIELD(Messages);
}

DESCRIBE(ClanGiftRequest) {
    FIELD(Id);
    FIELD(PlayerId);
}

DESCRIBE(ClanGiftResponse) {
    FIELD(Gifts);
}

}
