/*
 * Drives the chest opening screen from its first reward to its close action, with rewards that
 * grant nothing. The fixture spawns an interface, opens a chest through UI::ShowRewards and counts
 * the runs of the close action. A chest of several rewards hands over to a summary popup and is
 * finished only when that popup closes, while a single reward ends with the screen itself. Time
 * has to be run between steps, because the counter and the close panel change while the opening
 * plays.
 */
#include "engine/render/Sprite.h"
#include "engine/scene/Templates.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/OpenChestAnimationUI.h"
#include "meta/menu/OpenChestUI.h"
#include "meta/menu/RewardsPopupUI.h"
#include "meta/menu/UI.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/generators/RewardChestConfig.h"
#include "meta/rewards/kinds/ChestReward.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/animation/AnimationSequence.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/Text.h"
#include "support/EngineTest.h"

namespace game {

namespace {

/// A reward that grants nothing and is known by its caption.
class NamedReward final : public IReward {
public:
    explicit NamedReward(std::string name) : _name(std::move(name)) {}

    std::string Id() const override { return _name; }
    std::string Caption() const override { return _name; }
    std::string Description() const override { return {}; }
    int Amount() const override { return 1; }
    // The asked amount is dropped, so Amount stays 1 whatever a caller wants.
    Ref<IReward> WithAmount(int) const override { return New<NamedReward>(_name); }
    Ref<Sprite> Icon() const override { return Assets::Require<Sprite>("UI/Icons/Coin"); }
    Ref<Sprite> IconBack() const override { return Assets::Require<Sprite>("UI/Tiles/Epic"); }
    FollowUpRewards Add(PlayerProfile&, const std::string&) override { return std::nullopt; }
    Ref<IReward> Copy() const override { return New<NamedReward>(_name); }

private:
    std::string _name;
};

/// The common chest opening screen over the content's chest model.
class OpenChestTest : public EngineTest {
protected:
    OpenChestTest() {
        // Texts are loaded before a screen is built, because the tests compare the chest's name
        // with its localised text.
        Localization::LoadAtOnce();
        Spawn(R"({ "GameManagers": {}, "AndroidBackButton": {} })");
        Interface = Spawn(R"({ "Name": "Interface", "Rect": "Fill", "Canvas": {}, "UI": {} })");
        // The config is made in memory, so a test may change its rarity without touching the
        // content, but the chest model it shows is the real template.
        Config->OpenChestAnimation = Templates::Require("Menu/ChestModel");
        Config->Rarity = Rarity::Epic;
    }

    // Gives an empty handle when ShowRewards shows nothing, as with a chest without rewards.
    // Closes goes up when the whole showing is over, not when a reward is tapped away.
    Handle<OpenChestUI> Open(const RewardList& rewards) {
        const Handle<SceneObject> shown = UI::ShowRewards(New<ChestReward>(Config, 1), &rewards, [this] { ++Closes; });
        return shown ? shown->GetComponent<OpenChestUI>() : nullptr;
    }

    static RewardList Named(std::initializer_list<const char*> names) {
        RewardList rewards;
        for (const char* name : names) {
            rewards.push_back(New<NamedReward>(name));
        }
        return rewards;
    }

    static std::string Shown(const OpenChestUI& screen) { return screen.OpenChestAnimationUI->RewardName->GetText(); }

    // The text alone is not enough, as a counter that is switched off may still hold an old
    // number.
    static bool CounterShows(const OpenChestUI& screen, const std::string& amount) {
        const OpenChestAnimationUI& model = *screen.OpenChestAnimationUI;
        return model.Counter->IsActiveSelf() && model.CounterAmount->GetText() == amount;
    }

    // Looks below the interface and gives an empty handle while no summary is open.
    Handle<RewardsPopupUI> Summary() const { return Interface->GetComponentInChildren<RewardsPopupUI>(); }

    Handle<SceneObject> Interface;
    Ref<RewardChestConfig> Config = New<RewardChestConfig>();
    int Closes = 0;
};

}

TEST_F(OpenChestTest, RewardsOpenLastFirstWithTheirCounterAndTheSummaryListsThemInTheGivenOrder) {
    const RewardList rewards = Named({"A", "B", "C"});
    const Handle<OpenChestUI> screen = Open(rewards);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->OpenChestAnimationUI->ChestName->GetText(), Localization::Get("chests.elites_name"));
    // The list is taken from its end: C, then B, then A. The counter starts at the full 3 and
    // drops to 2 once C is out, so it tells what is still inside.
    EXPECT_EQ(Shown(*screen), "C");
    EXPECT_TRUE(CounterShows(*screen, "3"));
    RunSeconds(2.5f);
    EXPECT_TRUE(CounterShows(*screen, "2")) << "a moment after the chest opened";
    EXPECT_TRUE(screen->ClosePanel->IsActiveSelf());
    EXPECT_TRUE(screen->SkipPanel->IsActiveSelf());

