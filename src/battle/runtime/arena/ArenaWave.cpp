/*
 * Plays one wave from an optional opening object or countdown to its win or loss. Init builds the
 * spawn processes and must come before Start, which runs what the list then holds. Start waits for
 * the shown object to vanish, then sets up goals or a timer and begins spawning; Update advances
 * counts and processes until End stops them and raises OnCompleted. Delayed callbacks hold a
 * handle to the wave, so they do nothing once it is gone.
 */
#include "battle/runtime/arena/ArenaWave.h"

#include "battle/behaviours/executors/ExecutorContext.h"
#include "battle/behaviours/executors/IModifySceneObject.h"
#include "battle/behaviours/level/LevelGoals.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/arena/ArenaWaveConfig.h"
#include "battle/runtime/arena/Landscape.h"
#include "battle/runtime/arena/SpawnProcess.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleExtensions.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/core/ProfMarkers.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/BattleStartTimerCountdownUI.h"
#include "battle/runtime/hud/BattleTimerCountdownUI.h"
#include "battle/runtime/spawning/UnitSpawnPoint.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/UnitNoMove.h"
#include "battle/units/weapons/Weapon.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "core/routines/BattleRoutineHelper.h"

namespace game {

namespace {

/// With at most this many enemies on the field, the next spawn is pushed forward.
constexpr int PushSpawnEnemiesCount = 4;
/// Seconds after which that happens even though no process has completed.
constexpr float PushSpawnStartTime = 10.0f;

void StopAndDisarm(Hero& hero) {
    New<UnitNoMove>()->Create(hero);
    hero.Transform->SetVelocity(Vector2::Zero);
    // Held by value, so that removing weapons from the hero cannot change the list being walked.
    const std::vector<Ref<Weapon>> weapons = hero.GetWeapons();
    for (const Ref<Weapon>& weapon : weapons) {
        hero.RemoveWeapon(*weapon->Config);
    }
}

}

ArenaWave::ArenaWave(game::Arena& arena, Ref<ArenaWaveConfig> config, int index)
    : Arena(arena), Config(std::move(config)), Index(index) {}

void ArenaWave::Init(const std::vector<SpawnProcessScaleData>& amountScales,
                     const std::vector<Ref<SpawnProcessConfig>>& additionalSpawnProcesses) {
    std::vector<Ref<SpawnProcessConfig>> configs = Config->SpawnProcesses;
    configs.insert(configs.end(), additionalSpawnProcesses.begin(), additionalSpawnProcesses.end());
    const auto onCompleted = [wave = Handle(this)](SpawnProcess& process) {
        if (wave) {
            wave->CompleteSpawnProcess(process);
        }
    };

    // Starting from zero keeps spawn points registered before this call from being counted twice,
    // as the loop below adds them again. A point with 3 units remaining and 2 active adds 5.
    TotalEnemiesCount = 0;
    int id = 0;
    for (const Ref<SpawnProcessConfig>& config : configs) {
        SpawnProcesses.push_back(New<SpawnProcess>(id++, config, onCompleted, *this, amountScales));
        CountTotals(*SpawnProcesses.back());
    }
    for (const Handle<UnitSpawnPoint>& point : SpawnPoints) {
        if (point) {
            TotalEnemiesCount += point->RemainUnits + point->ActiveUnits;
        }
    }
    UpdateCounts();
}

void ArenaWave::Start() {
    BattleTimerCountdownUI::Hide();
    BattleExtensions::HeroStatistics().CompleteGoal = {};
    // An object set in the config takes precedence over the countdown. An empty handle means there
    // is nothing to wait for, so the wave starts at once.
    if (const Handle<SceneObject> shown = Config->ShowBeforeWave ? ShowObjectBeforeWave() : ShowStartCountdown()) {
        BattleRoutineHelper::LaunchRoutine(StartWhenGone(this, shown));
    } else {
        DoStart();
    }
}

// Skips the goals, the opening object and the countdown: the timer completes the wave after
// WaveDuration, even if the config lists goals.
void ArenaWave::StartForExtraArena() {
    StartTimer();
    StartSpawning();
}

void ArenaWave::Update(float deltaTime) {
    if (!IsStarted || IsCompleted) {
        return;
    }
    const auto scope = Prof::Start(ProfMarkersSpawn::WaveUpdate);
    TimeSinceStart += deltaTime;
    BattleExtensions::HeroStatistics().WaveDurationTime = TimeSinceStart;
    // PushSpawn decides by the number of active enemies, so the counts have to be fresh before it
    // runs.
    UpdateCounts();
    PushSpawn();
    // By index: what a spawn sets off may end the wave, which empties the list.
    for (size_t index = 0; index < SpawnProcesses.size(); ++index) {
        SpawnProcesses[index]->Update(deltaTime);
    }
}

// Recounts from nothing instead of tracking changes, so a spawn point that is gone simply drops
// out. With 3 active and 7 still to spawn, RemainedEnemies is 10.
void ArenaWave::UpdateCounts() {
    ActiveEnemiesCount = 0;
    RemainedEnemiesToSpawn = 0;
    for (const Ref<SpawnProcess>& process : SpawnProcesses) {
        if (!process->IgnoreUnitInCounting()) {
            ActiveEnemiesCount += process->ActiveUnitsCount();
            RemainedEnemiesToSpawn += process->RemainedUnitsToSpawn();
        }
    }
    for (const Handle<UnitSpawnPoint>& point : SpawnPoints) {
        if (point) {
            ActiveEnemiesCount += point->ActiveUnits;
            RemainedEnemiesToSpawn += point->RemainUnits;
        }
    }
    RemainedEnemies = RemainedEnemiesToSpawn + ActiveEnemiesCount;
}

void ArenaWave::RegisterUnits(UnitSpawnPoint& point) {
    TotalEnemiesCount += point.RemainUnits + point.ActiveUnits;
    SpawnPoints.push_back(point);
}

void ArenaWave::Complete() {
    // If the timer fires after the wave has failed, this keeps OnCompleted from being raised a
    // second time.
    if (!IsCompleted) {
        End(true);
    }
}

void ArenaWave::Fail() {
    StopAndDisarm(*Battle::Active->Hero);
    End(false);
}

void ArenaWave::StopSpawn() {
    if (Arena->Landscape) {
        Arena->Landscape->StopAllRoutines();
    }
    SpawnProcesses.clear();
}

int ArenaWave::ActiveSpawnProcessesCount() const {
    const auto isActive = [](const Ref<SpawnProcess>& process) { return process->IsActive; };
    return static_cast<int>(std::count_if(SpawnProcesses.begin(), SpawnProcesses.end(), isActive));
}

// Processes that need no kill are passed over. A spawn point holds this back while it has units
// left to spawn, not while its spawned units live. With both lists empty the answer is true.
bool ArenaWave::AllSpawnsNeedKillCompleted() const {
    const auto isPending = [](const Ref<SpawnProcess>& process) {
        return process->IsNeedKillToComplete && !process->IsCompleted;
    };
    const auto hasUnitsLeft = [](const Handle<UnitSpawnPoint>& point) { return point && point->RemainUnits > 0; };
    return std::none_of(SpawnProcesses.begin(), SpawnProcesses.end(), isPending) &&
           std::none_of(SpawnPoints.begin(), SpawnPoints.end(), hasUnitsLeft);
}

Routine ArenaWave::StartWhenGone(Handle<ArenaWave> wave, Handle<SceneObject> object) {
    // A holder inside the shown object can shorten the wait: the wave starts once the holder's own
    // object is gone, even if the rest is still there.
    if (const auto holder = object->GetComponentInChildren<BattleWaitStartHolder>()) {
        object = holder->GetSceneObject();
    }
    while (object) {
        co_yield NextFixedStep;
    }
    // The wave may have ended during the wait, and then it must not start.
    if (wave && !wave->IsCompleted) {
        wave->DoStart();
    }
}

Handle<SceneObject> ArenaWave::ShowObjectBeforeWave() const {
    const Handle<SceneObject> shown = Battle::Instantiate(Config->ShowBeforeWave);
    if (Config->ShowBeforeWaveModifier) {
        Config->ShowBeforeWaveModifier->Modify(*New<ExecutorContext>(), *shown);
    }
    return shown;
}

Handle<SceneObject> ArenaWave::ShowStartCountdown() const {
    const BattleConfig::UIs& ui = Battle::Config->UI;
    const BattleType type = Arena->Config->BattleType;
    if (Index != 0 || !ui.BattleStartTimerUI || !IsAnyOf(type, {BattleType::ClanWar, BattleType::Pvp})) {
        return {};
    }
    const float seconds = type == BattleType::ClanWar ? ui.ClanWarStartCountdownSeconds : ui.PvpStartCountdownSeconds;
    // A negative number of seconds switches the countdown off; 0 still creates the UI and waits
    // for it to go.
    if (seconds < 0.0f) {
        return {};
    }
    const Handle<BattleStartTimerCountdownUI> countdown = Battle::Instantiate(ui.BattleStartTimerUI);
    countdown->Setup(seconds);
    return countdown->GetSceneObject();
}

// A wave with goals gets no timer here. Spawning comes last because it raises OnStarted, and by
// then the goals or the timer are set and the hero is unlocked.
void ArenaWave::DoStart() {
    if (Config->NoGoals()) {
        BattleTimerCountdownUI::SetCountdownTimer(Config->WaveDuration, "");
        StartTimer();
    } else {
        StartGoals();
    }
    BattleExtensions::HeroStatistics().WaveDurationTime = 0.0f;
    Battle::Active->UnlockHeroOnWaveStarted();
    StartSpawning();
}

void ArenaWave::StartGoals() {
    LevelGoals::Init(Config->Goals, [wave = Handle(this)](bool win, const Ref<Goal>& goal) {
        if (!wave) {
            return;
        }
        // Recorded before the wave ends, so listeners to OnCompleted can already read which goal
        // decided it. Start clears it again.
        BattleExtensions::HeroStatistics().CompleteGoal = goal;
        if (win) {
            wave->Complete();
        } else {
            wave->Fail();
        }
    });
}

void ArenaWave::StartTimer() {
    const auto complete = [wave = Handle(this)] {
        if (wave) {
            wave->Complete();
        }
    };
    BattleRoutineHelper::InvokeWithDelay(complete, Config->WaveDuration, Arena->Landscape);
}

void ArenaWave::StartSpawning() {
    TimeSinceStart = 0.0f;
    IsStarted = true;
    for (const Ref<SpawnProcess>& process : SpawnProcesses) {
        process->Start();
    }
    UpdateCounts();
    OnStarted();
}

void ArenaWave::CountTotals(const SpawnProcess& process) {
    if (process.IgnoreUnitInCounting()) {
        return;
    }
    TotalEnemiesCount += process.TotalUnitsCount();
    TotalEnemiesForDropCount += process.TotalUnitsForDropCount;
    // The reference picks the counter by class: an elite process with 3 units for drops raises
    // TotalElitesForDropCount by 3, as it does the common total, and leaves the regular count
    // alone.
    int& ofItsClass = process.IsElite() ? TotalElitesForDropCount : TotalRegularEnemiesForDropCount;
    ofItsClass += process.TotalUnitsForDropCount;
}

// Makes at most one spawn step per call, and Update recounts before the next one. Four active
// enemies allow a push, five do not.
void ArenaWave::PushSpawn() {
    if (Config->DisablePushSpawn || ActiveEnemiesCount > PushSpawnEnemiesCount) {
        return;
    }
    bool mayPush = TimeSinceStart > PushSpawnStartTime;
    SpawnProcess* soonest = nullptr;
    for (const Ref<SpawnProcess>& process : SpawnProcesses) {
        mayPush = mayPush || process->IsCompleted;
        const bool isCandidate = process->IsActive && !process->IgnoreUnitInCounting();
        // Of candidates at 6 and 2.5 seconds the second is chosen; on a tie the earlier one in the
        // list stays.
        if (isCandidate && (!soonest || process->RemainSpawnTime < soonest->RemainSpawnTime)) {
            soonest = process.Get();
        }
    }
    if (mayPush && soonest) {
        soonest->DoSpawnStep();
    }
}

void ArenaWave::End(bool win) {
    StopSpawn();
    // Set before the event, so a listener that calls Complete has no effect and raises no second
    // event.
    IsCompleted = true;
    OnCompleted(win);
}

}
