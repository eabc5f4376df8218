/*
 * Answers yes-or-no questions about the current player for choosing a hero shout. Most conditions
 * fetch the profile through one helper and pass the question to one of its components, so the game
 * rules stay there. A condition that needs the player is simply not met while there is none. The
 * described fields are the parameters; a condition described without fields has nothing to set.
 */
#include "meta/shouts/HeroShoutConditions.h"

#include "engine/reflect/Describe.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/stage_modes/GoldRushComponent.h"
#include "meta/campaign/stage_modes/ZooComponent.h"
#include "meta/evolve/EvolveComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/moneybox/MoneyboxComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/IQuestCondition.h"

namespace game {

using namespace HeroShouts::Conditions;

DESCRIBE(HeroShouts::Conditions::MinLevel, IHeroShoutCondition) {
    FIELD(Level);
}

DESCRIBE(HeroShouts::Conditions::MaxLevel, IHeroShoutCondition) {
    FIELD(Level);
}

DESCRIBE(HeroShouts::Conditions::FeatureUnlocked, IHeroShoutCondition) {
    FIELD(Feature);
}

DESCRIBE(HeroShouts::Conditions::CanEvolve, IHeroShoutCondition) {}
DESCRIBE(HeroShouts::Conditions::HasEmptySlot, IHeroShoutCondition) {}
DESCRIBE(HeroShouts::Conditions::HasItemBetterThenEquipped, IHeroShoutCondition) {}
DESCRIBE(HeroShouts::Conditions::HasEquippedItemCanUpgrade, IHeroShoutCondition) {}
DESCRIBE(HeroShouts::Conditions::HasItemsToAutoMerge, IHeroShoutCondition) {}
DESCRIBE(HeroShouts::Conditions::MoneyboxIsFull, IHeroShoutCondition) {}
DESCRIBE(HeroShouts::Conditions::HasGoldRushNotification, IHeroShoutCondition) {}
DESCRIBE(HeroShouts::Conditions::HasZooNotification, IHeroShoutCondition) {}

DESCRIBE(HeroShouts::Conditions::QuestCondition, IHeroShoutCondition) {
    FIELD(Condition).Optional();
}

}

namespace game::HeroShouts::Conditions {

namespace {

// May be null, so callers test the result before using it.
PlayerProfile* Player() {
    return IGetCurrentPlayer::Profile().Get();
}

}

bool MinLevel::IsMet() {
    // Both level bounds are inclusive: MinLevel 5 and MaxLevel 5 hold together at level 5 alone.
    return Player() && Player()->MainChain().Level() >= Level;
}

bool MaxLevel::IsMet() {
    return Player() && Player()->MainChain().Level() <= Level;
}

bool FeatureUnlocked::IsMet() {
    return Feature && Feature->IsUnlocked();
}

bool CanEvolve::IsMet() {
    return Player() && Player()->Evolve().IsEnoughGoldForUpgrade();
}

bool HasEmptySlot::IsMet() {
    return Player() && Player()->Equip().HasItemToEquip();
}

bool HasItemBetterThenEquipped::IsMet() {
    return Player() && Player()->Equip().HasItemBetterThenEquipped();
}

bool HasEquippedItemCanUpgrade::IsMet() {
    return Player() && Player()->Equip().CanLevelUp();
}

bool MoneyboxIsFull::IsMet() {
    if (!Player()) {
        return false;
    }
    MoneyboxComponent& moneybox = Player()->Moneybox();
    // The box is updated before it is asked, so the answer does not rest on an earlier state.
    // Asking this condition therefore touches the money box and is not a plain read.
    moneybox.UpdateMoneyBox();
    return moneybox.IsMoneyBoxFull();
}

bool HasGoldRushNotification::IsMet() {
    PlayerProfile* player = Player();
    // The order matters: the config is tested before the mode's lock and tickets are asked for.
    // One ticket is enough, none is not.
    return player && player->GoldRush().Config() && player->GoldRush().Unlocked() &&
           player->GoldRush().GetTickets() > 0;
}

bool HasZooNotification::IsMet() {
    PlayerProfile* player = Player();
    return player && player->Zoo().Config() && player->Zoo().Unlocked() && player->Zoo().GetTickets() > 0;
}

bool QuestCondition::IsMet() {
    // Condition is optional in the description, so it may be null here; the checker receives the
    // raw pointer and settles that case.
    return QuestConditionChecker::IsMetSafe(Condition.Get());
}

}
