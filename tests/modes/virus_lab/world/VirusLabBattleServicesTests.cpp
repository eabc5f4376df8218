/*
 * Asks a world controller for its registries and services while no scene surrounds it: quest
 * marks, chests by tag, locks, pending titles, drop items, rooms and the bag's value getters. The
 * fixture makes a profile current over fresh configurations, and the tests then change the
 * configuration, the saved data or the controller directly. Lab is not the active battle by
 * default; a test that needs that sets it and clears it again.
 */
#include "core/services/TimeController.h"
#include "engine/assets/Assets.h"
#include "meta/leagues/LeagueConfig.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "modes/virus_lab/navigation/VirusLabRooms.h"
#include "modes/virus_lab/objects/loot/VirusLabCashDropItemConfig.h"
#include "modes/virus_lab/objects/loot/VirusLabInventory.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabFlagConfig.h"
#include "modes/virus_lab/state/VirusLabQuestItemConfig.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "modes/virus_lab/world/VirusLabValueGetters.h"
#include "modes/virus_lab/world/hero/VirusLabRespawnPoint.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// A world controller over the current profile, without a scene: what its registries and services answer before and
/// besides the world they are built from.
class VirusLabBattleServicesTest : public EngineTest {
protected:
    VirusLabBattleServicesTest() {
        // The members' initialisers have run by now, so the configurations exist, and Lab was
        // created before any profile was current.
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Event, Leagues, Mail, WalletConfig});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }

    ~VirusLabBattleServicesTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    Ref<VirusLabConfig> Event = New<VirusLabConfig>();
    Ref<LeagueConfig> Leagues = New<LeagueConfig>();
    Ref<MailboxConfig> Mail = New<MailboxConfig>();
    Ref<MetaResourcesConfig> WalletConfig = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
    Ref<VirusLabBattle> Lab = New<VirusLabBattle>();
};

TEST_F(VirusLabBattleServicesTest, QuestMarksAreCountedAndEachChangeIsAnnounced) {
    const Ref<VirusLabQuestItemConfig> vial = New<VirusLabQuestItemConfig>();
    int changes = 0;
    // The listener counts calls, not changes of the answer: four calls give four, though the
    // answer turns just twice.
    Lab->OnMarkedPointsChanged.Add([&] { ++changes; });
    Lab->SetQuestItemMarked(vial, true);
    Lab->SetQuestItemMarked(vial, true);
    Lab->SetQuestItemMarked(vial, false);
    EXPECT_TRUE(Lab->IsQuestItemMarked(vial)) << "two marks need two unmarks";
    Lab->SetQuestItemMarked(vial, false);
    EXPECT_FALSE(Lab->IsQuestItemMarked(vial));
    EXPECT_EQ(changes, 4);
}

TEST_F(VirusLabBattleServicesTest, ATagWithoutChestsIsNotOpenedAndOneWithChestsIsWhenAllAre) {
    const Ref<VirusLabTagConfig> west = New<VirusLabTagConfig>();
    const Ref<VirusLabTagConfig> none = New<VirusLabTagConfig>();
    // The registry is filled by hand in place of chests in a scene. The ids are the ones the
    // profile stores when a chest is opened, which is how the two are matched.
    Lab->ChestIdsByTag[west] = {1, 2};
    // A plain check that every chest is opened would be true for an empty list, so a tag without
    // chests needs its own answer, and so does a null tag.
    EXPECT_FALSE(Lab->AreChestsOpened(none));
    EXPECT_FALSE(Lab->AreChestsOpened(nullptr));
    EXPECT_EQ(Lab->GetChestsWithTag(west), 2);
    Profile->VirusLab().MarkChestOpened(1);
    // One of two opened is not enough; the count by tag stays 2 whatever has been opened.
    EXPECT_FALSE(Lab->AreChestsOpened(west));
    Profile->VirusLab().MarkChestOpened(2);
    EXPECT_TRUE(Lab->AreChestsOpened(west));
}

TEST_F(VirusLabBattleServicesTest, QueriesOfUnknownOrMissingTagsGiveTheEmptyLists) {
    const Ref<VirusLabTagConfig> tag = New<VirusLabTagConfig>();
    // Callers may loop over the result without asking first: a null tag and a tag nobody
    // registered both give an empty list.
    EXPECT_TRUE(Lab->GetNpcs(nullptr).empty());
    EXPECT_TRUE(Lab->GetSpawnPoints(tag).empty());
    EXPECT_TRUE(Lab->GetFarms(tag).empty());
    EXPECT_TRUE(Lab->GetDoors(tag).empty());
    EXPECT_FALSE(Lab->AreNpcsMoving(tag));
    EXPECT_FALSE(Lab->IsChestKey(New<VirusLabQuestItemConfig>()));
}

TEST_F(VirusLabBattleServicesTest, NoCutsceneStartsWithoutAHeroOrWhileLocked) {
    EXPECT_FALSE(Lab->CanStartCutscene()) << "no hero yet";
    // The lock is held under a name, and the same name must be used to let go of it.
    Lab->CutsceneLocker.Lock("window");
    EXPECT_FALSE(Lab->CanStartCutscene());
    Lab->CutsceneLocker.Unlock("window");
    // The aggro switch goes up and down in pairs, so one false after one true leaves no
    // aggression.
    Lab->SetEnemyAggro(true);
    EXPECT_TRUE(Lab->HasAggroOnHero());
    Lab->SetEnemyAggro(false);
    EXPECT_FALSE(Lab->HasAggroOnHero());
}

