#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class ItemIconUI;
class ProgressBar;
class Text;

/// The current diary goal: its description, the lore and boss levels counted towards it, and its reward, which a tap
/// claims once the goal is reached.
class DiaryGoalProgressUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::ProgressBar> ProgressSlider;  ///< Optional.
    Handle<Text> ProgressText;                 ///< Optional.
    Handle<Text> GoalDescriptionText;          ///< Optional.
    Handle<ItemIconUI> RewardIcon;             ///< Optional.
    Handle<SceneObject> ClaimHighlight;        ///< Optional.

    void Refresh();
    void OnClaimTap();

private:
    void WhenStarted() override;
};

}
