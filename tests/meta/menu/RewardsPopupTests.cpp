/*
 * Checks the menu's reward views against sample rewards that grant nothing: the popup that lists
 * rewards, the tooltip row and the popup that lets a player pick one. The fixture loads the texts
 * and spawns a menu interface, then each test opens a view, acts on it through its buttons or
 * methods and reads back its tiles, icons and callbacks. Closing takes effect over frames, so
 * tests run frames before they expect a popup's handle to be empty. The callbacks write into
 * locals of the test by reference, so those locals have to outlive the calls.
 */
#include "core/components/display/ViewHolders.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Label.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/ItemListUI.h"
#include "meta/menu/RewardsPopupUI.h"
#include "meta/menu/RewardsTooltip.h"
#include "meta/menu/SelectRewardUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/rewards/IReward.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/AndroidBackButton.h"
#include "presentation/widgets/Button.h"
#include "support/EngineTest.h"
#include "support/game/MenuInterface.h"

namespace game {

namespace {

/// A reward of a rarity that grants nothing.
class SampleReward final : public IReward {
public:
    explicit SampleReward(game::Rarity rarity, int amount = 5, int kind = 0)
        : _rarity(rarity), _amount(amount), _kind(kind) {}

    std::string Id() const override { return "Sample"; }
    std::string Caption() const override { return "Sample"; }
    std::string Description() const override { return "A sample"; }
    int Amount() const override { return _amount; }
    Ref<IReward> WithAmount(int amount) const override { return New<SampleReward>(_rarity, amount); }
    game::Rarity Rarity() const override { return _rarity; }
    Ref<Sprite> Icon() const override { return Assets::Require<Sprite>("UI/Icons/Coin"); }
    // The same tile for every rarity, which lets a test tell an effect chosen by background from
    // one chosen by rarity.
    Ref<Sprite> IconBack() const override { return Assets::Require<Sprite>("UI/Tiles/Epic"); }
    FollowUpRewards Add(PlayerProfile&, const std::string&) override { return std::nullopt; }
    // Carries the kind along because Merge compares it: a copy that fell back to kind 0 would add
    // up with samples it must stay apart from.
    Ref<IReward> Copy() const override { return New<SampleReward>(_rarity, _amount, _kind); }
    /// Samples of one rarity and kind add up.
    bool Merge(const IReward& other) override {
        // The cast gives null for another type of reward, which is then refused like a sample of
        // another rarity or kind. A refusal leaves the amount untouched, so the caller can go on
        // to try the next reward.
        const auto* sample = dynamic_cast<const SampleReward*>(&other);
        if (!sample || sample->_rarity != _rarity || sample->_kind != _kind) {
            return false;
        }
        _amount += sample->_amount;
        return true;
    }

private:
    game::Rarity _rarity;
    int _amount;
    int _kind;
};

class RewardsPopupTest : public EngineTest {
protected:
    RewardsPopupTest() {
        // The tests compare captions with localized text such as "Rewards", so the texts must be
        // there before a popup opens.
        Localization::LoadAtOnce();
        SpawnMenuInterface();
    }

    // Each sample gets the default amount 5 and kind 0, so two of the same rarity can merge. Tests
    // that count the popup's tiles by this helper therefore pass distinct rarities.
    static std::vector<Ref<IReward>> Rewards(std::initializer_list<game::Rarity> rarities) {
        std::vector<Ref<IReward>> rewards;
        for (const game::Rarity rarity : rarities) {
            rewards.push_back(New<SampleReward>(rarity));
        }
        return rewards;
    }

