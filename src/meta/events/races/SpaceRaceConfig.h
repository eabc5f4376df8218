#pragma once

#include "core/math/MinMax.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "meta/events/EventActiveByTimeConfig.h"
#include "meta/rewards/IReward.h"

#include <string>
#include <vector>

namespace game {

/// The space race: a chain of stages, each a race up a ladder of levels against freshly drawn bots. The first racer
/// at the top ends a stage; the player there first wins its rewards and opens the next stage.
class SpaceRaceConfig final : public EventActiveByTimeConfig {
public:
    /// One stage of the chain: its length, its look and what winning it gives.
    struct StageData {
        int Levels = 0;
        Ref<Sprite> Icon;        ///< The event button's icon during the stage.
        Handle<SceneObject> UI;  ///< The stage's race screen, a SpaceRaceUI.
        RewardList Rewards;
    };

    /// A pace that bots are drawn from, by weight, with a range of seconds a level for each stage.
    struct BotGroup {
        std::string Name;                            ///< The designers' label.
        float Weight = 1.0f;                         ///< Below 0 counts as 0.
        std::vector<MinMaxInt> TimePerLevelByStage;  ///< Past the end, the last range serves.
    };

    std::vector<StageData> Stages;
    std::vector<Ref<Sprite>> MedalByPlace;  ///< Only the first is shown.
    std::vector<BotGroup> BotGroups;
    int BotsCount = 0;
    int StartOfferExpireSeconds = 86400;
    bool RequireDailyLevelForOffer = false;
    Handle<SceneObject> StartUI;
    std::string DescriptionKey;
    std::string CongratulationsKey;
    std::string FailedKey;
    std::string StartDescriptionKey;
    std::string StartStageCaptionKey;

    /// The texts of the screens exist.
    void CheckContent() const;

private:
    DESCRIBED;
};

}
