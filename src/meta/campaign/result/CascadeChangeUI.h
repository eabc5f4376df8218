#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Slider;
}

namespace game {

class ItemIconUI;
class Text;

/// The cascade event's line on the result screen: the stage whose rewards wait, how far the battle moved its bar,
/// and the player's place on the event's leaderboard. Once every reached stage is collected it follows the current
/// stage's live progress.
class CascadeChangeUI final : public Component {
public:
    Handle<engine::Image> ScoreIcon;  ///< Optional.
    Handle<Text> Caption;             ///< Optional.
    Handle<Text> Place;               ///< Optional.
    Handle<engine::Slider> Progress;  ///< Optional.
    Handle<Text> ProgressText;        ///< Optional.
    Handle<SceneObject> FillGreen;    ///< Optional: the part of the bar that this battle gained.
    Handle<ItemIconUI> FreeReward;    ///< Optional.
    Handle<SceneObject> FreeClaimFx;  ///< Optional.
    Handle<ItemIconUI> PaidReward;    ///< Optional.
    Handle<SceneObject> PaidClaimFx;  ///< Optional.
    Handle<SceneObject> PaidLocker;   ///< Optional: shown while the paid track is closed.

    /// The score inside the stage and the stages passed, both at the battle's start.
    void Init(int scoreAtStart, int stageAtStart);

private:
    void ShowRewards(int stageIndex, bool currentProgress);
    void ShowProgress(int stageIndex, int stageScore, bool currentProgress, int scoreAtStart, int stageAtStart);
    void ShowPlace();
};

}