TEST_F(VirusLabBattleServicesTest, ATitleWithoutItsScreenWaitsAndIsHandedOutOnce) {
    // No screen exists to show the title, so it is kept for the screen that asks later.
    Lab->ShowLocationTitle("viruslab.location.hall");
    std::string title;
    EXPECT_TRUE(Lab->TryTakePendingLocationTitle(title));
    EXPECT_EQ(title, "viruslab.location.hall");
    // The second attempt also empties the string it is given, so a caller never shows the former
    // title again.
    EXPECT_FALSE(Lab->TryTakePendingLocationTitle(title));
    EXPECT_TRUE(title.empty());
}

TEST_F(VirusLabBattleServicesTest, DropItemsNeedTheirTemplatesInTheConfiguration) {
    // Without a template nothing can be made, so the result is empty and an error names the field
    // to fill in.
    EXPECT_FALSE(Lab->GetCashDropConfig(10, 1));
    EXPECT_TRUE(TakeError("VirusLabConfig has no CashItem assigned"));
    EXPECT_FALSE(Lab->GetCoinsDropConfig(5));
    EXPECT_TRUE(TakeError("VirusLabConfig has no CoinsItem assigned"));

    // The template may be assigned after Lab was created; the next request finds it.
    Event->CashItem = New<VirusLabCashDropItemConfig>();
    const Ref<VirusLabCashDropItemConfig> ten = Lab->GetCashDropConfig(10, 1);
    ASSERT_TRUE(ten);
    EXPECT_EQ(ten->Amount, 10);
    EXPECT_EQ(Lab->GetCashDropConfig(10, 1), ten) << "drops of one size share one item";
    // The second argument is part of what is shared: the same 10 with a 2 is another item.
    EXPECT_NE(Lab->GetCashDropConfig(10, 2), ten);
}

TEST_F(VirusLabBattleServicesTest, RoomsAreReachedFromTheRespawnPointAlsoDuringThePrologue) {
    // In the prologue the hero comes back to the landscape's spawn, but the base the rooms are counted from is the
    // respawn point all the same.
    VirusLabConfig::Map map;
    map.LandscapeName = "VirusLab";
    map.PrologueLandscapeName = "VirusLabPrologue";
    map.PrologueFinishedFlag = New<VirusLabFlagConfig>();
    Event->Maps = {map};
    // The saved landscape name has to match the map's, because the prologue is decided from the
    // map the hero is on and from its flag, which nobody has raised here. The ASSERT below makes
    // sure the test really runs in the prologue.
    Cast<VirusLabComponent::Model>(Profile->VirusLab().SavedData().Get())->LandscapeName = "VirusLab";
    ASSERT_TRUE(Profile->VirusLab().IsPrologue());
    const Handle<VirusLabRespawnPoint> respawn =
        engine::SceneObject::Create("Respawn")->AddComponent<VirusLabRespawnPoint>();
    // A position away from the origin keeps the check from passing on a default of zero.
    respawn->GetTransform().SetPosition({3.0f, -11.0f, 0.0f});
    Lab->RespawnPoint = respawn;
    EXPECT_EQ(Lab->Rooms->BasePosition(), Vector2(3.0f, -11.0f));
}

TEST_F(VirusLabBattleServicesTest, DisposingWithoutAControllerDoesNothing) {
    VirusLabBattle::Active = {};
    // Shutting down may come when no battle was ever started, so an empty slot has to be accepted.
    VirusLabBattle::Dispose();
    EXPECT_FALSE(VirusLabBattle::Active);
}

TEST_F(VirusLabBattleServicesTest, TheBagsGettersReadTheRunningLab) {
    // The getters are parsed before a lab runs and used again once it does. They must therefore
    // look up the active battle on each Get and keep nothing from the first call.
    const Ref<IValueGetter> capacity =
        Assets::Parse<IValueGetter>(R"({ "$type": "ValueGetters::VirusLabInventoryCapacityValue" })");
    const Ref<IValueGetter> cash =
        Assets::Parse<IValueGetter>(R"({ "$type": "ValueGetters::VirusLabCashPercentValue" })");
    const Ref<IValueGetter> weapons =
        Assets::Parse<IValueGetter>(R"({ "$type": "ValueGetters::VirusLabWeaponCountValue" })");
    EXPECT_EQ(capacity->Get(), 0.0f) << "no lab";
    EXPECT_EQ(cash->Get(), 0.0f) << "no lab";

    Event->InventoryCapacity = 10;
    Lab->Inventory = New<VirusLabInventory>();
    // The inventory adds to the configured base of 10 and does not replace it.
    Lab->Inventory->AddCapacity(2.5f);
    Lab->Inventory->AddCashPercent(30.0f);
    VirusLabBattle::Active = Lab;
    EXPECT_EQ(capacity->Get(), 12.0f) << "10 + 2.5, the half to the even neighbour";
    EXPECT_NEAR(cash->Get(), 30.0f, 1e-4f);
    EXPECT_EQ(weapons->Get(), 0.0f) << "no battle hero";
    // The fixture's destructor does not empty this slot, so the test does it. The checks above are
    // EXPECTs, which do not return early, so this line is reached even if one fails.
    VirusLabBattle::Active = {};
}

}
}
