/*
 * Shows one wave of the track as a number or a reward icon, with marks for completed and
 * collected. SetTo fixes what the point stands for and needs an active battle with an arena; after
 * that EachFrame keeps the marks up to date.
 */
#include "battle/runtime/hud/WaveBattleProgressPointUI.h"

#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/arena/ArenaWave.h"
#include "battle/runtime/core/Battle.h"
#include "battle/units/IDroppedReward.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

DESCRIBE(WaveBattleProgressPointUI, Component) {
    FIELD(Completed);
    FIELD(RewardCollected);
    FIELD(WaveNumText);
    FIELD(RewardIcon);
}

void WaveBattleProgressPointUI::SetTo(int waveIndex) {
    const std::vector<ArenaConfig::WaveReward>& rewards = Battle::Active->Arena->Config->WaveRewards;
    // The reward list may be shorter than the number of waves. A wave beyond its end gets an empty
    // reward and so shows its number, where index 0 reads 1.
    const auto [reward, collected] =
        waveIndex < std::ssize(rewards) ? rewards.at(waveIndex) : ArenaConfig::WaveReward();
    WaveIndex = waveIndex;
    IsRewardCollected = collected;
    WaveNumText->SetActive(!reward);
    WaveNumText->SetText(ToText(waveIndex + 1));
    RewardIcon->SetActive(static_cast<bool>(reward));
    if (reward) {
        RewardIcon->SetSprite(reward->IconDrop());
    }
    Refresh();
}

void WaveBattleProgressPointUI::WhenCreated() {
    WaveNumText->SetActive(true);
    RewardIcon->SetActive(false);
    Completed->SetActive(false);
    RewardCollected->SetActive(false);
}

void WaveBattleProgressPointUI::EachFrame() {
    // WaveIndex stays -1 until SetTo, which keeps an unassigned point from being refreshed.
    if (WaveIndex >= 0 && Battle::Active && Battle::Active->Arena) {
        Refresh();
    }
}

void WaveBattleProgressPointUI::Refresh() {
    const Arena& arena = *Battle::Active->Arena;
    const bool isCurrentDone = arena.CurrentWave && arena.CurrentWave->IsCompleted;
    // With CurrentWaveIndex 2, waves 0 and 1 are complete, wave 2 is so only once its IsCompleted
    // is set, and wave 3 is not.
    const bool completed = WaveIndex < arena.CurrentWaveIndex || (WaveIndex == arena.CurrentWaveIndex && isCurrentDone);
    Completed->SetActive(completed);
    RewardCollected->SetActive(completed || IsRewardCollected);
}

}
