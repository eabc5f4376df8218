#pragma once

#include "engine/object/Event.h"
#include "engine/ui/RecyclingList.h"

namespace game {

class Achievement;
class Button;
class ItemIconUI;
class ProgressBar;
class Text;

/// A row of a Grand Kickoff day: the points it pays, what it asks, how far the player is, and its claim button.
class PointsAchievementView final : public engine::ListCell {
public:
    Handle<game::Text> PointsText;
    Handle<game::Text> Description;
    Handle<ProgressBar> Progress;
    Handle<game::Text> ProgressText;
    Handle<Button> ClaimButton;
    Handle<SceneObject> CompletedMark;
    Handle<ItemIconUI> SecondRewardIcon;  ///< Optional.
    Ref<game::Achievement> Achievement;
    Callback OnClose;
    Callback OnRefresh;

    void SetTo(Ref<game::Achievement> achievement, Callback onClose, Callback onRefresh);
    void ClaimPoints();
    void GoToExecution();
};

}
