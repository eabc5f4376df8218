/*
 * Lays out the path of one segment and plays the effects that follow a win. Initialize sets a
 * marker for each level along the path, the boss and the hero, and finds the index of the current
 * marker. Both effects are routines that run over many frames; the walk works on Markers and
 * CurrentMarkerIndex, so Initialize has to come first. The walk leads the hero from the previous
 * marker to the current one, while the segment change swaps the boss for a chest. Both take a
 * callback for what comes next.
 */
#include "meta/menu/MainScreenMap.h"

#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/runtime/spawning/SpawnConfig.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/IUnitMove.h"
#include "core/components/SplineExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Drawable.h"
#include "engine/render/SpriteShape.h"
#include "engine/scene/Time.h"
#include "meta/menu/LevelMarker.h"
#include "meta/menu/MainChainLevels.h"
#include "meta/menu/UI.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/animation/AnimationPlayer.h"

#include <algorithm>

namespace game {

namespace {

/// Subdivisions of the path when markers are spaced along it.
constexpr int PathSampleDetail = 20;
constexpr float BossAnimationSpeed = 0.3f;
// A shorter walk has no usable direction; the hero then gets a zero one, which also avoids a
// division by zero.
constexpr float ShortestWalk = 1e-5f;
/// The flying chest is drawn above the menu.
constexpr int FlyingChestOrder = 5000;

bool HasAnyReward(const Ref<ReceivedRewards>& rewards) {
    return rewards && !rewards->GetList().empty();
}

}

DESCRIBE(MainScreenMap::ChangeLevelEffectData) {
    FIELD(PauseBeforeMove);
    FIELD(ShowRewardEffectAt);
    FIELD(CollectRewardPause);
    FIELD(NoRewardPause);
}

DESCRIBE(MainScreenMap::ChangeSegmentEffectData) {
    FIELD(PauseBeforeStart);
}

DESCRIBE(MainScreenMap, BehaviourWithPlayerProfile) {
    FIELD(PathShape);
    FIELD(MarkerTemplate);
    FIELD(BossViewContainer);
    FIELD(ChestViewContainer);
    FIELD(ChestAnimation).Optional();
    FIELD(ChestTarget);
    FIELD(ChestCanvas).Optional();
    FIELD(ChangeLevelEffect);
    FIELD(ChangeSegmentEffect);
    METHOD(RefreshHeroPosition);
    METHOD(OnChestAnimationCompleted);
}

Handle<game::Hero> MainScreenMap::Hero() const {
    // Looked up at each call and not kept, since the battle can change; null without an active
    // battle, which the callers test for.
    return Battle::Active ? Battle::Active->Hero.Get() : nullptr;
}

void MainScreenMap::Initialize(int currentLevel, const MainMenuBattleConfig::Segment& segment,
                               Handle<engine::Transform> chestOpenEffectTarget) {
    // The order matters: InitMarkers fills in the markers made here and finds the current index,
    // and the hero's placement at the end needs both.
    PopulateMarkers(segment.LevelsCount);
    InitMarkers(currentLevel, segment);
    ShowBoss(segment);
    ChestViewContainer->SetActive(false);
    if (chestOpenEffectTarget) {
        ChestTarget->SetPosition(chestOpenEffectTarget->Position());
    }
    SetHeroAtMarker(CurrentMarkerIndex);
}

void MainScreenMap::PopulateMarkers(int numPoints) {
    engine::Transform& path = PathShape->GetTransform();
    // All children of the path go, whether markers or not, so nothing else can be kept beneath it.
    for (engine::Transform* child : path.Children()) {
        Destroy(&child->GetSceneObject());
    }
    const std::vector<Vector3> points =
        SplineExtensions::SampleUniformlyByDistance(PathShape->Spline, numPoints, PathSampleDetail);
    Markers.clear();
    for (const Vector3& point : points) {
        const Handle<LevelMarker> marker = Instantiate(MarkerTemplate, &path);
        marker->GetTransform().SetLocalPosition(point);
        Markers.push_back(marker);
    }
}

void MainScreenMap::SetHeroAtMarker(int markerIndex) {
    const Handle<game::Hero> hero = Hero();
    if (!hero || Markers.empty()) {
        return;
    }
    const int last = static_cast<int>(Markers.size()) - 1;
    const int index = std::clamp(markerIndex, 0, last);
    hero->Transform->Teleport(Markers[index]->GetTransform().Position2D());
    // The hero faces from his marker to the next. The last marker has no next, so the final
    // stretch is used: with 5 markers and index 4, from is 3 and to is 4. With a single marker
    // both are 0 and the direction is zero.
    const int from = std::clamp(markerIndex, 0, std::max(last - 1, 0));
    const int to = std::min(from + 1, last);
    const Vector2 along = Markers[to]->GetTransform().Position2D() - Markers[from]->GetTransform().Position2D();
    hero->Move->SetFacingDirection(along);
}

void MainScreenMap::RefreshHeroPosition() {
    SetHeroAtMarker(CurrentMarkerIndex);
}

void MainScreenMap::PlayLevelChangeEffect(const Ref<ReceivedRewards>& rewards, Callback onCompleted) {
    // The walk needs a marker before the current one. At index 0 there is none, so the rewards
    // show at once and the callback runs before this method returns.
    if (CurrentMarkerIndex > 0) {
        StartRoutine(LevelChange(rewards, std::move(onCompleted)));
        return;
    }
    UI::ShowRewards(rewards.Get());
    if (onCompleted) {
        onCompleted();
    }
}

void MainScreenMap::PlaySegmentChangeEffect(const Ref<ReceivedRewards>& rewards, Callback onCompleted) {
    StartRoutine(SegmentChange(rewards, std::move(onCompleted)));
}

void MainScreenMap::OnChestAnimationCompleted() {
    // Ends the wait in SegmentChange, which looks at this flag once a frame.
    IsChestAnimationCompleted = true;
}

/// Only the first story level ahead keeps its story mark; those after it read as common levels.
void MainScreenMap::InitMarkers(int currentLevel, const MainMenuBattleConfig::Segment& segment) {
    bool loreAheadShown = false;
    for (int index = 0; index < static_cast<int>(Markers.size()); ++index) {
        // In a stretch from 16 to 20, marker 2 stands for level 18.
        const int level = segment.FirstLevel + index;
        LevelType type = MainChainLevels::GetLevelType(level);
        // Lore levels up to the current one are left alone. With level 16 current and lore at 16,
        // 18 and 20, the first two keep their mark and 20 turns common.
        if (type == LevelType::Lore && level > currentLevel) {
            if (loreAheadShown) {
                type = LevelType::Common;
            }
            loreAheadShown = true;
        }
        const auto reward = segment.Rewards.find(level);
        const Ref<IReward> levelReward = reward == segment.Rewards.end() ? nullptr : reward->second;
        Markers[index]->Init(level, currentLevel, type, levelReward);
        if (level == currentLevel) {
            // Set only when the segment contains the current level, so the caller must pass the
            // segment of that level.
            CurrentMarkerIndex = index;
        }
    }
}

/// The boss of the segment's last level stands at the end of the path, slowed down.
void MainScreenMap::ShowBoss(const MainMenuBattleConfig::Segment& segment) {
    const std::vector<ArenaInfo> arenas = MainChainLevels::GetArenaInfos(segment.LastLevel);
    const Ref<SpawnConfig> spawn = arenas.empty() ? nullptr : arenas.front().LoadSpawn();
    const Ref<EnemyConfig> boss = spawn ? spawn->TryGetBossConfig().Get() : nullptr;
    // Returning before the container is cleared leaves its contents as they were when the level
    // has no boss to show.
    if (!boss || !boss->GetUnitView()) {
        return;
    }
    for (engine::Transform* child : BossViewContainer->GetTransform().Children()) {
        Destroy(&child->GetSceneObject());
    }
    const auto view = Instantiate(boss->GetUnitView(), &BossViewContainer->GetTransform());
    const float scale = boss->GetViewScale();
    view->GetTransform().SetLocalScale({scale, scale, scale});
    if (const Handle<Animator> animator = view->GetComponentInChildren<Animator>()) {
        animator->Speed = BossAnimationSpeed;
    }
}

/// The rewards rise from the marker's badge, which then hides.
void MainScreenMap::ShowLevelReward(const Ref<ReceivedRewards>& rewards, const Handle<LevelMarker>& marker) {
    UI::ShowRewards(rewards.Get(), {}, {}, false, marker->GetRewardFxParent());
    marker->ActivateRewardForEffect(false);
}

/// The walk keeps its own time, so it goes on while a popup holds the battle still.
Routine MainScreenMap::LevelChange(Ref<ReceivedRewards> rewards, Callback onCompleted) {
    const Handle<LevelMarker> current = Markers.at(CurrentMarkerIndex);
    // PlayLevelChangeEffect starts this routine only for an index above 0, so a previous marker
    // exists.
    const Handle<LevelMarker> previous = Markers.at(CurrentMarkerIndex - 1);
    const Vector2 walk = current->GetTransform().Position2D() - previous->GetTransform().Position2D();
    current->ActivateRewardForEffect(true);
    SetHeroAtMarker(CurrentMarkerIndex - 1);
    co_yield WaitSeconds(ChangeLevelEffect.PauseBeforeMove);

    // Fetched after the pause, as the hero may have gone or been replaced meanwhile.
    const Handle<game::Hero> hero = Hero();
    const float length = walk.Magnitude();
    const Vector2 direction = length > ShortestWalk ? walk / length : Vector2{};
    const float speed = hero ? hero->Move->Speed() : 0.0f;
    if (hero) {
        hero->Move->SetDirection(direction);
    }
    // A length of 6 at speed 3 takes 2 seconds. A missing hero or a speed of zero gives 0, which
    // skips the loop and places the hero on the marker at once.
    const float walkTime = speed > 0.0f ? length / speed : 0.0f;
    bool rewardShown = false;
    float elapsed = Time::Delta();
    const auto reachedRewardPoint = [&] {
        // The setting is a share of the walk: at 0.5, a walk of 2 seconds shows the rewards once 1
        // second has passed. The first test guards the division.
        return walkTime <= 0.0f || elapsed / walkTime >= ChangeLevelEffect.ShowRewardEffectAt;
    };
    if (reachedRewardPoint()) {
        ShowLevelReward(rewards, current);
        rewardShown = true;
    }
    while (elapsed < walkTime) {
        co_yield NextFixedStep;
        elapsed += Time::Delta();
        if (!rewardShown && reachedRewardPoint()) {
            ShowLevelReward(rewards, current);
            rewardShown = true;
        }
    }
    // Fetched again because steps have passed since; the empty direction ends his walk.
    if (const Handle<game::Hero> walker = Hero()) {
        walker->Move->SetDirection({});
    }
    // Fixed steps need not end exactly on the marker, so he is set on it, facing the next stretch.
    SetHeroAtMarker(CurrentMarkerIndex);
    // Covers a share that the walk did not reach, such as one above 1, so that the rewards still
    // show once.
    if (!rewardShown) {
        ShowLevelReward(rewards, current);
    }
    const float pause = HasAnyReward(rewards) ? ChangeLevelEffect.CollectRewardPause : ChangeLevelEffect.NoRewardPause;
    if (pause > 0.0f) {
        co_yield WaitSeconds(pause);
    }
    if (onCompleted) {
        onCompleted();
    }
}

/// The boss gives way to the chest, which flies off; its rewards then show as those of the finished segment.
Routine MainScreenMap::SegmentChange(Ref<ReceivedRewards> rewards, Callback onCompleted) {
    BossViewContainer->SetActive(false);
    ChestViewContainer->SetActive(true);
    co_yield WaitSeconds(ChangeSegmentEffect.PauseBeforeStart);
    // Cleared before the animation starts: a flag left from an earlier flight would end the wait
    // at once, and clearing it later could lose a completion already reported.
    IsChestAnimationCompleted = false;
    if (ChestCanvas) {
        ChestCanvas->SortingLayer = "UI";
        ChestCanvas->SortingOrder = FlyingChestOrder;
    }
    // The wait is entered only when PlayAnimation returns true; otherwise the loop might have
    // nothing to set its flag.
    if (ChestAnimation && ChestAnimation->PlayAnimation("Fly")) {
        while (!IsChestAnimationCompleted) {
            co_yield NextFrame;
        }
    }
    // The callback is handed on and not called here, so the reward display decides when the new
    // segment is built.
    UI::ShowRewards(rewards.Get(), {}, std::move(onCompleted), true);
}

}
