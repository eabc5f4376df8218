/*
 * Describes the event's authored settings to the reflection system and holds the small
 * calculations that turn those tables into game numbers. The nested records are described first,
 * and the event's own description then lists the fields that hold them. The calculations depend
 * only on their arguments and the authored fields, so the same level or amount gives the same
 * result. The banner lookup and the input refresh instead reach for the current lab component and
 * the running battle, and do nothing or return an empty reference when there is none.
 */
#include "modes/virus_lab/state/VirusLabConfig.h"

#include "battle/units/weapons/RangedWeaponConfig.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/battlepass/BattlepassUI.h"
#include "meta/events/buttons/EventPackUI.h"
#include "meta/rewards/resources/ResourceFlyEffectConfig.h"
#include "modes/virus_lab/battlepass/VirusLabBattlePassConfig.h"
#include "modes/virus_lab/battlepass/VirusLabBattlePassInAppConfig.h"
#include "modes/virus_lab/objects/loot/VirusLabCashDropItemConfig.h"
#include "modes/virus_lab/objects/loot/VirusLabCoinsDropItemConfig.h"
#include "modes/virus_lab/quests/VirusLabQuestConfig.h"
#include "modes/virus_lab/shops/VirusLabShopUI.h"
#include "modes/virus_lab/shops/VirusLabSkillConfig.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabFlagConfig.h"
#include "modes/virus_lab/state/VirusLabQuestItemConfig.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"
#include "modes/virus_lab/ui/hud/VirusLabDialogBubbleUI.h"
#include "modes/virus_lab/ui/hud/VirusLabEnemyHud.h"
#include "modes/virus_lab/ui/hud/VirusLabLevelUpTextUI.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "presentation/widgets/ModalWindow.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(VirusLabConfig::Map) {
    FIELD(LandscapeName);
    FIELD(PrologueLandscapeName);
    FIELD(PrologueFinishedFlag).Optional();
    FIELD(Banner).Optional();
    FIELD(CashIcon).Optional();
    FIELD(FarmIconsByLevel);
    FIELD(FarmTitle);
}

// One record type serves three lists: the farm levels, the cash shop's stars and the coins shop's
// stars.
DESCRIBE(VirusLabConfig::StageUpgrade) {
    FIELD(Price);
    FIELD(RequiredUpgrades);
}

DESCRIBE(VirusLabConfig::FarmSettings) {
    FIELD(MaxLevelByFarmLevel);
    FIELD(FarmLevels);
    FIELD(FarmLevelBonusPercent);
    FIELD(FillPriceGemsPerMinute);
    FIELD(HideFillSeconds);
}

DESCRIBE(VirusLabConfig::UpgradeFarmSkillFormula) {
    FIELD(BonusValues);
}

DESCRIBE(VirusLabConfig::UpgradeFarmSkillPriceFormula) {
    FIELD(CostValues);
    FIELD(A);
    FIELD(B);
}

DESCRIBE(VirusLabConfig::PowerAssistSettings) {
    FIELD(MinPowerCoeff);
    FIELD(MaxPowerCoeff);
    FIELD(UnderspendCoeffPerCoin);
    FIELD(OverspendCoeffPerCoin);
}

DESCRIBE(VirusLabConfig, EventWithRewardsActiveByTimeConfig) {
    FIELD(StartCoins);
    FIELD(GemsPerCoinCompensation);
    FIELD(NotificationCoinsCount);
    FIELD(CoinsIcon).Optional();
    FIELD(CoinsBack).Optional();
    FIELD(CoinsFlyEffect).Optional();
    FIELD(CoinsItem).Optional();
    FIELD(CashBack).Optional();
    FIELD(CashFlyEffect).Optional();
    FIELD(DiscountUI).Optional();
    FIELD(CashShopUI).Optional();
    FIELD(CoinsShopUI).Optional();
    FIELD(BattlePass).Optional();
    FIELD(BattlePassInApp).Optional();
    FIELD(BattlePassUI).Optional();
    FIELD(Maps);
    FIELD(SpawnName);
    FIELD(ArenaFeatureIds);
    FIELD(EnemyHudTemplate).Optional();
    FIELD(PowerAssist);
    FIELD(EnemyHealDelay);
    FIELD(EnemyHealPercent);
    FIELD(InputMode);
    FIELD(NavAgentRadius);
    FIELD(NavAvoidObstaclesRadius);
    FIELD(StartWeapon).Optional();
    FIELD(RespawnDelay);
    FIELD(ReturnToBaseMinutes);
    FIELD(BaseHealPercentPerSecond);
    FIELD(DeathUI).Optional();
    FIELD(CashLevelsPerUpgrade);
    FIELD(CoinsLevelsPerUpgrade);
    FIELD(LevelUpTextTemplate).Optional();
    FIELD(CashItem).Optional();
    FIELD(InventoryCapacity);
    FIELD(Farm);
    FIELD(DoorPanTime);
    FIELD(DoorOpenTime);
    FIELD(AllQuests);
    FIELD(AllQuestItems);
    FIELD(FocusPanTime);
    FIELD(FocusArrowTemplate).Optional();
    FIELD(DialogPanTime);
    FIELD(DialogCameraSize);
    FIELD(DialogBubbleTemplate).Optional();
    FIELD(EnemiesNearPhrase);
    FIELD(NpcIdlePhrases);
    FIELD(AllFlags);
    FIELD(AllTags);
    FIELD(AllSkills);
    // These five counters are private in the class but are described along with the public fields.
    FIELD(SkillIds);
    FIELD(QuestIds);
    FIELD(QuestItemIds);
    FIELD(FlagIds);
    FIELD(TagIds);
    FIELD(CashSkills);
    FIELD(CoinsSkills);
    FIELD(CashStars);
    FIELD(CoinsStars);
}

