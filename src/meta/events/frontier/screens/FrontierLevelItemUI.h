#pragma once

#include "core/pools/BehavioursPoolList.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>
#include <string>

namespace game {

class Button;
class ItemIconUI;
class Text;

/// The card of one frontier level: its number, its rewards and the start button, or the time until it opens.
class FrontierLevelItemUI final : public BehaviourWithPlayerProfile {
public:
    Handle<Text> LevelText;
    std::string LevelLocalization = "frontier_ui.level";  ///< A key with {0} = the level.
    Handle<Transform> RewardsParent;                      ///< Holds the pool of reward icons.
    Handle<game::Button> StartButton;
    Handle<SceneObject> StartButtonLabel;
    Handle<Text> UnlockTimerText;
    std::int32_t Level = 0;
    bool TimeLocked = false;

    void SetTo(std::int32_t level);
    /// The time to wait before the next level to play opens; 0 for every other level.
    std::int32_t UnlockWaitTime(std::int32_t level) const;
    void RefreshUnlockTimer();
    void StartLevel();

private:
    BehavioursPoolList<ItemIconUI> _rewards;

    void WhenCreated() override;
    void EachFrame() override;
    void ShowRewards();
    void ShowPart(const Handle<SceneObject>& part, const char* field, bool shown);
};

}