    // With rewards left, Close moves on to the next one and keeps the screen. The close panel goes
    // off again until that reward has had its time.
    screen->Close();
    EXPECT_FALSE(screen->ClosePanel->IsActiveSelf());
    EXPECT_EQ(Shown(*screen), "B");
    RunSeconds(2.5f);
    screen->Close();
    EXPECT_EQ(Shown(*screen), "A");
    RunSeconds(2.5f);
    EXPECT_FALSE(screen->OpenChestAnimationUI->Counter->IsActiveSelf()) << "nothing left inside";
    EXPECT_FALSE(screen->SkipPanel->IsActiveSelf());

    // A was the last reward, so this Close brings up the summary instead of another reward.
    screen->Close();
    RunFrames();
    const Handle<RewardsPopupUI> summary = Summary();
    ASSERT_TRUE(summary);
    ASSERT_EQ(summary->Rewards.size(), 3u);
    // Compares the reward objects themselves, so the summary must list the very ones handed in,
    // with A first although it was opened last.
    EXPECT_EQ(summary->Rewards[0]->Item, rewards[0]);
    EXPECT_EQ(summary->Rewards[2]->Item, rewards[2]);
    EXPECT_TRUE(screen) << "the chest waits under its summary";
    EXPECT_EQ(Closes, 0);

    // Closing the summary is what takes the chest screen down and runs the close action, exactly
    // once.
    UI::ClosePopup(&summary->GetSceneObject());
    RunFrames();
    EXPECT_FALSE(screen);
    EXPECT_EQ(Closes, 1);
}

TEST_F(OpenChestTest, AChestOfOneRewardClosesWithoutASummaryAndABossChestIsNamedSo) {
    Config->Rarity = Rarity::Legendary;
    const Handle<OpenChestUI> screen = Open(Named({"Only"}));
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->OpenChestAnimationUI->ChestName->GetText(), Localization::Get("chests.boss_name"));
    // The only reward is already out, so nothing remains to be counted.
    EXPECT_FALSE(screen->OpenChestAnimationUI->Counter->IsActiveSelf());
    RunSeconds(2.5f);
    screen->Close();
    RunFrames();
    EXPECT_FALSE(screen);
    EXPECT_FALSE(Summary());
    EXPECT_EQ(Closes, 1);
}

TEST_F(OpenChestTest, ASkipGoesStraightToTheSummaryAndAnEmptyChestOnlyRunsTheCloseAction) {
    const Handle<OpenChestUI> screen = Open(Named({"A", "B", "C"}));
    screen->OnSkip();
    RunFrames();
    const Handle<RewardsPopupUI> summary = Summary();
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->Rewards.size(), 3u);

    // The skipped chest's summary is still open, so its close action has not run yet. The single
    // count below therefore belongs to the empty chest, which runs its action without a screen.
    EXPECT_FALSE(Open({}));
    EXPECT_EQ(Closes, 1);
}

TEST_F(OpenChestTest, ReceivedChestsOpenFirstAndTheirFirstScreenIsTheOneGivenBack) {
    ReceivedRewards received;
    const Ref<ChestReward> chest = New<ChestReward>(Config, 1);
    // A chest is recorded together with what came out of it; the plain reward below has no
    // follow-up and passes nullopt.
    received.Add(chest, Named({"A", "B"}));
    received.Add(New<NamedReward>("Gold"), std::nullopt);
    const Handle<SceneObject> shown = UI::ShowRewards(&received);
    ASSERT_TRUE(shown) << "the chest's screen is what the player sees first";
    EXPECT_TRUE(shown->GetComponent<OpenChestUI>());
    EXPECT_FALSE(Summary());
}

TEST_F(OpenChestTest, OfSeveralChestsOnlyTheFirstShowsAsALevelsReward) {
    ReceivedRewards received;
    received.Add(New<ChestReward>(Config, 1), Named({"A"}));
    received.Add(New<ChestReward>(Config, 1), Named({"B"}));
    // The last argument asks for the level reward entrance. Only the first chest plays
    // RewardAppear; the one that follows plays the ordinary Appear.
    const Handle<SceneObject> first = UI::ShowRewards(&received, {}, {}, true);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->GetComponent<AnimationPlayer>()->GetAnimation("RewardAppear")->IsActive());
    RunSeconds(2.5f);
    // Each chest holds one reward, so one Close ends the first screen and lets the second come up
    // with no summary between.
    first->GetComponent<OpenChestUI>()->Close();
    RunFrames();
    const Handle<OpenChestUI> second = Interface->GetComponentInChildren<OpenChestUI>();
    ASSERT_TRUE(second);
    const Handle<AnimationPlayer> player = second->GetComponent<AnimationPlayer>();
    EXPECT_TRUE(player->GetAnimation("Appear")->IsActive());
    EXPECT_FALSE(player->GetAnimation("RewardAppear")->IsActive());
}

}