// Defined here rather than in the header, because the includes above complete the types that the
// header only declares for its references and handles.
VirusLabConfig::VirusLabConfig() = default;

VirusLabConfig::~VirusLabConfig() = default;

Ref<Sprite> VirusLabConfig::GetAllRewardsBanner() const {
    const VirusLabComponent* component = VirusLabComponent::Current();
    // The config holds all the maps, but only the component knows which one the run is on.
    const Map* map = component ? component->GetMap() : nullptr;
    return map ? map->Banner : Ref<Sprite>{};
}

void VirusLabConfig::RefreshInputMode() const {
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->ApplyInputMode();
    }
}

std::int32_t VirusLabConfig::GetRequiredUpgrades(const std::vector<StageUpgrade>& stars, std::int32_t star) {
    if (star < 0 || stars.empty()) {
        return 0;
    }
    // Both early exits above must come first: a star of -1 cast to size_t would become huge and
    // pick the last element, and size() - 1 on an empty list would wrap around. With three
    // elements, star 1 reads index 1 and star 7 reads index 2.
    const size_t index = std::min(static_cast<size_t>(star), stars.size() - 1);
    return stars[index].RequiredUpgrades;
}

std::int32_t VirusLabConfig::UpgradeFarmSkillFormula::Get(std::int32_t level) const {
    if (BonusValues.empty()) {
        return 0;
    }
    const std::int32_t last = static_cast<std::int32_t>(BonusValues.size()) - 1;
    // Needs the empty check above, since std::clamp requires its lower bound not to exceed the
    // upper one and last would be -1. With four values, level 0 reads index 0, level 2 reads index
    // 1 and level 9 reads index 3.
    const std::int32_t index = std::clamp(level - 1, 0, last);
    return BonusValues[static_cast<size_t>(index)];
}

std::int32_t VirusLabConfig::UpgradeFarmSkillPriceFormula::Get(std::int32_t level) const {
    const std::int32_t index = level - 1;
    // Listed prices are returned as they stand, without the minimum applied below. A level of 0 or
    // less also fails this test and is priced by the formula.
    if (index >= 0 && index < static_cast<std::int32_t>(CostValues.size())) {
        return CostValues[static_cast<size_t>(index)];
    }
    // The formula takes the level itself, not its distance past the end of the list. With two
    // listed prices, A = 10 and B = 2.5, level 3 costs 17.5, rounded to 18.
    const float price = A + B * static_cast<float>(level);
    const std::int32_t rounded = Math::ToInt(std::round(price));
    return std::max(rounded, 1);
}

// With the default coefficients and 100 coins expected, spending 80 gives 1 + 20 x 0.01 = 1.2, so
// saving coins makes enemies stronger. Spending 120 gives 1 - 20 x 0.02 = 0.6, and spending 200
// would give -2, which is held at -0.5 for a result of 0.5.
float VirusLabConfig::PowerAssistSettings::GetPower(std::int32_t expectedSpent, std::int32_t spent) const {
    if (expectedSpent < 0) {
        return 1.0f;
    }
    const float difference = static_cast<float>(expectedSpent - spent);
    const float perCoin = difference > 0.0f ? UnderspendCoeffPerCoin : OverspendCoeffPerCoin;
    // The lower bound is applied before the upper one, so if the two are ever authored crosswise,
    // MaxPowerCoeff wins.
    const float raised = std::max(perCoin * difference, MinPowerCoeff);
    const float value = std::min(raised, MaxPowerCoeff);
    return 1.0f + value;
}

}
