/*
 * Works out an ore's mining time and rewards and passes the course of its mining on to its label.
 * The mining hooks drive the looks: the start begins a timer that refreshes the time left every
 * second, progress sets the bar's target, and completion or a stop ends the timer. Between those,
 * the arena's availability event switches the label between level and lock.
 */
#include "modes/mining/idle_miner/IdleMinerOre.h"

#include "engine/reflect/Describe.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "meta/profile/TimeComponent.h"
#include "modes/mining/idle_miner/ArenaData.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerAnimUtils.h"
#include "modes/mining/idle_miner/IdleMinerArena.h"
#include "modes/mining/idle_miner/IdleMinerConfig.h"
#include "modes/mining/idle_miner/IdleMinerElementUI.h"
#include "modes/mining/idle_miner/IdleMinerGame.h"
#include "modes/mining/idle_miner/IdleMinerOrePresetConfig.h"
#include "modes/mining/idle_miner/MiningProcess.h"
#include "modes/mining/idle_miner/ui/IdleMinerUIUtils.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(IdleMinerOre, IdleMinerObject) {
    FIELD(ObjectConfig);
    FIELD(MiningParticles).Optional();
    FIELD(ElementUI).Optional();
}

namespace {

constexpr float CollectionFadeSeconds = 0.5f;
constexpr float CollectionScale = 0.8f;

}

std::string IdleMinerOre::PresetName() const {
    return Preset() ? std::string(Preset()->AssetName()) : std::string();
}

float IdleMinerOre::GetMiningTime(int workerLevel) const {
    const IdleMinerConfig* config = IdleMiner::Config();
    const float roundingStep = config ? config->TimeRoundingStep : 10.0f;
    const float minimum = config ? config->MinimumMiningTime : 5.0f;
    const float growth = std::pow(1.0f + ObjectConfig.TimeGrowthPerObjectLevel(), static_cast<float>(Level() - 1));
    const float reduction =
        std::pow(1.0f + ObjectConfig.TimeReductionPerWorkerLevel(), static_cast<float>(workerLevel - MinWorkerLevel()));
    // An ore without a preset at level 3 takes 10 * 1.2^2 = 14.4 s. A level-2 worker brings that
    // to about 13.1 s, rounded up to 20 with a step of 10; a level-5 worker brings it to about 9.8
    // s, rounded up to 10.
    float time = ObjectConfig.BaseTime() * growth / reduction;
    if (roundingStep > 0.0f) {
        time = roundingStep * std::ceil(time / roundingStep);
    }
    // A preset's 0 counts as a floor of its own; only a negative value falls back to the event's
    // minimum. The floor applies after rounding, so the result need not be a multiple of the step:
    // 10 s with a floor of 15 gives 15.
    const float floor = ObjectConfig.MinMiningTime() >= 0.0f ? ObjectConfig.MinMiningTime() : minimum;
    return std::max(time, floor);
}

std::optional<RewardPick> IdleMinerOre::PickReward() const {
    const Ref<RewardByWeightWithId> table = DropPreset();
    if (!table) {
        return std::nullopt;
    }
    return table->Pick();
}

RewardList IdleMinerOre::CalculateRewards() const {
    // Each call picks again, so a caller that shows and then grants a reward has to keep the first
    // result.
    const std::optional<RewardPick> pick = PickReward();
    if (!pick || !pick->Reward) {
        return {};
    }
    return {pick->Reward};
}

void IdleMinerOre::OnLoaded() {
    if (Arena) {
        Arena->OnAvailabilityChanged.Add(this, &IdleMinerOre::RefreshAvailabilityVisual);
    }
}

void IdleMinerOre::WhenDestroyed() {
    if (Arena) {
        // Undoes the subscription of OnLoaded, so that the arena does not call an ore that is
        // gone.
        Arena->OnAvailabilityChanged.Remove(this, &IdleMinerOre::RefreshAvailabilityVisual);
    }
}

// A cleared ore keeps its label hidden while it fades out.
void IdleMinerOre::RefreshAvailabilityVisual() {
    const bool cleared = Arena && Arena->ArenaData && Arena->ArenaData->ClearedObjectIds.contains(Id);
    if (ElementUI && !cleared) {
        ElementUI->RefreshAvailability(IsAvailableToMine(), Level());
    }
}

void IdleMinerOre::OnMiningStarted() {
    if (ElementUI) {
        ElementUI->OnMiningStarted();
    }
    // Sets the text at once, since the repeating call first comes a second later. Cancelling
    // before scheduling keeps a repeated start from leaving two timers running.
    UpdateTimerText();
    CancelCall(&IdleMinerOre::UpdateTimerText);
    CallRepeating(1.0f, 1.0f, &IdleMinerOre::UpdateTimerText);
}

void IdleMinerOre::UpdateTimerText() {
    if (!IdleMinerGame::Active || !ElementUI) {
        return;
    }
    const Ref<MiningProcess> process = IdleMinerGame::FindProcessForObject(this);
    if (!process || !IdleMiner::Component()) {
        return;
    }
    const std::int64_t now = TimeComponent::Timestamp();
    const float remaining = process->GetRemainingTime(now);
    ElementUI->SetTimeText(IdleMinerUIUtils::FormatTime(remaining, false));
}

void IdleMinerOre::OnMiningProgress(float progress) {
    if (ElementUI) {
        ElementUI->TargetProgress = progress;
    }
}

void IdleMinerOre::OnMiningCompleted() {
    // The timer stops before the label hides its time, as there is nothing left to count down.
    CancelCall(&IdleMinerOre::UpdateTimerText);
    if (ElementUI) {
        ElementUI->OnMiningCompleted();
    }
    ShowRewardVisual();
}

void IdleMinerOre::OnMiningStopped() {
    // Unlike completion, a stop leaves the sprite and the level alone, so the ore stays on the
    // board as it was.
    CancelCall(&IdleMinerOre::UpdateTimerText);
    if (ElementUI) {
        ElementUI->OnMiningStopped();
    }
}

void IdleMinerOre::ShowRewardVisual() {
    if (MiningParticles) {
        MiningParticles->Play();
    }
    if (SpriteRenderer) {
        SpriteRenderer->SetEnabled(false);
    }
    if (ElementUI) {
        ElementUI->ShowRewardCollected();
    }
}

void IdleMinerOre::PlayCollectionAnimation() {
    StartRoutine(
        IdleMinerAnimUtils::FadeOutAndDestroy(this, SpriteRenderer, CollectionFadeSeconds, true, CollectionScale));
}

}
