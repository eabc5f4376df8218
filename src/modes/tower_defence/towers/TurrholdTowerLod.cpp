/*
 * Switches towers between the batched and the normal look by their distance to the hero. Init
 * comes first, then Register for each tower; Begin batches them all and lets Update work, and End
 * brings them back and forgets them. Each switch changes the view's parent, the material and the
 * entry's flag together.
 */
#include "modes/tower_defence/towers/TurrholdTowerLod.h"

#include "battle/units/UnitRigidbody.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/Unit.h"
#include "engine/scene/Transform.h"
#include "modes/tower_defence/towers/TurrholdTowerMaterialSwitch.h"

namespace game {

void TurrholdTowerLod::Init(Handle<engine::Transform> root, float radius, float delta) {
    SrpFastRoot = root;
    Radius = radius;
    Delta = delta;
    Active = false;
    // Entries are dropped without being switched back, so towers still batched need End first.
    Entries.clear();
}

void TurrholdTowerLod::Register(Unit& unit, Handle<TurrholdTowerMaterialSwitch> materialSwitch) {
    if (!materialSwitch) {
        return;
    }
    Entries.push_back({unit, materialSwitch, false});
}

// Batches every tower whatever its distance; the next Update returns those near the hero to
// normal.
void TurrholdTowerLod::Begin() {
    for (Entry& entry : Entries) {
        ToFast(entry);
    }
    Active = true;
}

void TurrholdTowerLod::End() {
    Active = false;
    for (Entry& entry : Entries) {
        if (entry.IsFastMode) {
            ToNormal(entry);
        }
    }
    Entries.clear();
}

void TurrholdTowerLod::Update(Vector2 heroPosition) {
    if (!Active) {
        return;
    }
    // Squared limits spare a square root. With Radius 5 and Delta 1 they are 16 and 36: a tower at
    // distance 4.5 gives 20.25 and keeps the look it has. Delta must not exceed Radius, since
    // squaring drops the sign.
    const float nearLimit = (Radius - Delta) * (Radius - Delta);
    const float farLimit = (Radius + Delta) * (Radius + Delta);
    for (Entry& entry : Entries) {
        if (!entry.Unit) {
            continue;
        }
        const Vector2 offset = entry.Unit->Transform->Position - heroPosition;
        const float squared = offset.X * offset.X + offset.Y * offset.Y;
        if (entry.IsFastMode && squared < nearLimit) {
            ToNormal(entry);
        } else if (!entry.IsFastMode && squared > farLimit) {
            ToFast(entry);
        }
    }
}

namespace {

/// Moves the unit's view under another parent, keeping its place in the world.
void Reparent(Unit* unit, Handle<engine::Transform> parent) {
    if (!unit || !unit->Transform || !unit->Transform->View || !parent) {
        return;
    }
    unit->Transform->View->GetTransform().SetParent(parent);
}

}

// Without a root the view stays where it is, but the material still switches and the tower counts
// as batched.
void TurrholdTowerLod::ToFast(Entry& entry) {
    Reparent(entry.Unit.Get(), SrpFastRoot);
    if (entry.MaterialSwitch) {
        entry.MaterialSwitch->ToSRPFast();
    }
    entry.IsFastMode = true;
}

/// Here a unit's view lives under its body, so the normal look takes it home there rather than under the battle's
/// root: a pooled tower body that is used again elsewhere then brings its view along.
void TurrholdTowerLod::ToNormal(Entry& entry) {
    Unit* unit = entry.Unit.Get();
    const bool hasBody = unit && unit->Transform && unit->Transform->Body;
    // Without a body the empty handle makes Reparent do nothing, and the view keeps its parent.
    Reparent(unit, hasBody ? &unit->Transform->Body->GetTransform() : Handle<engine::Transform>());
    if (entry.MaterialSwitch) {
        entry.MaterialSwitch->ToUISupport();
    }
    entry.IsFastMode = false;
}

}
