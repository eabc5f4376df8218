/*
 * Runs the waves of one arena and shares out the rewards its regular enemies carry. Start fills
 * the object pools, then queues the waves, then draws the drop, whose range depends on totals
 * summed while queuing. Waves leave the queue one at a time through StartNextWave. The end of a
 * wave is only passed on through OnWaveCompleted, so starting the next one is up to the caller.
 * The drop lives in two lists of equal length, indices and rewards, which are used up together
 * from the front as CurrentRegularEnemyIndex counts the enemies.
 */
#include "battle/runtime/arena/Arena.h"

#include "battle/behaviours/executors/PooledObjects.h"
#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/arena/ArenaWave.h"
#include "battle/runtime/arena/ArenaWaveConfig.h"
#include "battle/runtime/arena/Landscape.h"
#include "battle/runtime/arena/SpawnProcessConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/spawning/ArenaSpawnArea.h"
#include "battle/runtime/spawning/EnemiesSpawner.h"
#include "battle/runtime/spawning/SpawnConfig.h"
#include "battle/units/UnitConfig.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/pools/SceneObjectPool.h"
#include "engine/math/Math.h"
#include "engine/object/Log.h"

#include <cmath>

namespace game {

namespace {

/// The arena's own scale, then those of its features.
std::vector<SpawnProcessScaleData> ScalingChain(const ArenaConfig& config) {
    const ArenaConfig::ScaleConfig& scale = config.Scale;
    std::vector<SpawnProcessScaleData> chain = {{scale.Amount, scale.SpawnIntervalScale, scale.KeepProcessDuration}};
    chain.insert(chain.end(), config.Features->AmountScales.begin(), config.Features->AmountScales.end());
    return chain;
}

}

Arena::Arena(Ref<ArenaConfig> config, Ref<SpawnConfig> spawn, Handle<game::Landscape> landscape, bool extra)
    : Config(std::move(config)), Landscape(landscape), Spawn(std::move(spawn)), Extra(extra) {
    if (Spawn) {
        EnemiesSpawner = New<game::EnemiesSpawner>(Spawn->EnemiesSpawnConfig, Landscape);
    }
    // An extra arena stays hidden until SetEnable(true) shows it.
    if (Landscape) {
        Landscape->SetActive(!Extra);
    }
}

void Arena::Start() {
    const std::vector<Ref<ArenaWaveConfig>> waves = Spawn->GetAllWaves();
    PrepareUnits(waves);
    PrepareMarks(waves);
    PrepareEffects();
    InitWaves();
    // Has to follow InitWaves. With the regular total still at zero the range would shrink to
    // index 0, and the first enemy would carry every reward.
    InitEnemiesDrop();
}

void Arena::PrepareUnits(const std::vector<Ref<ArenaWaveConfig>>& waves) const {
    // One map goes through all the waves, so a unit type that occurs in several of them is
    // prepared by a single call.
    OrderedMap<Ref<UnitConfig>, int> mostAlive;
    for (const Ref<ArenaWaveConfig>& wave : waves) {
        wave->SumMostAlive(mostAlive);
    }
    for (const auto& [config, count] : mostAlive) {
        config->PrepareUnits(count);
    }
}

/// The marks of the processes whose units are made ahead.
void Arena::PrepareMarks(const std::vector<Ref<ArenaWaveConfig>>& waves) const {
    if (!EnemiesSpawner) {
        return;
    }
    OrderedMap<Handle<Transform>, int> marks;
    for (const Ref<ArenaWaveConfig>& wave : waves) {
        for (const Ref<SpawnProcessConfig>& process : wave->SpawnProcesses) {
            if (process->MostAlive > 0) {
                EnemiesSpawner->SumMarks(*process, marks);
            }
        }
    }
    for (const auto& [mark, count] : marks) {
        Battle::Active->Pool->Prepare(Cast<SceneItem>(mark), count);
    }
}

void Arena::PrepareEffects() const {
    for (const SpawnConfig::PreparedEffect& effect : Spawn->PreparedEffects) {
        Battle::Active->Pool->Prepare(Cast<SceneItem>(PooledObjects::KeyOf(*effect.Effect)), effect.Count);
    }
}

void Arena::InitWaves() {
    // Clearing everything first lets a second call rebuild the queue instead of adding to it and
    // doubling the totals.
    _nextWaves.clear();
    CurrentWave = {};
    CurrentWaveIndex = -1;
    TotalEnemiesForDropCount = 0;
    TotalRegularEnemiesForDropCount = 0;
    TotalElitesForDropCount = 0;
    CurrentRegularEnemyIndex = 0;

    const std::vector<Ref<ArenaWaveConfig>> waves = Spawn->GetAllWaves();
    const std::vector<SpawnProcessScaleData> chain = ScalingChain(*Config);
    WavesCount = CollectionExtensions::Count(waves);
    for (int index = 0; index < WavesCount; ++index) {
        const Ref<ArenaWave> wave = New<ArenaWave>(*this, waves[index], index);
        // Keep this ahead of the sums below: the wave gets its scales and the features' extra
        // processes here, and the enemy counts depend on both.
        wave->Init(chain, Config->Features->AdditionalSpawnProcesses);
        _nextWaves.push_back(wave);
        TotalEnemiesForDropCount += wave->TotalEnemiesForDropCount;
        TotalRegularEnemiesForDropCount += wave->TotalRegularEnemiesForDropCount;
        TotalElitesForDropCount += wave->TotalElitesForDropCount;
    }
}

void Arena::InitEnemiesDrop() {
    _rewardsForDropFromRegularEnemies =
        Battle::Config->Meta->GetRewardsForRegularEnemiesDrop(Config->Drop.MainChainLevel);
    // The sorted indices are paired with the rewards by position, so without the shuffle the
    // rewards at the head of the list would always drop first.
    CollectionExtensions::Shuffle(_rewardsForDropFromRegularEnemies);

    const MinMaxInt carriers = RegularEnemiesDropFromTo();
    _regularEnemiesDropIndices.resize(_rewardsForDropFromRegularEnemies.size());
    // Each reward draws its carrier independently, so one enemy may carry several rewards and
    // another none.
    for (int& index : _regularEnemiesDropIndices) {
        index = carriers.GetRandomLastExclusive();
    }
    // GetDropForRegularEnemy compares only the front index with its counter, so an index out of
    // order would block all those behind it.
    std::sort(_regularEnemiesDropIndices.begin(), _regularEnemiesDropIndices.end());
}

void Arena::StartNextWave() {
    if (!HasNextWave()) {
        return;
    }
    if (CurrentWave && !CurrentWave->IsCompleted) {
        Log::Error("Start next wave before previous completed");
        return;
    }

    ++CurrentWaveIndex;
    CurrentWave = _nextWaves.front();
    _nextWaves.pop_front();
    // Subscribed before the wave starts, so that events raised during the start are heard too.
    CurrentWave->OnStarted.Add(this, &Arena::HandleWaveStarted);
    CurrentWave->OnCompleted.Add(this, &Arena::HandleWaveCompleted);
    if (Extra) {
        CurrentWave->StartForExtraArena();
    } else {
        CurrentWave->Start();
    }
}

void Arena::SetEnable(bool enable) {
    if (enable && (!CurrentWave || CurrentWave->IsCompleted)) {
        // With no waves left the landscape is still shown, as StartNextWave then returns at once.
        Landscape->SetActive(true);
        StartNextWave();
    }
}

void Arena::Update(float deltaTime) {
    if (CurrentWave) {
        CurrentWave->Update(deltaTime);
    }
}

void Arena::Dispose() {
    if (EnemiesSpawner) {
        EnemiesSpawner->Dispose();
    }
}

bool Arena::IsPointInsideArea(float x, float y, float minDistanceToCollider, bool precise) const {
    return EnemiesSpawner && EnemiesSpawner->SpawnArea &&
           EnemiesSpawner->SpawnArea->IsPointInsideArea({x, y}, minDistanceToCollider, precise);
}

// Call it exactly once for each regular enemy, because the call itself advances the counter. With
// indices 2, 5, 5 the third call returns one reward, the sixth returns two, and the other calls
// before that return none.
std::vector<Ref<IDroppedReward>> Arena::GetDropForRegularEnemy() {
    std::vector<int>& indices = _regularEnemiesDropIndices;
    std::vector<Ref<IDroppedReward>>& rewards = _rewardsForDropFromRegularEnemies;
    std::vector<Ref<IDroppedReward>> carried;
    if (rewards.empty()) {
        return carried;
    }
    while (!indices.empty() && indices.front() == CurrentRegularEnemyIndex) {
        carried.push_back(rewards.front());
        indices.erase(indices.begin());
        rewards.erase(rewards.begin());
        if (rewards.empty()) {
            // The count stops at the enemy that took the last reward.
            return carried;
        }
    }
    ++CurrentRegularEnemyIndex;
    return carried;
}

// The result is a range of enemy indices with the upper end excluded. At 50 percent of 40 regular
// enemies it is 0 to 20, so only the first 20 can carry a reward. The lower limit of 1 keeps the
// range from being empty, and a share that is not finite also gives 1.
MinMaxInt Arena::RegularEnemiesDropFromTo() const {
    const float share = Battle::Config->Drop.UnitDropMaxCountPercent / 100.0f;
    const float carriers = share * static_cast<float>(TotalRegularEnemiesForDropCount);
    return {0, std::isfinite(carriers) ? std::max(1, Math::ToInt(carriers)) : 1};
}

// Unlike the regular range, this one spans all elites, with no percentage applied.
MinMaxInt Arena::ElitesDropFromTo() const {
    return {0, std::max(1, TotalElitesForDropCount)};
}

void Arena::HandleWaveStarted() {
    OnWaveStarted();
}

void Arena::HandleWaveCompleted(bool win) {
    EnemiesSpawner->CancelAllSpawns();
    // Both handlers are removed before the event goes out. A listener that starts the next wave
    // replaces CurrentWave, and a later removal would then strip the handlers from the new wave.
    CurrentWave->OnStarted.Remove(this, &Arena::HandleWaveStarted);
    CurrentWave->OnCompleted.Remove(this, &Arena::HandleWaveCompleted);
    OnWaveCompleted(win);
}

}
