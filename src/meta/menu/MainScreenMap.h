#pragma once

#include "engine/object/Event.h"
#include "meta/menu/MainMenuBattleConfig.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace engine {

class Drawable;
class SpriteShape;

}

namespace game {

class AnimationPlayer;
class Hero;
class LevelMarker;
class ReceivedRewards;

/// The level map inside the main menu's background battle: a marker for each level of the segment along a path, the
/// segment's boss at the path's end, and the hero at the current level. It plays the two progress effects of the main
/// screen: the hero walking on to the next marker, and the chest of a finished segment flying away.
class MainScreenMap final : public BehaviourWithPlayerProfile {
public:
    /// Seconds, unless said otherwise.
    struct ChangeLevelEffectData {
        float PauseBeforeMove = 0.5f;
        float ShowRewardEffectAt = 0.5f;  ///< The share of the walk, from 0 to 1, at which the reward shows.
        float CollectRewardPause = 0.5f;
        float NoRewardPause = 0.5f;
    };

    struct ChangeSegmentEffectData {
        float PauseBeforeStart = 0.5f;
    };

    Handle<SpriteShape> PathShape;
    Handle<LevelMarker> MarkerTemplate;
    Handle<SceneObject> BossViewContainer;
    Handle<SceneObject> ChestViewContainer;
    Handle<AnimationPlayer> ChestAnimation;  ///< Plays "Fly".
    Handle<engine::Transform> ChestTarget;
    /// What draws the chest; it is lifted above the menu while the chest flies.
    Handle<engine::Drawable> ChestCanvas;
    ChangeLevelEffectData ChangeLevelEffect;
    ChangeSegmentEffectData ChangeSegmentEffect;
    /// The first is that of the segment's first level.
    std::vector<Handle<LevelMarker>> Markers;
    int CurrentMarkerIndex = -1;
    bool IsChestAnimationCompleted = false;

    /// The hero of the active battle.
    Handle<game::Hero> Hero() const;

    void Initialize(int currentLevel, const MainMenuBattleConfig::Segment& segment,
                    Handle<engine::Transform> chestOpenEffectTarget);
    /// Evenly along the path; fewer than two give none.
    void PopulateMarkers(int numPoints);
    /// Stands the hero on the marker, the index clamped, facing along the path.
    void SetHeroAtMarker(int markerIndex);
    void RefreshHeroPosition();
    /// The hero walks from the previous marker to the current one, the rewards showing on the way; at the first
    /// marker there is no walk and they show at once.
    void PlayLevelChangeEffect(const Ref<ReceivedRewards>& rewards, Callback onCompleted);
    /// The chest of the finished segment flies to the chest target; onCompleted runs once its rewards are closed.
    void PlaySegmentChangeEffect(const Ref<ReceivedRewards>& rewards, Callback onCompleted);
    /// The end of the chest's flight.
    void OnChestAnimationCompleted();

private:
    void InitMarkers(int currentLevel, const MainMenuBattleConfig::Segment& segment);
    void ShowBoss(const MainMenuBattleConfig::Segment& segment);
    void ShowLevelReward(const Ref<ReceivedRewards>& rewards, const Handle<LevelMarker>& marker);
    Routine LevelChange(Ref<ReceivedRewards> rewards, Callback onCompleted);
    Routine SegmentChange(Ref<ReceivedRewards> rewards, Callback onCompleted);
};

}
