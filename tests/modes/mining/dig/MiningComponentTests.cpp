/*
 * Checks the mining part of a player profile: the saved model, the field started or restored from
 * it, the tool stocks, the daily advertisement packs and the quick mining settings. The component
 * works directly on the model, so the tests arrange a case by writing to the model and read
 * results back from it. Loading a game fills an empty model at once, and a saved profile is
 * rebuilt from JSON to see what a later session would get. Advertisement answers come from a
 * handler set for the whole process, which a test replaces before it asks.
 */
#include "MiningProfileFixture.h"
#include "SavedCellSample.h"
#include "meta/ads/IAdsHandler.h"
#include "meta/rewards/cosmetic/MiningToolReward.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "presentation/localisation/Localization.h"
#include "support/ScriptedAds.h"

namespace game {
namespace {

/// Switches the player's advertisements off or on.
class SwitchedAds final : public IAdsHandler {
public:
    explicit SwitchedAds(bool disabled) : Disabled(disabled) {}
    bool IsAdsDisabled() const override { return Disabled; }
    void OnShowMessageNoAds() override {}
    bool Disabled = false;
};

using MiningComponentTest = MiningProfileTest;

TEST_F(MiningComponentTest, NewProfileStartsTheFieldAndWritesItAtOnce) {
    ASSERT_TRUE(Model().Chunks.empty());
    const std::unique_ptr<MiningGame> mining = Mining().LoadMiningGame();

    EXPECT_EQ(Model().Level, Config->Startup.Level);
    // The top row is -4 and the window 10 rows high, so saving starts at row -14, which lies in
    // chunk -3 (rows -18 to -13).
    EXPECT_EQ(Model().FirstChunkNum, -3) << "a window's height above the top row of level 0";
    EXPECT_EQ(Model().Chunks.size(), 4u) << "chunks -3 to 0";
    const MiningChunkData& topChunk = Model().Chunks[2];  // chunk -1 holds row -4, the window's top row
    for (std::size_t x = 0; x < 7; ++x) {
        // Row -4 is row 2 of chunk -1, whose rows run from -6 to -1, and a row here has seven
        // cells.
        EXPECT_TRUE(topChunk.Cells[2 * 7 + x].IsUnlocked) << "row -4 is open, column " << x;
    }

    // The second game is restored from the chunks the first one wrote, so the whole window of rows
    // -4 to 5 must match instead of being generated anew.
    const std::unique_ptr<MiningGame> again = Mining().LoadMiningGame();
    for (std::int32_t y = -4; y <= 5; ++y) {
        for (std::int32_t x = 0; x < 7; ++x) {
            EXPECT_EQ(again->GetCell(x, y).Type(), mining->GetCell(x, y).Type()) << x << "," << y;
            EXPECT_EQ(again->GetCell(x, y).IsUnlocked(), mining->GetCell(x, y).IsUnlocked()) << x << "," << y;
        }
    }
}

TEST_F(MiningComponentTest, ModelKeepsItsOwnSavedForm) {
    Model().AdsUsedAttempts = {{MiningToolType::Tnt, 1}, {MiningToolType::Shovel, 3}};
    Model().QuickMiningTools.clear();
    // One cell is enough, as no field is built from this chunk here; building one would report the
    // missing cells.
    Model().Chunks = {MiningChunkData{{SavedCellSample()}}};

    const Json saved = Profile->Save().ToJson();
    const Json& mining = saved["Mining"];
    // The map is saved as two lists matched by position. Its keys are sorted, so the shovel comes
    // first although TNT was entered first.
    EXPECT_EQ(mining["AdsUsedAttemptsKeys"].Dump(), "[0,2]");
    EXPECT_EQ(mining["AdsUsedAttemptsValues"].Dump(), "[3,1]");
    EXPECT_EQ(mining["QuickMiningTools"].Dump(), "[]");
    const Json& savedCell = mining["Chunks"].At(0)["Cells"].At(0);
    EXPECT_EQ(savedCell["A"].Dump(), "[2,1,1,7,1,0]");
    EXPECT_EQ(savedCell["B"].Dump(), "\"Rocks\"");
    EXPECT_NE(mining.Find("ShovelResourceData"), nullptr);

    Json edited = saved;
    Json editedMining = mining;
    // Keys out of order must still find their values: 2 pairs with 1 and 0 with 3, which gives the
    // same map as before.
    editedMining.Set("AdsUsedAttemptsKeys", Json::Parse("[2, 0]"));
    editedMining.Set("AdsUsedAttemptsValues", Json::Parse("[1, 3]"));
    edited.Set("Mining", editedMining);
    const Ref<PlayerProfile> reloaded =
        New<PlayerProfile>("Local", ProfileModel::FromJson(edited), ProfileConfigs{Config});
    reloaded->Load();
    const MiningComponent::Model& read = reloaded->Mining().GetModel();
    EXPECT_EQ(read.AdsUsedAttempts,
              (std::map<MiningToolType, std::int32_t>{{MiningToolType::Tnt, 1}, {MiningToolType::Shovel, 3}}));
    // The list was saved empty, and reading puts the shovel back so that quick mining has a tool
    // to work with.
    EXPECT_EQ(read.QuickMiningTools, (std::vector<MiningToolType>{MiningToolType::Shovel})) << "never empty";
    ExpectSavedCellSample(read.Chunks.at(0).Cells.at(0));
}

TEST_F(MiningComponentTest, TheDeepestLevelIsSavedAndARecordOlderThanItStartsFromTheLevel) {
    // Starting the field first gives the record real chunks, which the reloaded profiles need to
    // restore a game.
    Mining().LoadMiningGame();
    Model().Level = 12;
    Model().DeepestLevel = 30;  // walled in at 30, the mine stepped back to 12
    const Json saved = Profile->Save().ToJson();
    EXPECT_EQ(saved["Mining"]["DeepestLevel"].AsInteger(), 30);

    Json older = saved;
    Json olderMining = saved["Mining"];
    // Without the entry the deepest level cannot be known, so it starts from the saved level, 12,
    // the least it can be.
    olderMining.Remove("DeepestLevel");
    older.Set("Mining", olderMining);
    for (const auto& [record, deepest] : {std::pair{saved, 30}, std::pair{older, 12}}) {
        const Ref<PlayerProfile> reloaded =
            New<PlayerProfile>("Local", ProfileModel::FromJson(record), ProfileConfigs{Config});
        reloaded->Load();
        const std::unique_ptr<MiningGame> mining = reloaded->Mining().LoadMiningGame();
        // A fresh model shows what the game itself holds, not what was left in the loaded record.
        MiningComponent::Model written;
        mining->SaveTo(written);
        EXPECT_EQ(written.Level, 12);
        EXPECT_EQ(written.DeepestLevel, deepest);
    }
}

TEST_F(MiningComponentTest, QuickMiningKeepsAtLeastTheShovel) {
    // The shovel is the only enabled tool here, so switching it off would empty the list and it is
    // put back.
    Mining().SetQuickMiningToolEnabled(MiningToolType::Shovel, false);
    EXPECT_EQ(Model().QuickMiningTools, (std::vector<MiningToolType>{MiningToolType::Shovel}));
    Mining().SetQuickMiningToolEnabled(MiningToolType::Drill, true);
    Mining().SetQuickMiningToolEnabled(MiningToolType::Drill, true);
    EXPECT_EQ(Mining().GetQuickMiningEnabledTools(),
              (std::set<MiningToolType>{MiningToolType::Shovel, MiningToolType::Drill}));
    // The tools are kept in a list, where a second entry would not show in the set compared above.
    // One switch-off must undo both switch-ons.
    Mining().SetQuickMiningToolEnabled(MiningToolType::Drill, false);
    EXPECT_FALSE(Mining().IsQuickMiningToolEnabled(MiningToolType::Drill));
    EXPECT_TRUE(Mining().IsQuickMiningToolEnabled(MiningToolType::Shovel));
    Mining().SetQuickMiningMode(QuickMiningMode::Depth);
    EXPECT_EQ(Mining().GetQuickMiningMode(), QuickMiningMode::Depth);
}

TEST_F(MiningComponentTest, AdvertisementPacksAreCountedPerDay) {
    // The shovel allows 5 packs a day to a player who skips advertisements, 3 to anyone else, 10 shovels each.
    Model().AdsUsedAttempts[MiningToolType::Shovel] = 2;
    Ads::SetHandler(New<SwitchedAds>(true));
    // Packs left are the daily limit less those used: 5 - 2 = 3 here and 3 - 2 = 1 below. The
    // limit follows the handler at the time of the call, so the same count gives both answers.
    EXPECT_EQ(Mining().GetAdsLeftAttempts(MiningToolType::Shovel), 3);
    Ads::SetHandler(New<SwitchedAds>(false));
    EXPECT_EQ(Mining().GetAdsLeftAttempts(MiningToolType::Shovel), 1);

    const std::int32_t before = Mining().ShovelResource().GetAmount();
    // One pack both adds its ten shovels and uses up an attempt, which takes the last one left.
    Mining().CollectToolsByAds(MiningToolType::Shovel);
    EXPECT_EQ(Mining().ShovelResource().GetAmount(), before + 10);
    EXPECT_EQ(Mining().GetAdsLeftAttempts(MiningToolType::Shovel), 0);

    Mining().ResetAdsAttempts();
    EXPECT_EQ(Mining().GetAdsLeftAttempts(MiningToolType::Shovel), 3);
    // The tools are numbered from 0 to 2, so 3 and -1 are the nearest values outside on either
    // side.
    EXPECT_THROW(Mining().GetToolAdsData(static_cast<MiningToolType>(3)), std::exception);
    EXPECT_THROW(Mining().GetToolResource(static_cast<MiningToolType>(-1)), std::exception);
}

TEST_F(MiningComponentTest, AdsButtonOnlyForAToolThatCannotBeUsed) {
    // The scripted advertisements have to be in place first, because the button also needs an
    // advertisement that is ready to show.
    ScriptedAds::Install();
    Ads::SetHandler(New<SwitchedAds>(false));
    EXPECT_FALSE(Mining().ShouldShowAdsButton(MiningToolType::Shovel)) << "a full shovel stock";
    EXPECT_TRUE(Mining().ShouldShowAdsButton(MiningToolType::Drill)) << "no drills, packs left, an ad ready";
    // The stock is still empty; free use for a time is enough to make the tool usable and hide the
    // button.
    Mining().DrillResource().AddInfinityTime(60);
    EXPECT_FALSE(Mining().ShouldShowAdsButton(MiningToolType::Drill)) << "the drill is free for a while";
    Model().AdsUsedAttempts[MiningToolType::Tnt] = 2;
    EXPECT_FALSE(Mining().ShouldShowAdsButton(MiningToolType::Tnt)) << "no packs left today";
}

TEST_F(MiningComponentTest, InterruptedToolAdvertisementIsRestoredByItsId) {
    struct Case {
        std::string Id;
        bool Accepted;
    };
    // The id is the prefix, then the tool's name. A missing or unknown tool and a foreign prefix
    // are refused, while further parts after the tool are ignored.
    for (const Case& c : {Case{"MiningTool:Drill", true}, Case{"MiningTool", false}, Case{"Energy:Drill", false},
                          Case{"MiningTool:Hammer", false}, Case{"MiningTool:Drill:later", true}}) {
        // The stock is read anew each round because the accepted ids add up.
        const std::int32_t before = Mining().DrillResource().GetAmount();
        EXPECT_EQ(Mining().Restore(c.Id), c.Accepted) << c.Id;
        EXPECT_EQ(Mining().DrillResource().GetAmount(), before + (c.Accepted ? 1 : 0)) << c.Id;
    }
    // A restored advertisement counts against the day like a watched one: two of the five ids were
    // accepted.
    EXPECT_EQ(Model().AdsUsedAttempts[MiningToolType::Drill], 2);
}

TEST_F(MiningComponentTest, ToolRewardsFillTheStocks) {
    // The caption checked at the end is a localized text, so the texts have to be loaded
    // beforehand.
    Localization::LoadAtOnce();
    const Ref<MiningToolReward> reward = New<MiningToolReward>();
    reward->ToolType = MiningToolType::Tnt;
    reward->SetAmount(2);
    Profile->Resources().CollectRewards(Ref<IReward>(reward), "Test");
    EXPECT_EQ(Mining().TntResource().GetAmount(), 2);
    EXPECT_EQ(Model().TntResourceData.Amount, 2) << "the stock lives in the model";
    EXPECT_EQ(reward->Caption(), "TNT") << "the tool's caption in the mining configuration";
}

TEST_F(MiningComponentTest, FullShovelStockIsMarkedOnlyOnceTheFeatureIsOpen) {
    EXPECT_TRUE(Mining().IsMaxShovelsAmount()) << "a new stock is full";
    EXPECT_FALSE(Mining().NeedShowNotification(true));
    // With true the answer is no even for a full stock; with false it depends on the feature being
    // open.
    EXPECT_EQ(Mining().NeedShowNotification(false), Mining().Unlocked());
    Mining().ShovelResource().Consume(1);
    EXPECT_FALSE(Mining().IsMaxShovelsAmount());
    // The stock is still one short, but while shovels are free it counts as full.
    Mining().ShovelResource().AddInfinityTime(60);
    EXPECT_TRUE(Mining().IsMaxShovelsAmount());
}

}
}
