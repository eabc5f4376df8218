/*
 * Carries a battle from the end of one wave to the next wave, the win or the loss. The arena's
 * completion event launches a routine: a loss pauses and ends in `Lose`, while a win passes
 * through clean-up, the boss's death and, for most battle types, a celebration before
 * `MoveOnAfterWave`. Leftover units and drops are destroyed after a random delay, so each delayed
 * call first checks that its object is still in the same use. The remaining methods switch arenas,
 * rebuild the waves and complete waves on demand.
 */
#include "battle/runtime/core/Battle.h"

#include "battle/behaviours/level/ArenaTeleport.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaWave.h"
#include "battle/runtime/arena/ArenaWaveConfig.h"
#include "battle/runtime/arena/Landscape.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/core/IMetaHandler.h"
#include "battle/runtime/hero/BattleCamera.h"
#include "battle/runtime/hero/BattleHeroConfig.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitConfig.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/effects/Drop.h"
#include "battle/units/effects/DropItemConfig.h"
#include "battle/units/unit/IUnitDeath.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/random/IRandom.h"
#include "core/routines/BattleRoutineHelper.h"
#include "core/routines/Wait.h"
#include "presentation/audio/Music.h"

namespace game {

namespace {

/// Seconds between the loss of a wave and the defeat, and between the win of one and its popup.
constexpr float LostWavePause = 1.0f;
constexpr float WonWavePause = 0.2f;

/// The first of those with the highest priority.
Handle<ArenaTeleport> ArrivalTeleport(const Landscape& landscape) {
    Handle<ArenaTeleport> best;
    for (const Handle<ArenaTeleport>& teleport : landscape.GetComponentsInChildren<ArenaTeleport>()) {
        // Strictly greater, so of the priorities 1, 3, 3 the second teleport wins. With no
        // teleports the result is empty, and `TeleportToArena` leaves the hero where he is.
        if (!best || teleport->Priority > best->Priority) {
            best = teleport;
        }
    }
    return best;
}

}

void Battle::SubscribeToArena() {
    // Remembered apart from `Arena`, which `TeleportToArena` replaces: the handlers must be
    // removed from the arena that holds them.
    _subscribedArena = Arena;
    Arena->OnWaveStarted.Add(this, &Battle::HandleWaveStarted);
    Arena->OnWaveCompleted.Add(this, &Battle::HandleWaveCompleted);
}

void Battle::UnsubscribeFromArena() {
    if (_subscribedArena) {
        _subscribedArena->OnWaveStarted.Remove(this, &Battle::HandleWaveStarted);
        _subscribedArena->OnWaveCompleted.Remove(this, &Battle::HandleWaveCompleted);
    }
}

void Battle::HandleWaveStarted() {
    OnWaveStartedEvent();
}

void Battle::HandleWaveCompleted(bool win) {
    BattleRoutineHelper::LaunchRoutine(win ? WinWave() : LoseWave());
}

Routine Battle::LoseWave() {
    if (BattleCamera) {
        BattleCamera->SetToCloseUp();
    }
    co_yield Wait::InFixedUpdate(LostWavePause);
    // Raised only after the pause, whereas `WinWave` raises it at once.
    OnWaveCompletedEvent();
    Lose();
}

Routine Battle::WinWave() {
    OnWaveCompletedEvent();
    // A wave can be won while the hero is dead. All the steps below wait until he is alive again.
    while (Hero->Health->IsDead) {
        co_yield NextFixedStep;
    }
    if (!Arena->HasNextWave() && Config->Hero()->WaveCompletedAction) {
        Config->Hero()->WaveCompletedAction->Apply(*Hero, {Hero});
    }
    // Set before the marks are cancelled, so that no new mark can follow the cancelled ones.
    WaveCompleted = true;
    CancelAllSpawnMarks();
    ++Hero->BattleStats->CompletedWavesCount;

    if (LastBossDeath && Config->Effects.BossMusicFadeTime > 0.0f) {
        Music::Fade(Config->Effects.BossMusicFadeTime);
    }
    // This only schedules the destruction, so the routine goes on while units are still
    // disappearing.
    CleanUpAfterWave();
    // The handle is tested again in each step, so the wait also ends if it becomes empty. Waiting
    // here means that the meta-game is told about a finished death.
    while (LastBossDeath && !LastBossDeath->IsCompleted()) {
        co_yield NextFixedStep;
    }
    if (!Arena->HasNextWave()) {
        Config->Meta->OnWaveCompleted(*this, true, LastBossDeath.Get());
    }
    // These two types skip the pauses and also `AutoCollectDrops`, which only the celebration
    // calls.
    if (!IsAnyOf(Type(), {BattleType::Survival, BattleType::Turrhold})) {
        co_yield CelebrateWave();
    }
    MoveOnAfterWave();
}

// `WinWave` resumes only when this has finished. With a collect time of 1 and a final time of 0.5,
// the battle moves on about 1.7 seconds later, even between waves, where no popup is shown.
Routine Battle::CelebrateWave() {
    co_yield Wait::InFixedUpdate(WonWavePause);
    Handle<SceneObject> popup;
    if (!Arena->HasNextWave() && Config->Effects.WaveCompleteFx) {
        popup = engine::Instantiate(Config->Effects.WaveCompleteFx);
    }
    co_yield Wait::InFixedUpdate(Config->Effects.WaveCompleteCollectTime);
    AutoCollectDrops();
    co_yield Wait::InFixedUpdate(Config->Effects.WaveCompleteFinalTime);
    Destroy(popup);
}

void Battle::MoveOnAfterWave() {
    if (Arena->HasNextWave()) {
        // Cleared first: the new wave may place its first marks at once, and none is placed while this is set.
        WaveCompleted = false;
        Arena->StartNextWave();
        return;
    }
    // Taken off so that a later completion in this arena cannot launch `WinWave` again.
    // `ResetArena` puts it back.
    _subscribedArena->OnWaveCompleted.Remove(this, &Battle::HandleWaveCompleted);
    Hero->ForceCollectInFlightDrops();
    Win();
    // After the win the flag stays set in a Turrhold battle and is cleared in the others.
    WaveCompleted = Type() == BattleType::Turrhold;
}

void Battle::AutoCollectDrops() {
    std::vector<Handle<Drop>> toCollect;
    // The walk is over a copy, because collecting or destroying a drop may change `Drops`.
    for (const Handle<Drop>& drop : std::vector(Drops)) {
        if (!drop) {
            continue;
        }
        // Each drop gets its own draw, on the same scale as the probability: a draw of 0.3 against
        // 0.5 collects it, and 0.5 against 0.5 does not.
        if (Random->NextPercent() < drop->Item->AutoCollectAtWaveEndProbability) {
            toCollect.push_back(drop);
        } else {
            DestroyAfterWave(*drop);
        }
    }
    for (const Handle<Drop>& drop : toCollect) {
        Hero->CollectDrop(*drop, true);
    }
}

void Battle::CleanUpAfterWave() {
    for (const Ref<Unit>& unit : std::vector(Units)) {
        if (!Is<game::Hero>(unit) && !unit->Config->SkipDestroyAtWaveAnd) {
            DestroyAfterWave(*unit);
        }
    }
    for (const Handle<Drop>& drop : std::vector(Drops)) {
        if (drop && drop->Item->DestroyImmediateAfterWaveEnd) {
            DestroyAfterWave(*drop);
        }
    }
}

void Battle::DestroyAfterWave(Unit& unit) {
    // The unit may die or go back to its pool during the delay, so its use is captured rather than
    // a bare pointer.
    const auto destroy = [battle = Handle(this), use = UnitUse(unit)] {
        Unit* doomed = use.Get();
        if (!doomed || doomed->Health->IsDead) {
            return;
        }
        if (const Handle<SceneObject> fx = Config->Effects.WaveCompleteUnitDestoryFx) {
            Instantiate(fx, doomed->Transform->Position);
        }
        battle->DestroyUnit(*doomed);
    };
    BattleRoutineHelper::InvokeWithDelay(destroy, Config->Effects.WaveCompleteUnitDestroyTime.GetRandom());
}

void Battle::DestroyAfterWave(Drop& drop) {
    const auto destroy = [battle = Handle(this), doomed = Handle(drop), useCount = drop.UseCount] {
        // A drop scheduled at use count 3 and found at 4 is serving another use and must be left
        // alone.
        if (!doomed || doomed->UseCount != useCount) {
            return;
        }
        if (Config->Effects.WaveCompleteDropDestroyFxCount > 0 && doomed->WaveCompleteFx) {
            Instantiate(doomed->WaveCompleteFx, doomed->GetTransform().Position2D());
        }
        battle->DestroyDrop(*doomed);
    };
    BattleRoutineHelper::InvokeWithDelay(destroy, Config->Effects.WaveCompleteDropDestroyDelay.GetRandom());
}

bool Battle::TeleportToArena(int index) {
    Ref<game::Arena> target = CollectionExtensions::GetSafe(Arenas, index);
    // -1 asks for a random arena other than the current one. It is picked from a copy, so `Arenas`
    // itself keeps its entries.
    if (index == -1) {
        std::vector<Ref<game::Arena>> others = Arenas;
        std::erase(others, Arena);
        target = CollectionExtensions::GetRandom(others);
    }
    if (!target) {
        return false;
    }
    Arena->SetEnable(false);
    // Replaced before the new arena is enabled, so that whatever the enabling sets off already
    // finds it here.
    Arena = target;
    Arena->SetEnable(true);
    Arena->Landscape->SpawnUnitsAndDrops();
    if (const Handle<ArenaTeleport> teleport = ArrivalTeleport(*Arena->Landscape)) {
        teleport->CompleteTeleport();
        Hero->Transform->Teleport(teleport->GetTransform().Position2D());
    }
    return true;
}

void Battle::ResetArena() {
    // Removed first, so that the handlers are not added a second time and do not react while the
    // waves are rebuilt.
    UnsubscribeFromArena();
    Arena->InitWaves();
    Arena->InitEnemiesDrop();
    SubscribeToArena();
}

void Battle::CheatComplete() {
    if (!Arena || !Arena->CurrentWave) {
        return;
    }
    if (Arena->CurrentWave->Config->CheatAutoCollectDrop) {
        for (const Handle<Drop>& drop : Arena->Landscape->GetComponentsInChildren<Drop>()) {
            Hero->AddDrop(drop->Item);
        }
    }
    // Turrhold is taken through all its waves: from the first of three, the loop completes two and
    // the last line completes the third. Other types complete just the current wave.
    while (Type() == BattleType::Turrhold && Arena->HasNextWave()) {
        const Ref<ArenaWave> wave = Arena->CurrentWave;
        wave->Complete();
        // Completing it mostly starts the next one by itself.
        if (Arena->CurrentWave == wave) {
            Arena->StartNextWave();
        }
    }
    Arena->CurrentWave->Complete();
}

}
