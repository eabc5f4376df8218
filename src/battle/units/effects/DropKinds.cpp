/*
 * Finishes the setup of special drops from their item and the battle's hero. CompleteInit may read
 * Item, which must be set by then. The health drop also follows its hero's health and switches
 * between two triggers, so it has to let go of the hero when it is pooled or destroyed.
 */
#include "battle/units/effects/DropKinds.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/UltimatesConfig.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/effects/DropItemConfig.h"
#include "core/components/physics/Trigger2DDelegates.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

DESCRIBE(DropChest, Drop) {}

DESCRIBE(DropWithIcon, Drop) {
    FIELD(Icon).Optional();
}

DESCRIBE(DropUltimate, DropWithIcon) {
    FIELD(Back);
}

DESCRIBE(DropHealth, Drop) {
    FIELD(Trigger);
    FIELD(PlayerTrigger);
}

void DropChest::CompleteInit() {
    BattleStats& stats = *Battle::Active->Hero->BattleStats;
    stats.SetBoxSpawnedInWave(stats.BoxSpawnedInWave() + 1);
}

void DropWithIcon::CompleteInit() {
    if (Icon) {
        Icon->Sprite = Item->Icon;
    }
}

void DropUltimate::CompleteInit() {
    DropWithIcon::CompleteInit();
    // Another kind of item, or one without an Ultimate, leaves the back as it was.
    if (const auto item = Cast<UltimateDropItemConfig>(Item); item && item->Ultimate) {
        const int rarity = static_cast<int>(item->Ultimate->Rarity);
        Back->Sprite = CollectionExtensions::GetSafe(Battle::Config->Ultimates->RarityBacks, rarity);
    }
}

void DropHealth::ReturnToPool() {
    // Needed on each return, because the next CompleteInit subscribes again and the old
    // subscriptions would otherwise remain beside the new ones.
    ForgetHero();
    Drop::ReturnToPool();
}

void DropHealth::CompleteInit() {
    if (!Battle::Active || !Battle::Active->Hero) {
        return;
    }
    Hero = Battle::Active->Hero;
    Hero->Health->OnHealthChanged.Add(this, &DropHealth::RefreshTrigger);
    RefreshTrigger();
    PlayerTrigger->OnEnter.Add(this, &DropHealth::OnEnterPlayerTrigger);
}

void DropHealth::WhenDestroyed() {
    ForgetHero();
}

void DropHealth::RefreshTrigger() {
    // The two triggers are switched in opposition: at 0.8 the collector can pull the drop in, at 1
    // the hero has to touch it.
    const bool isHurt = Hero->Health->NormalizedHealth() < 1.0f;
    Trigger->SetEnabled(isHurt);
    PlayerTrigger->SetActive(!isHurt);
}

void DropHealth::OnEnterPlayerTrigger(Collider& other) {
    if (Hero && other.Layer() == Battle::Config->Layers.Hero && Hero == UnitRigidbody::UnitOf(other)) {
        Hero->CollectDrop(*this, false);
    }
}

// May run twice, on pooling and then on destruction. Clearing Hero makes the second run skip the
// health event.
void DropHealth::ForgetHero() {
    if (PlayerTrigger) {
        PlayerTrigger->OnEnter.RemoveAll(this);
    }
    if (Hero) {
        Hero->Health->OnHealthChanged.RemoveAll(this);
    }
    Hero = {};
}

}
