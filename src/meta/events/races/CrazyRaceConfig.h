#pragma once

#include "core/math/MinMax.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "meta/events/EventActiveByTimeConfig.h"
#include "meta/rewards/IReward.h"

#include <string>
#include <vector>

namespace game {

/// The crazy race: the player climbs a ladder of levels by winning campaign battles against a few bots that climb on
/// their own, each at the pace of its group; the place at the finish picks the rewards.
class CrazyRaceConfig final : public EventActiveByTimeConfig {
public:
    /// The rewards of one finishing place.
    struct PlaceRewards {
        RewardList Rewards;
    };

    /// A pace that bots are drawn from, by weight.
    struct BotGroup {
        std::string Name;          ///< The designers' label.
        float Weight = 1.0f;       ///< Below 0 counts as 0.
        MinMaxInt TimePerLevel;    ///< Seconds a level, both ends included.
        float PauseChance = 0.0f;  ///< A level's chance of a pause.
        MinMaxInt PauseDuration;   ///< Extra seconds of a pause, both ends included.
    };

    int RaceLevels = 12;
    int BotsCount = 4;
    std::vector<PlaceRewards> RewardsByPlace;  ///< First place first.
    std::vector<Ref<Sprite>> MedalByPlace;
    std::vector<BotGroup> BotGroups;
    int StartOfferExpireSeconds = 86400;
    bool RequireDailyLevelForOffer = false;
    Ref<Sprite> Icon;
    Handle<SceneObject> StartUI;
    Handle<SceneObject> UI;
    std::string DescriptionKey;
    std::string CongratulationsKey;
    std::string FailedKey;
    std::string StartDescriptionKey;

    /// The texts of the screens exist.
    void CheckContent() const;

private:
    DESCRIBED;
};

}
