/*
 * Makes an enemy flee for as long as it counts as recently damaged. While inside the idle radius
 * it runs directly away from the hero; once outside, it heads for a random point around its centre
 * and, on arrival, chooses anew.
 */
#include "modes/virus_lab/objects/enemies/VirusLabPassiveEnemyBrain.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitTransform.h"
#include "modes/virus_lab/objects/enemies/VirusLabSpawnPoint.h"

namespace game {

namespace {

constexpr float HideReachDistance = 0.4f;

}

bool VirusLabPassiveEnemyBrain::ShouldBeActive() {
    return RecentlyDamaged();
}

void VirusLabPassiveEnemyBrain::OnActivated() {
    Hiding = false;
}

void VirusLabPassiveEnemyBrain::UpdateActive() {
    const bool outside = Vector2::Distance(UnitPosition(), Center) >= Config->IdleRadius;
    // The point is picked once per trip. Picking it on each update would make the enemy waver
    // between goals.
    if (!Hiding && outside) {
        HidePoint = RandomPointAroundCenter();
        Hiding = true;
    }
    if (!Hiding) {
        const Ref<Battle>& battle = Battle::Active;
        // Without a hero the enemy flees from its centre instead.
        const Vector2 hero = battle && battle->Hero ? battle->Hero->Transform->Position : Center;
        const Vector2 away = (UnitPosition() - hero).Normalized();
        MoveInDirection(away, Config->ActiveSpeed);
        return;
    }
    MoveTowards(HidePoint, Config->ActiveSpeed);
    if (Vector2::Distance(UnitPosition(), HidePoint) <= HideReachDistance) {
        Hiding = false;
    }
}

}
