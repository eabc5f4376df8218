/*
 * Writes either the player's or the enemy's power into a text on each refresh, with IsEnemy
 * choosing the side. Without a profile the label stays as it was.
 */
#include "meta/events/archer/ArcherPowerLabel.h"

#include "battle/units/unit/HeorStatsStringExtensions.h"
#include "engine/reflect/Describe.h"
#include "meta/events/archer/ArcherComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(ArcherPowerLabel, Component) {
    FIELD(Value);
    FIELD(IsEnemy);
}

void ArcherPowerLabel::Refresh() {
    if (!HasProfile()) {
        return;
    }
    const ArcherComponent& archer = Profile().Archer();
    const int power = IsEnemy ? archer.EnemyPower() : archer.PlayerPower();
    Value->SetText(HeorStatsStringExtensions::ToPowerString(power));
    // The balance colours the enemy's label alone; the player's keeps the colour it already has.
    if (IsEnemy) {
        Value->SetColor(archer.GetPowerColor(archer.GetPowerBalance()));
    }
}

}
