#pragma once

#include "meta/menu/MainMenuBattleConfig.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class ArenaConfig;
class Battle;
class HeroShoutController;
class Landscape;
class MainScreenMap;
class ReceivedRewards;

/// Runs the silent battle of the current level behind the main menu, on the map of its segment. It stands still
/// while a popup is open or another tab is shown.
class BattleLauncherMainMenu final : public BehaviourWithPlayerProfile {
public:
    /// The tab on which the battle is seen.
    int ActiveTab = 0;
    /// Where the chest of a finished segment flies to.
    Handle<engine::Transform> ChestOpenEffectTarget;
    /// The hero's speech bubbles, placed at the current level's marker.
    Handle<HeroShoutController> HeroShoutsTemplate;

    Ref<game::Battle> Battle;
    Handle<game::Landscape> Landscape;
    Handle<MainScreenMap> Map;
    /// The hero is built again from the profile before the battle steps on.
    bool NeedReload = false;

    static const MainMenuBattleConfig& Config();

    /// Replaces a running battle.
    void CreateBattle(int currentLevel, const MainMenuBattleConfig::Segment& segment, int startWave);
    void DisposeBattle();
    void InitializeHeroShouts();
    void PlayLevelChangeEffect(const Ref<ReceivedRewards>& rewards, Callback onCompleted);
    void PlaySegmentChangeEffect(const Ref<ReceivedRewards>& rewards, Callback onCompleted);
    void OnHeroEquipmentChanged();

private:
    Ref<ArenaConfig> MakeArenaConfig(int currentLevel, const MainMenuBattleConfig::Segment& segment) const;
    void StopHearingEquipment();
    static void CompleteWithoutMap(Callback onCompleted);
    bool IsPaused() const;
    /// Also run once at the end of CreateBattle, so that the hero is built at once.
    void Step();
    void ReloadHero();

    void EachFixedStep() override;
    void WhenDestroyed() override;
};

}
