/*
 * Describes the wheel's settings to reflection and stops an enabled wheel that offers no main
 * reward. The build step and the content check both run the base class's step first and then share
 * ThrowFault, so the two apply the same rule.
 */
#include "meta/events/roulette_wheel/RouletteWheelConfig.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/events/buttons/EventPackUI.h"
#include "meta/events/roulette_wheel/RouletteWheelUI.h"
#include "meta/rewards/resources/MetaResourceKinds.h"

namespace game {

DESCRIBE(RouletteWheelConfig::MainItemsData) {
    FIELD(Weight).Optional();
    FIELD(Limit).Optional();
    FIELD(MinAttempts).Optional();
    FIELD(MaxAttempts).Optional();
    FIELD(Rewards).Optional();
}

DESCRIBE(RouletteWheelConfig::AttemptsItemData) {
    FIELD(Attempts);
    FIELD(Reward).Optional();
}

DESCRIBE(RouletteWheelConfig, EventActiveByTimeConfig) {
    FIELD(UI).Optional();
    FIELD(DiscountUI).Optional();
    FIELD(ChipsResource);
    FIELD(FreeAttemptsDaily).Optional();
    FIELD(ChipsPerAttempt).Optional();
    // The header's default is 0, and at 0 the component allows no chip spins.
    FIELD(MaxAttemptsPerRoll).Optional();
    FIELD(MainItems).Optional();
    FIELD(RewardsByActiveDaysEquip).Optional();
    FIELD(RewardsByActiveDaysHero).Optional();
    // Saved drop counts are keyed by list position, so reordering items during a launch can attach
    // a player's counts to different items.
    FIELD(Items);
    FIELD(AttemptItems).Optional();
}

void RouletteWheelConfig::OnPreprocessBuild() {
    EventActiveByTimeConfig::OnPreprocessBuild();
    ThrowFault();
}

void RouletteWheelConfig::CheckContent() const {
    EventActiveByTimeConfig::CheckContent();
    ThrowFault();
}

// A disabled wheel passes even with an empty list, so an unfinished asset can stay in the project
// until it is enabled.
void RouletteWheelConfig::ThrowFault() const {
    if (!Enabled || !MainItems.Rewards.empty()) {
        return;
    }
    Throw(std::string(AssetName()) + ": пустой список MainItems.Rewards — из него игрок выбирает главную награду");
}

}
