// The input is a reply of the game server as the client reads it: into one of the replies it asks for, into a
// player's or hero's public card, or as a session token.

#include "engine/object/Log.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Serializer.h"
#include "meta/server_client/AuthMessages.h"
#include "meta/server_client/ClanMessages.h"
#include "meta/server_client/ClanWarMessages.h"
#include "meta/server_client/FriendsMessages.h"
#include "meta/server_client/LeaderboardMessages.h"
#include "meta/server_client/LeagueMessages.h"
#include "meta/server_client/PlayerMessages.h"
#include "meta/server_client/PvpMessages.h"
#include "meta/server_client/RaidMessages.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/ServerRegistry.h"
#include "meta/server_client/SessionManager.h"
#include "meta/server_client/ShopMessages.h"
#include "meta/server_client/VersionResponse.h"
#include "meta/server_client/services/ClanWarRecordsResponse.h"
#include "meta/server_client/services/PublicHeroInfo.h"
#include "meta/server_client/services/PublicPlayerInfo.h"

#include <functional>
#include <string>

using namespace game;

namespace {

/// Reads the reply as the client does, where a refusal is an exception that it turns into a failed request.
template <class Reply>
void ReadAs(const engine::Json& json) {
    Reply reply{};
    try {
        engine::Serializer::Read(reply, json);
    } catch (const std::exception&) {
        // Refusing is the right answer to most inputs.
    }
}

using Reader = void (*)(const engine::Json&);

constexpr Reader Readers[] = {
    ReadAs<AuthResponse>,
    ReadAs<LinkSocialResponse>,
    ReadAs<RelinkSocialResponse>,
    ReadAs<UnlinkSocialResponse>,
    ReadAs<CheckSocialResponse>,
    ReadAs<LinkedSocialsResponse>,
    ReadAs<UpdatePlayerInfoResponse>,
    ReadAs<HeroesResponse>,
    ReadAs<GetFriendsResponse>,
    ReadAs<FindFriendResponse>,
    ReadAs<FriendInviteResponse>,
    ReadAs<FriendAcceptResponse>,
    ReadAs<LikeResponse>,
    ReadAs<LeaderboardResponse>,
    ReadAs<LeagueBucketResponse>,
    ReadAs<HallOfFameResponse>,
    ReadAs<SeasonWinnersResponse>,
    ReadAs<ClanWarRecordsResponse>,
    ReadAs<ClanFindResponse>,
    ReadAs<GetClansInfoResponse>,
    ReadAs<ClanJoinOfferResponse>,
    ReadAs<ClanRecruitResponse>,
    ReadAs<ClanMemberResponse>,
    ReadAs<ClanInvitationResponse>,
    ReadAs<ClanChatResponse>,
    ReadAs<ClanGiftResponse>,
    ReadAs<PvpResponse>,
    ReadAs<PvpOpponentsResponse>,
    ReadAs<RaidResponse>,
    ReadAs<ServersListResponse>,
    ReadAs<VersionResponse>,
    ReadAs<CheatReportResponse>,
    ReadAs<ValidatePurchaseResponse>,
    ReadAs<RedeemPromoCodeResponse>,
    ReadAs<EmptyResponse>,
};

void ReadAsCards(std::string_view text) {
    try {
        PublicPlayerInfo::Parse(text);
        PublicHeroInfo::Parse(text);
    } catch (const std::exception&) {
        // A card that cannot be read is refused.
    }
    SessionManager::ParseSessionFromJwt(std::string(text));
}

}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    static const bool quiet = (engine::Log::SetConsoleOutput(false), true);
    (void)quiet;
    if (size == 0) {
        return 0;
    }
    const std::string_view text(data + 1, size - 1);
    ReadAsCards(text);
    engine::Json json;
    try {
        json = engine::Json::Parse(text);
    } catch (const std::exception&) {
        return 0;
    }
    Readers[static_cast<unsigned char>(data[0]) % std::size(Readers)](json);
    return 0;
}
