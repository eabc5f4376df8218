/*
 * Adds points to the progression track that _groupType names and shows them with that track's
 * picture and texts. The name is the one switch: the same strings select the icon, the fly effect
 * and the component that receives the points, and they also form the text keys. Icons of tracks
 * other than the battle pass come from the current profile's configs, so they are empty without a
 * profile. CheckContent tests the name against the drop-down list.
 */
#include "meta/rewards/kinds/PointsReward.h"

#include "meta/clans/clan/ClanComponent.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/analytics/AnalyticsComponent.h"
#include "meta/battlepass/BattlePassComponent.h"
#include "meta/clans/war/ClanWarComponent.h"
#include "meta/events/cascade_season/CascadeSeasonComponent.h"
#include "meta/events/cascade_season/CascadeSeasonConfig.h"
#include "meta/grand_kickoff/GrandKickoffComponent.h"
#include "meta/leagues/LeagueComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/RewardsSortComparer.h"
#include "meta/rewards/kinds/RewardVisuals.h"
#include "meta/rewards/resources/SaturatingArithmetic.h"
#include "meta/server_client/LeaderboardMessages.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/TextTables.h"

#include <algorithm>

namespace game {

DESCRIBE(PointsReward, IReward) {
    FIELD(_amount);
    FIELD(_groupType);
}

const std::vector<std::string>& PointsReward::GetDropdownList() {
    // These strings are compared literally in Icon, FlyConfig and Add and are part of the text
    // keys, so a renamed track must change in all of these places and in the authored rewards.
    static const std::vector<std::string> groups = {"BattlePass",     "GrandKickoff",  "ClanPoints",
                                                    "ClanGiftPoints", "ClanWarPoints", "CascadeSeasonPoints"};
    return groups;
}

int PointsReward::SortingOrder() const {
    return SortKey(RewardsSortComparer::Order::Points);
}

std::string PointsReward::Caption() const {
    // The track "ClanPoints" reads the key "ClanPoints_Caption".
    return Localized(_groupType + "_Caption");
}

std::string PointsReward::Description() const {
    return Localized(_groupType + "_Description");
}

Ref<IReward> PointsReward::WithAmount(int amount) const {
    // The copy keeps the track, and this reward stays unchanged.
    Ref<PointsReward> copy = New<PointsReward>(*this);
    copy->_amount = amount;
    return copy;
}

Ref<Sprite> PointsReward::Icon() const {
    if (_groupType == "BattlePass") {
        return RewardVisuals::Get(RewardVisuals::Picture::BattlePassCoinIcon);
    }
    if (_groupType == "GrandKickoff") {
        const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
        // The conditional yields a temporary Ref, and binding it to a const reference keeps it
        // alive until the block ends. The same form is used for the other tracks below.
        const Ref<GrandKickoffConfig>& config = profile ? profile->GrandKickoff().Config() : Ref<GrandKickoffConfig>();
        return config ? config->PointsIcon : nullptr;
    }
    // Both kinds of clan points share one config, so the config is checked once before the icon is
    // chosen.
    if (_groupType == "ClanPoints" || _groupType == "ClanGiftPoints") {
        const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
        const Ref<ClanConfig>& config = profile ? profile->Clan().Config() : Ref<ClanConfig>();
        if (!config) {
            return nullptr;
        }
        return _groupType == "ClanPoints" ? config->PointsIcon : config->GiftPointsIcon;
    }
    if (_groupType == "ClanWarPoints") {
        const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
        const Ref<ClanWarConfig>& config = profile ? profile->ClanWar().Config() : Ref<ClanWarConfig>();
        return config ? config->PointsIcon : nullptr;
    }
    if (_groupType == "CascadeSeasonPoints") {
        const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
        const Ref<CascadeSeasonConfig>& config =
            profile ? profile->CascadeSeason().Config() : Ref<CascadeSeasonConfig>();
        return config ? config->PointsIcon : nullptr;
    }
    // A name that matches no track has no icon.
    return nullptr;
}

Ref<Sprite> PointsReward::IconBack() const {
    return RewardVisuals::Get(RewardVisuals::Picture::PointsBack);
}

Ref<ResourceFlyEffectConfig> PointsReward::FlyConfig() const {
    if (_groupType == "BattlePass") {
        return RewardVisuals::Get(RewardVisuals::Fly::BattlePass);
    }
    if (_groupType == "GrandKickoff") {
        return RewardVisuals::Get(RewardVisuals::Fly::GrandKickoff);
    }
    if (_groupType == "ClanPoints") {
        return RewardVisuals::Get(RewardVisuals::Fly::ClanPoints);
    }
    if (_groupType == "ClanGiftPoints") {
        return RewardVisuals::Get(RewardVisuals::Fly::ClanGiftPoints);
    }
    // A track without an effect of its own ends here and returns none.
    return nullptr;
}

FollowUpRewards PointsReward::Add(PlayerProfile& profile, const std::string& source) {
    if (_groupType == "BattlePass") {
        profile.Battlepass().AddPoints(_amount);
    }
    if (_groupType == "GrandKickoff") {
        profile.GrandKickoff().AddPoints(_amount);
    }
    // Cascade season points are counted on a league leaderboard, while their icon comes from the
    // cascade season component.
    if (_groupType == "CascadeSeasonPoints") {
        profile.League().Increment(LeaderboardType::CascadeSeason, _amount);
    }
    if (_groupType == "ClanPoints") {
        profile.Clan().AddPoints(_amount);
    }
    if (_groupType == "ClanGiftPoints") {
        profile.Clan().AddGiftPoints(_amount);
    }
    // The earning is recorded under one id whatever the track is, the same text that Id() returns.
    profile.Analytic().AccumulateEarning("AchievementPoints", _amount, source);
    return std::nullopt;
}

bool PointsReward::Merge(const IReward& other) {
    const auto* points = dynamic_cast<const PointsReward*>(&other);
    // Points of different tracks must stay apart, since one reward can name only one track.
    // Returning false leaves this reward unchanged.
    if (!points || points->_groupType != _groupType) {
        return false;
    }
    _amount = SaturatingArithmetic::Add(_amount, points->_amount);
    return true;
}

Ref<IReward> PointsReward::Copy() const {
    return New<PointsReward>(*this);
}

void PointsReward::CheckContent() const {
    // The track is tested before its texts, so a mistyped name is reported as an unknown track and
    // not as a missing key. Both calls return the same static list, which makes the iterators
    // comparable.
    if (std::ranges::find(GetDropdownList(), _groupType) == GetDropdownList().end()) {
        Throw("GroupType " + _groupType + " is none of the points tracks");
    }
    TextTables::RequireKey(_groupType + "_Caption");
    TextTables::RequireKey(_groupType + "_Description");
}

}
