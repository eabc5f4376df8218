/*
 * Keeps as many living enemies marked as the battle pass allows. Init and Tick ask the pass to
 * refresh its allowance, and Distribute fills the gap between that allowance and the Marked set
 * with random candidates. Event handlers added to each marked unit take it out of the set again,
 * and a death also uses up one mark of the pass. The world is notified after a batch of marks and
 * after each marked death.
 */
#include "modes/virus_lab/objects/enemies/VirusLabGeneMarks.h"

#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/Unit.h"
#include "core/random/SystemRandom.h"
#include "modes/virus_lab/battlepass/VirusLabPartBattlePass.h"
#include "modes/virus_lab/navigation/VirusLabRooms.h"
#include "modes/virus_lab/objects/enemies/VirusLabSpawnPoint.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {

VirusLabGeneMarks::VirusLabGeneMarks() : _random(New<SystemRandom>()) {}

void VirusLabGeneMarks::Init() {
    if (VirusLabPartBattlePass* pass = BattlePass()) {
        pass->RefreshMarkedEnemies();
    }
    Distribute();
}

// New marks are handed out only when the pass reports a change, so a mark lost in between is not
// replaced until then.
void VirusLabGeneMarks::Tick() {
    VirusLabPartBattlePass* pass = BattlePass();
    if (pass && pass->RefreshMarkedEnemies()) {
        Distribute();
    }
}

void VirusLabGeneMarks::Clear() {
    Marked.clear();
    Candidates.clear();
}

bool VirusLabGeneMarks::IsMarked(const Unit& unit) const {
    return Marked.contains(Handle<Unit>(const_cast<Unit*>(&unit)));
}

VirusLabPartBattlePass* VirusLabGeneMarks::BattlePass() const {
    if (!VirusLabBattle::Active) {
        return nullptr;
    }
    return &VirusLabBattle::VirusLab().BattlePass();
}

void VirusLabGeneMarks::Distribute() {
    VirusLabPartBattlePass* pass = BattlePass();
    if (!pass) {
        return;
    }
    // Handles of units that no longer exist would count as marks in use and make the gap too
    // small.
    std::erase_if(Marked, [](const Handle<Unit>& unit) { return !unit; });
    // With an allowance of 5 and 3 living marks, 2 are missing. A negative gap removes nothing;
    // surplus marks stay.
    int need = pass->MarkedEnemies() - static_cast<int>(Marked.size());
    if (need < 1) {
        return;
    }
    CollectCandidates();
    if (Candidates.empty()) {
        return;
    }
    // Draws without putting back: the chosen unit leaves the list, so it cannot be marked twice.
    // With fewer candidates than needed, all of them are marked and the rest stays open.
    while (!Candidates.empty() && need > 0) {
        const int index = _random->NextInt(static_cast<int>(Candidates.size()));
        const Handle<Unit> unit = Candidates[static_cast<size_t>(index)];
        Candidates.erase(Candidates.begin() + index);
        Mark(*unit);
        --need;
    }
    VirusLabBattle::Active->NotifyGeneMarksChanged();
}

// Gathers the enemies that may get a mark. One-time groups, groups with a spawn condition and
// rooms that are not available are passed over, as are dead units, units already marked and
// carriers of a chest key.
void VirusLabGeneMarks::CollectCandidates() {
    Candidates.clear();
    const Ref<VirusLabBattle>& world = VirusLabBattle::Active;
    for (const Handle<VirusLabSpawnPoint>& point : world->SpawnPoints()) {
        if (!point || point->SpawnOnce || point->HasSpawnCondition) {
            continue;
        }
        if (!world->Rooms || !world->Rooms->IsAvailable(point->Position())) {
            continue;
        }
        for (const Handle<Unit>& unit : point->AliveUnits()) {
            const bool dead = !unit || !unit->Health || unit->Health->IsDead;
            if (dead || IsMarked(*unit) || point->HasChestKey(*unit)) {
                continue;
            }
            Candidates.push_back(unit);
        }
    }
}

void VirusLabGeneMarks::Mark(Unit& unit) {
    const Handle<Unit> handle(&unit);
    Marked.insert(handle);
    const Handle<VirusLabGeneMarks> self(this);
    // The use count tells one life of the unit object from the next, so a handler left from an
    // earlier use does not report the death of a later one.
    const int use = unit.UseCount;
    unit.Health->OnDeath.Add([self, handle, use] {
        if (self && handle && handle->UseCount == use) {
            self->OnMarkedDeath(*handle);
        }
    });
    unit.OnDestroy.Add([self, handle] {
        if (self && handle) {
            self->OnMarkedDestroyed(*handle);
        }
    });
}

// The erase doubles as a test: a unit that is no longer in the set uses up nothing, so one mark is
// consumed at most once.
void VirusLabGeneMarks::OnMarkedDeath(Unit& unit) {
    if (Marked.erase(Handle<Unit>(&unit)) == 0) {
        return;
    }
    if (VirusLabPartBattlePass* pass = BattlePass()) {
        pass->ConsumeMarkedEnemy();
    }
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->NotifyGeneMarksChanged();
    }
}

// A unit removed without dying gives up its mark, but the pass's allowance is not touched, so the
// mark can go to another enemy later.
void VirusLabGeneMarks::OnMarkedDestroyed(Unit& unit) {
    Marked.erase(Handle<Unit>(&unit));
}

}
