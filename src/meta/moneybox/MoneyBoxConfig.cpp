/*
 * Chooses the list of money box levels that applies to the player and settles purchases that end
 * outside the popup. The choice is made anew on each call, so it can change as conditions change,
 * and a saved level index may then meet a list of another length.
 */
#include "meta/moneybox/MoneyBoxConfig.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/UI.h"
#include "meta/moneybox/MoneyboxComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/IQuestCondition.h"

namespace game {

DESCRIBE(MoneyBoxConfig::Level) {
    FIELD(Days);
    FIELD(GemsStart);
    FIELD(GemsForUnlockPurchase);
    FIELD(Gems);
    FIELD(SalesStart);
    FIELD(SalesEnd);
    FIELD(AddByWinLevel);
    FIELD(PurchaseTier);
}

DESCRIBE(MoneyBoxConfig::LevelsByCondition) {
    FIELD(Condition).Optional();
    FIELD(Levels);
}

DESCRIBE(MoneyBoxConfig, ConfigAssetWithInApp) {
    FIELD(Feature).Optional();
    FIELD(UI);
    FIELD(LevelsByConditions);
}

const std::vector<MoneyBoxConfig::Level>* MoneyBoxConfig::GetLevels() const {
    // Order matters: the first match wins, so an entry without a condition hides those after it.
    for (const LevelsByCondition& entry : LevelsByConditions) {
        if (QuestConditionChecker::IsMetSafe(entry.Condition.Get())) {
            return &entry.Levels;
        }
    }
    return nullptr;
}

void MoneyBoxConfig::CompleteUnhandledPurchase(const Purchaser::Purchase&) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return;
    }
    // BuyMoneyBox credits the gems itself; the returned list goes to the reward display.
    const RewardList rewards = profile->Moneybox().BuyMoneyBox();
    UI::ShowRewards(rewards);
}

void MoneyBoxConfig::CheckContent() const {
    if (LevelsByConditions.empty()) {
        Throw("The money box needs at least one list of levels");
    }
    for (const LevelsByCondition& entry : LevelsByConditions) {
        if (entry.Levels.empty()) {
            Throw("Each list of money box levels needs a level");
        }
        for (const Level& level : entry.Levels) {
            // A cap above the start gives the bar and the discount a range, and at least one day
            // keeps a new box from expiring immediately.
            if (level.Gems <= level.GemsStart || level.Days < 1 || level.PurchaseTier == 0) {
                Throw("A money box level needs days, a tier and a cap above its start");
            }
        }
    }
}

}