    // Gives an empty handle when no popup was opened, as happens for an empty list. The close
    // action holds closes by reference and counts its runs, so a test can tell a close action run
    // once from one run twice.
    static Handle<RewardsPopupUI> Show(const std::vector<Ref<IReward>>& rewards, int& closes) {
        const Handle<SceneObject> shown = UI::ShowRewards(rewards, {}, [&closes] { ++closes; });
        return shown ? shown->GetComponent<RewardsPopupUI>() : nullptr;
    }
};

}

TEST_F(RewardsPopupTest, NothingToShowRunsTheCloseActionAtOnce) {
    int closes = 0;
    // No frames run before the checks, so the close action has to run inside the call itself.
    EXPECT_FALSE(Show({}, closes));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(UI::PopupsCount(), 0);
}

TEST_F(RewardsPopupTest, TheFirstTapRevealsTheRewardsAndTheSecondCloses) {
    int closes = 0;
    const Handle<RewardsPopupUI> popup = Show(Rewards({Rarity::Common, Rarity::Rare, Rarity::Epic}), closes);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Rewards.size(), 3u);
    // RewardRef is not one of the three tiles shown: it stays inactive in the grid beside them.
    EXPECT_FALSE(popup->RewardRef->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(popup->Caption->GetText(), "Rewards");

    // onClick() returns the action and the second pair of parentheses runs it, as a tap on the
    // button would.
    popup->CloseButton->onClick()();
    RunFrames();
    EXPECT_TRUE(popup->Revealed);
    EXPECT_TRUE(popup) << "the first tap only shows everything at once";
    popup->CloseButton->onClick()();
    RunFrames();
    // A handle turns false once its object is destroyed, so this checks that the popup is gone and
    // not merely hidden.
    EXPECT_FALSE(popup);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(UI::PopupsCount(), 0);
}

// The two rare samples merge into 5 + 7 = 12 and keep the place of the first, so the epic one
// comes second though it was given between them. The sum must be made on a copy, or the caller's
// first reward would read 12 as well.
TEST_F(RewardsPopupTest, RewardsOfOneKindShowAsOneTileWithTheirSum) {
    int closes = 0;
    const std::vector<Ref<IReward>> given{New<SampleReward>(Rarity::Rare, 5), New<SampleReward>(Rarity::Epic, 1),
                                          New<SampleReward>(Rarity::Rare, 7)};
    const Handle<RewardsPopupUI> popup = Show(given, closes);
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->Rewards.size(), 2u);
    EXPECT_EQ(popup->Rewards[0]->Amount->GetText(), "12");
    EXPECT_EQ(popup->Rewards[1]->Amount->GetText(), "1");
    EXPECT_EQ(given[0]->Amount(), 5) << "the caller's rewards stay as they were";
}

TEST_F(RewardsPopupTest, ALongListTakesMoreSmallerTilesARowAndAShortOneKeepsTheLayouts) {
    // Different kinds of one rarity never merge, so the popup gets exactly count tiles.
    const auto kinds = [](int count) {
        std::vector<Ref<IReward>> rewards;
        for (int kind = 0; kind < count; ++kind) {
            rewards.push_back(New<SampleReward>(Rarity::Common, 1, kind));
        }
        return rewards;
    };
    // The grid is reached through the parent of RewardRef, the object that lays the tiles out.
    const auto gridOf = [](const Handle<RewardsPopupUI>& popup) {
        return popup->RewardRef->GetTransform().Parent()->GetSceneObject().GetComponent<engine::GridLayout>();
    };
    int closes = 0;
    const Handle<RewardsPopupUI> shortList = Show(kinds(9), closes);
    ASSERT_TRUE(shortList);
    const Handle<engine::GridLayout> grid = gridOf(shortList);
    // Nine rewards keep the layout's own cell and its 3 columns, so this size serves as the
    // measure for the longer list.
    const Vector2 layoutCell = grid->CellSize;
    EXPECT_EQ(grid->Columns, 3);

    const Handle<RewardsPopupUI> longList = Show(kinds(20), closes);
    ASSERT_TRUE(longList);
    const Handle<engine::GridLayout> longGrid = gridOf(longList);
    EXPECT_EQ(longGrid->Columns, 5);
    // The width of three layout cells with their two gaps must equal five smaller cells with four
    // gaps. With a cell of 100 and a gap of 10, say, the row is 320 wide and each of the five
    // cells gets (320 - 40) / 5 = 56.
    const float rowWidth = layoutCell.X * 3 + longGrid->Spacing.X * 2;
    EXPECT_NEAR(longGrid->CellSize.X * 5 + longGrid->Spacing.X * 4, rowWidth, 0.01f) << "the grid keeps its width";
    EXPECT_EQ(longList->Rewards.size(), 20u);
}

TEST_F(RewardsPopupTest, TheBackKeyClosesAtOnceAndRunsTheCloseActionOnce) {
    int closes = 0;
    const Handle<RewardsPopupUI> popup = Show(Rewards({Rarity::Common}), closes);
    // Closes the popup past its CloseButton, so there is no first tap that only reveals, and a
    // single call is enough.
    UI::ClosePopup(&popup->GetSceneObject());
    RunFrames();
    EXPECT_FALSE(popup);
    EXPECT_EQ(closes, 1);
}

TEST_F(RewardsPopupTest, ARewardGetsTheEffectThatMatchesItsBackground) {
    int closes = 0;
    // Every sample reward lies on the epic tile, so the Legendary one takes the epic effect and Common none.
    const Handle<RewardsPopupUI> popup =
        Show(Rewards({Rarity::Common, Rarity::Epic, Rarity::Legendary, Rarity::None}), closes);
    const auto effectsOf = [&](int index) {
        // Inactive children count too, so an effect that is present but not yet shown is still
        // found.
        return popup->Rewards[index]->GetComponentsInChildren<IconUI>(Inactive::Include).size();
    };
    EXPECT_EQ(effectsOf(0), 0u);
    EXPECT_EQ(effectsOf(1), 1u);
    EXPECT_EQ(effectsOf(2), 1u);
    EXPECT_EQ(effectsOf(3), 0u);
}

