#include "meta/leagues/LeagueComponent.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/EnumInfo.h"
#include "meta/server_client/LeaderboardMessages.h"

namespace game {

DESCRIBE(LeagueConfig, Asset) {
    FIELD(PlayersInGroup);
    FIELD(PlayersAround);
}

Ref<LeagueConfig> LeagueConfig::Get() {
    return Assets::Load<LeagueConfig>(AssetName);
}

std::string LeagueComponent::Leaderboard::Name() const {
    return EnumName(Id);
}

}
