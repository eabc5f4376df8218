#pragma once

#include "meta/menu/MainMenuBattleConfig.h"
#include "meta/menu/RefreshableUI.h"

namespace game {

class BattleLauncherMainMenu;
class ReceivedRewards;

/// The home tab of the main menu. Once a visit, it starts the background battle of the current level, plays the
/// progress effect that the last battle earned, and then lets the popups of the main menu show.
class MainScreen final : public RefreshableUI {
public:
    Handle<game::BattleLauncherMainMenu> BattleLauncherMainMenu;
    /// Covers the screen while an effect must not be interrupted.
    Handle<SceneObject> InputBlock;
    bool IsMainScreenStarted = false;
    /// Made at most once in the screen's life.
    bool IsBattleCreated = false;

    void Refresh() override;
    /// Waits while a popup is open: the first refresh without one tries again.
    void TryCreateBattle();

private:
    void StartPlain(int level, const MainMenuBattleConfig::Segment& segment, const Ref<ReceivedRewards>& rewards);
    void StartLevelChange(int level, const MainMenuBattleConfig::Segment& segment, const Ref<ReceivedRewards>& rewards,
                          bool hasRewards);
    void StartSegmentChange(int level, const Ref<ReceivedRewards>& rewards);
    void AfterEffect();

    void WhenStarted() override;
};

}