// Icons are kept and reused: a shorter list switches the spare ones off instead of destroying
// them, so the row holds 5 icons while 5, then 2, then 0 of them are active.
TEST_F(RewardsPopupTest, ATooltipRowShowsTheFirstRewardsUpToItsMostAndHidesTheRest) {
    const auto view = Instantiate(Templates::Require("Menu/RewardsTooltip")->GetComponent<RewardsTooltipView>());
    const auto activeIcons = [&] {
        return std::ranges::count_if(
            view->Icons, [](const Handle<ItemIconUI>& icon) { return icon->GetSceneObject().IsActiveSelf(); });
    };
    // Seven rewards of three rarities would merge into three; five active icons show that the row
    // keeps them apart and only cuts the list at the most it is given.
    view->ShowRewards(Rewards({Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Common, Rarity::Rare, Rarity::Epic,
                               Rarity::Common}),
                      5);
    EXPECT_EQ(view->Icons.size(), 5u);
    EXPECT_EQ(activeIcons(), 5);
    view->ShowRewards(Rewards({Rarity::Common, Rarity::Rare}), 5);
    EXPECT_EQ(view->Icons.size(), 5u) << "the row never shrinks";
    EXPECT_EQ(activeIcons(), 2);
    view->ShowRewards({}, 5);
    EXPECT_EQ(activeIcons(), 0);
}

TEST_F(RewardsPopupTest, AChoiceMovesWithATapAndConfirmingGivesIt) {
    const std::vector<Ref<IReward>> rewards = Rewards({Rarity::Common, Rarity::Rare, Rarity::Epic});
    Ref<IReward> given;
    const Handle<SelectRewardUI> popup = UI::ShowPopup(UI::Config().UI.SelectRewardUI);
    // The null is the reward chosen beforehand, and without one the first of the list is taken.
    // The false means that closing does not confirm, so here the reward is given only by
    // OnConfirm.
    popup->Init(rewards, nullptr, [&given](const Ref<IReward>& reward) { given = reward; }, false, {});
    EXPECT_EQ(popup->SelectedReward, rewards[0]) << "the first is chosen when none is";
    popup->ItemListUI->Items[2]->OnTap();
    EXPECT_EQ(popup->SelectedReward, rewards[2]);
    EXPECT_EQ(popup->SelectedItemUI, popup->ItemListUI->Items[2]);
    popup->OnConfirm();
    RunFrames();
    EXPECT_EQ(given, rewards[2]);
    EXPECT_FALSE(popup);
}

TEST_F(RewardsPopupTest, TapsOnTheIconsButtonsMoveTheChoiceAgainAndAgainAndTheLastIsGiven) {
    const std::vector<Ref<IReward>> rewards = Rewards({Rarity::Common, Rarity::Rare, Rarity::Epic});
    Ref<IReward> given;
    const Handle<SelectRewardUI> popup = UI::ShowPopup(UI::Config().UI.SelectRewardUI);
    popup->Init(rewards, nullptr, [&given](const Ref<IReward>& reward) { given = reward; }, true, {});
    // A copy of the handles, taken before the taps, so that a list rebuilt by a tap would show up
    // as different icons.
    const std::vector<Handle<ItemIconUI>> icons = popup->ItemListUI->Items;
    // The last tap returns to an icon that was chosen and left before, which works only if a tap
    // leaves the other icons' actions in place.
    icons[1]->Button->onClick()();
    icons[2]->Button->onClick()();
    icons[1]->Button->onClick()();
    EXPECT_EQ(popup->SelectedReward, rewards[1]);
    EXPECT_EQ(popup->ItemListUI->Items, icons) << "a tap keeps the icons it was made on";
    EXPECT_TRUE(icons[1]->OnTapAction) << "and each icon keeps its tap";
    popup->Close();
    RunFrames();
    EXPECT_EQ(given, rewards[1]) << "closing confirms the picked reward, not the first";
}

// A preset choice need not be one of the listed rewards. It has no icon to mark, so SelectedItemUI
// stays empty, and the info button must cope with that.
TEST_F(RewardsPopupTest, AChoiceOutsideTheListMarksNoIconButIsStillGiven) {
    const std::vector<Ref<IReward>> rewards = Rewards({Rarity::Common, Rarity::Rare});
    const Ref<IReward> stranger = New<SampleReward>(Rarity::Legendary);
    Ref<IReward> given;
    int closes = 0;
    const Handle<SelectRewardUI> popup = UI::ShowPopup(UI::Config().UI.SelectRewardUI);
    popup->Init(
        rewards, stranger, [&given](const Ref<IReward>& reward) { given = reward; }, true, [&closes] { ++closes; });
    EXPECT_FALSE(popup->SelectedItemUI);
    popup->OnInfoButton();
    popup->Close();
    // Checked without running frames, so Close hands the reward over at once. On this path the
    // confirm action runs and the close action does not.
    EXPECT_EQ(given, stranger) << "closing confirms when asked to";
    EXPECT_EQ(closes, 0);
}

}
