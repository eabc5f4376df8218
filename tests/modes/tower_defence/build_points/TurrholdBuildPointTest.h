#pragma once

#include "battle/fixture/BattleTest.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitTransform.h"
#include "core/components/physics/Trigger2DDelegates.h"
#include "engine/scene/Time.h"
#include "meta/leagues/LeagueConfig.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "modes/tower_defence/build_points/TurrholdBuildPointManager.h"
#include "modes/tower_defence/build_points/TurrholdCoinDispenser.h"
#include "modes/tower_defence/build_points/TurrholdEquipBuildPoint.h"
#include "modes/tower_defence/build_points/TurrholdTowerBuildPoint.h"
#include "modes/tower_defence/state/TurrholdComponent.h"
#include "modes/tower_defence/state/TurrholdSpendConfig.h"
#include "modes/tower_defence/towers/TurrholdTowerTypeConfig.h"
#include "presentation/localisation/Localization.h"

namespace game {

/// The hero in a battle at the origin, a current profile with the tower-defence event and its coins, and the
/// build points that a test places, run every frame by the manager as the scene does in peace. The gun tower's
/// first level costs 20, its second 30; the fill takes 1.5 s and a coin flies every 0.05 s.
class TurrholdBuildPointTest : public BattleTest {
protected:
    Ref<TurrholdConfig> Event = New<TurrholdConfig>();
    Ref<MetaResourceTurrholdCoinConfig> Coin = New<MetaResourceTurrholdCoinConfig>();
    Ref<PlayerProfile> Profile;
    Ref<TurrholdBuildPointManager> Manager = New<TurrholdBuildPointManager>();
    std::vector<Handle<TurrholdTowerBuildPoint>> Towers;
    std::vector<Handle<TurrholdEquipBuildPoint>> Armouries;

    TurrholdBuildPointTest() {
        Localization::LoadAtOnce();
        Event->CoinsResource = Coin;
        Event->SpendConfig = New<TurrholdSpendConfig>();
        Profile = New<PlayerProfile>(
            "me", New<ProfileModel>(),
            ProfileConfigs{Event, New<LeagueConfig>(), New<MailboxConfig>(), New<MetaResourcesConfig>()});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        StartBattle();
        Manager->Init(Turrhold(), Event, TheHero(), {});
    }

    ~TurrholdBuildPointTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    TurrholdComponent& Turrhold() const { return Profile->Turrhold(); }
    int Coins() const { return Turrhold().Coins(); }
    void GiveCoins(int count) { Profile->Resources().AddResource(Coin.Get(), count, "Test"); }
    int Level(const TurrholdBuildPoint& point) const { return Turrhold().GetBuildPointState(point.PointId()).Level; }
    TurrholdComponent::Model& Saved() const {
        return *Cast<TurrholdComponent::Model>(Turrhold().SavedData().AsObject());
    }

    Handle<TurrholdTowerBuildPoint>
    PlaceTowerPoint(std::string_view json = R"({ "Template": "Turrhold/TowerPoint" })") {
        const Handle<TurrholdTowerBuildPoint> point = SpawnWith<TurrholdTowerBuildPoint>(json);
        point->Init(Turrhold());
        Manager->RestoreTowerVisual(*point);
        Towers.push_back(point);
        return point;
    }

    /// Frames of the scene at peace, each one fixed step long.
    void Spend(float seconds) {
        for (float elapsed = 0.0f; elapsed < seconds; elapsed += Time::FixedStep) {
            Step(1);
            Manager->UpdateBuildPoints(Time::FixedStep, Towers, Armouries);
        }
    }

    void WalkTo(Vector2 position) {
        TheHero().Transform->Teleport(position);
        Spend(0.1f);
    }
};

}
