/*
 * Maps the challenge's settings to named fields of the asset, hands out stages by a forgiving
 * index, and turns a purchase finished outside the screens into a continue on the current player's
 * run.
 */
#include "meta/events/lava_king/LavaKingConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "meta/events/lava_king/LavaKingComponent.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/IReward.h"
#include "meta/shop/IPrice.h"

#include <algorithm>

namespace game {

DESCRIBE(LavaKingConfig::LevelBonusReward) {
    FIELD(Level);
    FIELD(Reward).Optional();
}

DESCRIBE(LavaKingConfig::EquipmentRewardPool) {
    FIELD(MaxMainChainLevel);
    FIELD(Items);
}

DESCRIBE(LavaKingConfig::StageData) {
    FIELD(Gems);
    FIELD(PlayersBySteps);
    FIELD(Icon).Optional();
    FIELD(UI).Optional();
    FIELD(LevelBonuses).Optional();
    FIELD(EquipmentPools).Optional();
    FIELD(EquipmentRewardAmount).Optional();
}

DESCRIBE(LavaKingConfig, ConfigAssetWithInApp) {
    FIELD(ResetAfterMinutes);
    FIELD(Players);
    FIELD(Lives);
    FIELD(Stages);
    FIELD(ContinuePrice).Optional();
}

const LavaKingConfig::StageData* LavaKingConfig::GetStage(std::int32_t index) const {
    if (Stages.empty()) {
        return nullptr;
    }
    // With three stages, index 5 gives stage 2 and -1 gives stage 0. The empty list has to leave
    // earlier, because clamp needs an upper bound that is not below the lower one.
    const std::int32_t clamped = std::clamp(index, 0, StagesCount() - 1);
    return &Stages[static_cast<size_t>(clamped)];
}

// The purchase's details are not read: the asset sells just one thing, the continue.
void LavaKingConfig::CompleteUnhandledPurchase(const Purchaser::Purchase&) {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    if (profile) {
        profile->LavaKing().BuyContinue();
    }
}

}
