#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class Button;
class ItemIconUI;
class SurvivalEquipUI;
class SurvivalStageUI;
class Text;
class TextShowTooltip;

/// The survival event's screen: start a run for an attempt, open the trader or the pack shop, and collect the stage
/// rewards earned by the best run, choosing the main reward. While it is open the event is held visible.
class SurvivalUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::Button> TraderButton;
    Handle<game::Button> StartButton;
    Handle<game::Button> ShopButton;
    Handle<game::Button> CollectRewardsButton;
    Handle<Text> EventTimer;
    Handle<ItemIconUI> MainReward;
    Handle<game::TextShowTooltip> InfoTooltip;
    Handle<Text> StartText;
    Handle<Text> AttemptRemainTimeText;
    Handle<SceneObject> AttemptRemainTimeContainer;
    Handle<SurvivalStageUI> StageUI;
    Handle<SceneObject> TraderButtonContainer;
    Handle<SceneObject> StartButtonContainer;
    Handle<SceneObject> CollectRewardsButtonContainer;
    Handle<game::SurvivalEquipUI> SurvivalEquipUI;  ///< The trader screen's template.

    void RefreshAll();
    void RefreshTimer();
    void RefreshStage();
    void OpenShop();
    void StartLevel();
    void OpenTrader();
    void CollectRewards();
    void Close();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void EachFrame() override;
    void CollectAndShow();
};

}
