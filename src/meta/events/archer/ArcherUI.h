#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>

namespace game {

class ArcherStageUI;
class ArcherTraderUI;
class Button;
class ItemIconUI;
class Text;
class TextShowTooltip;

/// The archer event's screen: the stage ladder with its rewards, the main reward, the attempts and the start of a
/// battle, the trader, the pack and the collection of earned rewards. While it is open the launch does not finish.
class ArcherUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::Button> TraderButton;
    Handle<game::Button> StartButton;
    Handle<game::Button> ShopButton;
    Handle<game::Button> CollectRewardsButton;
    Handle<Text> EventTimer;
    Handle<game::ItemIconUI> MainReward;
    Handle<TextShowTooltip> InfoTooltip;
    Handle<Text> StartText;
    Handle<Text> AttemptRemainTimeText;
    Handle<SceneObject> AttemptRemainTimeContainer;
    Handle<ArcherStageUI> StageUI;
    Handle<game::Button> NextStageButton;
    Handle<game::Button> PrevStageButton;
    Handle<SceneObject> NextStageButtonContainer;
    Handle<SceneObject> PrevStageButtonContainer;
    Handle<SceneObject> TraderButtonContainer;
    Handle<SceneObject> StartButtonContainer;
    Handle<SceneObject> CollectRewardsButtonContainer;
    Handle<ArcherTraderUI> TraderUITemplate;
    std::int32_t VisibleStage = 0;  ///< The stage shown; browsing never changes the event.

    void RefreshAll();
    void Close();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void RefreshTimers();
    void RefreshStage();
    void ShowNextStage();
    void ShowPrevStage();
    void OpenShop();
    void StartLevel();
    void OpenTrader();
    void Collect();
};

}
