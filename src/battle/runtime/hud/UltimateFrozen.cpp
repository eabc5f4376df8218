/*
 * Runs a block of ice that holds an ultimate. Set may choose the ultimate beforehand; otherwise
 * the block draws one when it starts, and then it listens to its unit's damage to change the ice
 * sprite. Init subscribes to the unit's destruction, where the block itself serves as the drop
 * rule and GetDrop turns the ultimate into a pickup.
 */
#include "battle/runtime/hud/UltimateFrozen.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/BattleUltimate.h"
#include "battle/runtime/hud/UltimateDrops.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/effects/Drop.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/math/Math.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {

BattleUltimate& PlayerUltimate() {
    return *Battle::Active->Hero->Ultimate;
}

}

DESCRIBE(UltimateFrozen::Init, IUnitAction) {
    FIELD(Collected);
}

DESCRIBE(UltimateFrozen::Set, IUnitAction) {
    FIELD(Ultimate);
}

DESCRIBE(UltimateFrozen, Component, IUnitDrop) {
    FIELD(States);
    FIELD(IceBlock);
    FIELD(Back);
    FIELD(Icon);
    FIELD(Fx).Optional();
    FIELD(Ultimate).Optional();
}

void UltimateFrozen::Init::Apply(Unit& unit, const UnitActionContext&) {
    const Handle<UltimateFrozen> block = Of(unit);
    block->_collected = Collected;
    unit.OnDestroy.Add(block, [block, broken = Handle(unit)] {
        // A unit destroyed without an active battle, or in one marked dirty, leaves no drop.
        if (Battle::Active && !Battle::Dirty) {
            Drop::Create(block, broken->Transform->Position);
        }
    });
}

void UltimateFrozen::Set::Apply(Unit& unit, const UnitActionContext&) {
    // Has to run before WhenStarted, which draws an ultimate of its own if this is still empty.
    // Ultimate must be set, as the next line dereferences it.
    Of(unit).Ultimate = Ultimate;
    PlayerUltimate().ExcludeCollected(*Ultimate);
}

std::vector<Ref<DropItemConfig>> UltimateFrozen::GetDrop() {
    if (!Ultimate) {
        return {};
    }
    return {CreateUltimatePickup(*Ultimate, _collected)};
}

UltimateFrozen& UltimateFrozen::Of(Unit& unit) {
    const Handle<UltimateFrozen> block = unit.Transform->View->GetComponent<UltimateFrozen>();
    if (!block) {
        Throw("The unit's view has no UltimateFrozen");
    }
    return *block;
}

void UltimateFrozen::WhenEnabled() {
    // Only WhenStarted sets _unit, so a unit here means that the block is being enabled again
    // after its start.
    if (_unit) {
        Log::Error("Not Support load from pool");
    }
}

void UltimateFrozen::WhenStarted() {
    const Handle<UnitRigidbody> body = GetComponentInParent<UnitRigidbody>();
    // Without a unit body above it or an active battle, the block draws no ultimate and hears no
    // damage.
    if (!body || !Battle::Active) {
        return;
    }
    // If the draw finds nothing, the block goes on without an ultimate: the icon and back are
    // cleared and GetDrop returns nothing.
    if (!Ultimate) {
        Ultimate = PlayerUltimate().GetRandomCollectedBonus(true);
        if (Ultimate) {
            PlayerUltimate().ExcludeCollected(*Ultimate);
        }
    }
    ShowUltimate();
    _unit = body->Unit;
    _unit->Health->OnDamageReceived.Add(this, &UltimateFrozen::HandleDamageReceived);
}

void UltimateFrozen::ShowUltimate() {
    if (!Ultimate) {
        Icon->Sprite = nullptr;
        Back->Sprite = nullptr;
        return;
    }
    Icon->Sprite = Ultimate->Icon;
    const int rarity = static_cast<int>(Ultimate->Rarity);
    Back->Sprite = CollectionExtensions::GetSafe(PlayerUltimate().Config->RarityBacks, rarity);
}

void UltimateFrozen::HandleDamageReceived() {
    // Maps lost health to an index into States. With 4 states, full health gives 0 and half health
    // gives 2. At zero health the result is 4, one past the end, which is why the sprite is
    // fetched through GetSafe.
    const int step = Math::ToInt((1.0f - _unit->Health->NormalizedHealth()) * static_cast<float>(States.size()));
    if (step == _state) {
        return;
    }
    _state = step;
    IceBlock->Sprite = CollectionExtensions::GetSafe(States, step);
    if (Fx) {
        Battle::Instantiate(Fx, GetTransform().Position2D());
    }
}

}
