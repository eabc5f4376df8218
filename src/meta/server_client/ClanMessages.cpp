/*
 * Describes the clan requests and replies to the reflection system, field by field, so they can be
 * serialized. Clan, member, message and gift records are only referred to here, as their types
 * come from the clan headers.
 */
#include "meta/server_client/ClanMessages.h"

#include "engine/reflect/Describe.h"

namespace game {

// Season and Basket start at -1 and not 0, so a request that leaves them unset differs from one
// that names number 0.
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

// The nested type has its own description because ClanPointsRequest carries it as the Config
// field.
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

// The chat and gift requests name the clan's field Id, where most other clan requests use ClanId.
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

// Differs from the single-message body in its field name, Messages instead of Message, though both
// go to the same endpoint.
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
