/*
 * Lays out a track with one point per wave, then fills and scrolls it as enemies fall. The first
 * frame with a current wave runs Initialize, which derives the track's width, its scroll range and
 * the places of the points; later frames ease the bar towards TargetProgress and derive the scroll
 * from the eased value. Enabling the object again makes it lay out anew.
 */
#include "battle/runtime/hud/WaveBattleProgressUI.h"

#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaWave.h"
#include "battle/runtime/core/Battle.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Time.h"
#include "engine/ui/Slider.h"

namespace game {

namespace {

constexpr float SmoothTime = 0.25f;
/// A distance and a speed below this count as rest.
constexpr float RestThreshold = 0.001f;

float ClearedShare(const ArenaWave& wave) {
    // Tested first, so that a completed wave counts in full even if it had no enemies. Otherwise 8
    // enemies with 2 remaining give 6 / 8 = 0.75.
    if (wave.IsCompleted) {
        return 1.0f;
    }
    if (!wave.IsStarted || wave.TotalEnemiesCount <= 0) {
        return 0.0f;
    }
    const int cleared = wave.TotalEnemiesCount - wave.RemainedEnemies;
    return static_cast<float>(cleared) / static_cast<float>(wave.TotalEnemiesCount);
}

float TargetProgress(const Arena& arena) {
    if (!arena.CurrentWave) {
        return 0.0f;
    }
    // At index 2 of 5 waves with 0.75 cleared, the target is 2.75 / 5 = 0.55. A completed wave 2
    // and a fresh wave 3 both give 0.6, so the bar does not slip back between waves.
    const float waves = static_cast<float>(arena.CurrentWaveIndex) + ClearedShare(*arena.CurrentWave);
    return waves / static_cast<float>(arena.WavesCount);
}

void SetAnchoredX(RectTransform& rect, float x) {
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().Y});
}

}

DESCRIBE(WaveBattleProgressUI, Component) {
    FIELD(Container);
    FIELD(InnerContainer);
    FIELD(ProgressContainer);
    FIELD(PointsContainer);
    FIELD(Progress);
    FIELD(MinSpacing);
    FIELD(FillOffset);
}

void WaveBattleProgressUI::WhenCreated() {
    PointUis.Init(PointsContainer);
    ContainerWidth = Container->Size().X;
    // Measured on a point that must already be in PointsContainer, since at(0) throws on an empty
    // list.
    PointWidth = PointUis.Behaviours.at(0)->GetRectTransform().Size().X;
    Progress->SetMinValue(0.0f);
    Progress->SetMaxValue(1.0f);
    Progress->SetValue(0.0f);
}

void WaveBattleProgressUI::WhenEnabled() {
    Initialized = false;
}

void WaveBattleProgressUI::EachFrame() {
    if (!Battle::Active || !Battle::Active->Arena) {
        return;
    }
    const Arena& arena = *Battle::Active->Arena;
    if (!Initialized && arena.CurrentWave) {
        Initialize(arena);
    }
    if (Initialized) {
        UpdateProgress(arena);
    }
}

void WaveBattleProgressUI::Initialize(const Arena& arena) {
    const float waves = static_cast<float>(arena.WavesCount);
    // Fills the container, or grows beyond it to keep MinSpacing. With container 600, point 60,
    // offset 10, spacing 100 and 10 waves, it is max(550, 1010) = 1010, and MaxScroll becomes 460.
    const float width = std::max(ContainerWidth - PointWidth + FillOffset, FillOffset + MinSpacing * waves);
    MinScroll = 0.0f;
    MaxScroll = PointWidth + width - FillOffset - ContainerWidth;
    // Scrolling starts when the fill reaches the container's middle and ends half a container
    // before the track's right edge. In that example this is from 300 / 1010 to 760 / 1010: the
    // fill advances 460 while the track scrolls 460, so its end stays in the middle.
    StartMoveProgressValue = ContainerWidth / 2.0f / width;
    EndMoveProgressValue = 1.0f - (ContainerWidth / 2.0f - (PointWidth - FillOffset)) / width;
    ProgressContainer->SetSize({width, ProgressContainer->Size().Y});
    for (int i = 0; i < arena.WavesCount; ++i) {
        const Handle<WaveBattleProgressPointUI> point = PointUis.Get(i);
        point->SetTo(i);
        // Point i sits where the fill arrives when wave i is completed: in the example, point 0 at
        // 91 and the last at 1000.
        SetAnchoredX(point->GetRectTransform(), width / waves * static_cast<float>(i + 1) - FillOffset);
    }
    PointUis.DisableStartsWith(arena.WavesCount);
    Initialized = true;
}

void WaveBattleProgressUI::UpdateProgress(const Arena& arena) {
    const float target = TargetProgress(arena);
    // Both must be small, because a bar that passes its target at speed is not at rest yet.
    if (std::abs(target - Progress->Value()) < RestThreshold && std::abs(CurrentSpeed) < RestThreshold) {
        return;
    }
    Progress->SetValue(
        Math::SmoothDamp(Progress->Value(), target, CurrentSpeed, SmoothTime, Math::Infinity, Time::Delta()));
    const float scrolled = Math::InverseLerp(StartMoveProgressValue, EndMoveProgressValue, Progress->Value());
    SetAnchoredX(*InnerContainer, -Math::Lerp(MinScroll, MaxScroll, scrolled));
}

}
