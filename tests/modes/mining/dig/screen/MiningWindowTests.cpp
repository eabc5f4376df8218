/*
 * Plays the mining window through its own input: a tap or a dragged tool goes to the input
 * component, spends stock and changes the mine, and the views follow over later frames. The base
 * fixture prepares the profile and the saved shaft first and spawns the window last; the derived
 * ones change the depth, the shovels used or the player's VIP card. Many tests depend on the gap
 * between the mine's level, which moves at once, and the animated field, which needs RunSeconds to
 * catch up. Positions are field coordinates unless a helper turns them into grid rows or screen
 * points.
 */
#include "../MiningProfileFixture.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/UI.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "modes/mining/dig/ILevelUpdater.h"
#include "modes/mining/dig/MiningCell.h"
#include "modes/mining/dig/screen/CellUI.h"
#include "modes/mining/dig/screen/CellsUI.h"
#include "modes/mining/dig/screen/DrillEffect.h"
#include "modes/mining/dig/screen/EffectsPlayerUI.h"
#include "modes/mining/dig/screen/LevelLineUI.h"
#include "modes/mining/dig/screen/LevelRewardProgressUI.h"
#include "modes/mining/dig/screen/LevelScrollerUI.h"
#include "modes/mining/dig/screen/MiningDependenciesUI.h"
#include "modes/mining/dig/screen/MiningGameUI.h"
#include "modes/mining/dig/screen/MiningInput.h"
#include "modes/mining/dig/screen/MiningQuickPopupUI.h"
#include "modes/mining/dig/screen/MiningQuickToolToggleUI.h"
#include "modes/mining/dig/screen/MiningQuickUI.h"
#include "modes/mining/dig/screen/RewardsCollectorUI.h"
#include "modes/mining/dig/screen/ScreenRectsUI.h"
#include "modes/mining/dig/screen/ShovelRewardProgressUI.h"
#include "modes/mining/dig/screen/ToolButtonUI.h"
#include "modes/mining/dig/screen/ToolsSelectorUI.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "meta/events/IResource.h"
#include "meta/vip/VipComponent.h"
#include "meta/vip/VipConfig.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {
namespace {

/// The shipped mining window over a saved shaft: column 0 is open down to the level row.
class MiningWindowTest : public MiningProfileTest {
protected:
    static constexpr std::int32_t Level = 30;

    /// Without a shaft the window opens on a new field, as a first visit does.
    explicit MiningWindowTest(std::int32_t shovelsUsed = 0, bool shaft = true, std::int32_t shaftLevel = Level) {
        Localization::LoadAtOnce();
        // This replaces the profile, so it comes before the shaft and the shovel count are stored.
        UseProfileWithVipCards();
        if (shaft) {
            StoreShaft(shaftLevel, 0);
        }
        Model().ShovelsUsed = shovelsUsed;
        Window = Spawn(R"({ "Template": "Mining/MiningWindow" })");
        // Lets the window run a few frames, so that its views are placed before a test reads or
        // taps them.
        RunFrames(3);
        Hub = Window->GetComponent<MiningDependenciesUI>();
        Input = Window->GetComponent<MiningInput>();
    }

    /// The shipped VIP cards beside the mine, as the game loads them: one of them unlocks quick mining.
    void UseProfileWithVipCards() {
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(),
                                     ProfileConfigs{Config, Assets::Require<VipConfig>("Vip/Vip")});
        Profile->Load();
        // Makes the new profile the current player as well, so the window and the test work on the
        // same one.
        IGetCurrentPlayer::SetProfile(Profile);
    }

    CellsUI& Cells() const { return *Hub->CellsUI; }
    ToolsSelectorUI& Tools() const { return *Hub->ToolsSelectorUI; }
    MiningGame& Game() const { return Hub->Mining(); }

    /// The screen point at the middle of a grid view.
    Vector2 ScreenPointOf(std::int32_t column, std::int32_t row) const {
        // Cells are square, so the width alone gives the side. Grid row 0 is at the top while
        // screen y grows upwards, so the row is counted from the bottom: the last row's middle
        // lies half a side above the lower edge.
        const Rect cells = Hub->ScreenRectsUI->CellsRect();
        const float side = cells.Width / static_cast<float>(CellsUI::CellsCount().X);
        const std::int32_t rows = CellsUI::CellsCount().Y;
        return {cells.X + side * (static_cast<float>(column) + 0.5f),
                cells.Y + side * (static_cast<float>(rows - 1 - row) + 0.5f)};
    }

    /// The grid row that shows a field row now.
    std::int32_t GridRowOf(std::int32_t y) const { return y - Cells().Cells()[0][0]->Position().Y; }

    // Press and release come at the same point with no frame between them, so the tap is too short
    // for the preview of affected cells.
    void Tap(std::int32_t x, std::int32_t y) const {
        const Vector2 point = ScreenPointOf(x, GridRowOf(y));
        Input->OnFieldPointerDown(point);
        Input->OnFieldPointerUp(point);
    }

    std::int32_t Stock(MiningToolType tool) const { return Mining().GetToolResource(tool).GetAmount(); }

    Handle<SceneObject> Window;
    Handle<MiningDependenciesUI> Hub;
    Handle<MiningInput> Input;
};

TEST_F(MiningWindowTest, TheGridIsOneRowTallerThanTheFieldAndShowsTheWindowOfTheLevel) {
    const Vector2Int count = CellsUI::CellsCount();
    ASSERT_EQ(Cells().Cells().size(), static_cast<std::size_t>(count.Y));
    // The extra row lets the field scroll: while the top row slides out, the one below is already
    // there to slide in.
    EXPECT_EQ(count.Y, Config->Field.Height + 1);
    std::size_t views = 0;
    for (const std::vector<Handle<CellUI>>& row : Cells().Cells()) {
        EXPECT_EQ(row.size(), static_cast<std::size_t>(count.X));
        views += row.size();
    }
    EXPECT_EQ(views, static_cast<std::size_t>(count.X * count.Y));
    // The last row shown is Level + VisibleDepth, and the grid holds Height + 1 rows, so the first
    // is Height rows above that.
    const std::int32_t first = Level + Config->Field.VisibleDepth - Config->Field.Height;
    EXPECT_EQ(Cells().Cells()[0][0]->Position(), Vector2Int(0, first));
    EXPECT_EQ(Cells().Cells()[static_cast<std::size_t>(count.Y - 1)][3]->Position(),
              Vector2Int(3, Level + Config->Field.VisibleDepth));
    // The scroller takes field coordinates, column first, while the grid is indexed by row first:
    // field row first + 2 is grid row 2.
    EXPECT_EQ(Hub->LevelScrollerUI->GetCellUI(3, first + 2), Cells().Cells()[2][3]);
    // One column to the left of the grid or one row below it gives an empty handle, not the
    // nearest view.
    EXPECT_FALSE(Hub->LevelScrollerUI->GetCellUI(-1, first));
    EXPECT_FALSE(Hub->LevelScrollerUI->GetCellUI(0, first + count.Y));
}

TEST_F(MiningWindowTest, ATapDigsWithTheSelectedToolAndADescentRecyclesTheTopRow) {
    const std::int32_t shovels = Stock(MiningToolType::Shovel);
    // Kept so that the same view can be recognised after the scroll has moved it.
    const Handle<CellUI> topView = Cells().Cells()[0][0];
    // The shaft is open down to this row, so the dig takes the mine from level 30 to 31 at once,
    // before a frame has run.
    Tap(0, Level);
    EXPECT_EQ(Stock(MiningToolType::Shovel), shovels - 1);
    EXPECT_EQ(Mining().Level(), Level + 1) << "the open level row moved the level on";
    // Gives the animated field time to play the blow and scroll down one row.
    RunSeconds(3.0f);
    EXPECT_EQ(Game().LevelUpdater().FloorProgress(), Level + 1);
    EXPECT_EQ(Cells().Cells().back()[0], topView) << "the top row of views went to the bottom";
    // The recycled view now shows the row that came in from below, one deeper than the last row
    // before the tap.
    EXPECT_EQ(topView->Position().Y, Level + 1 + Config->Field.VisibleDepth);
}

TEST_F(MiningWindowTest, APickedToolIsUsedOnceAndARefusedOneStaysPicked) {
    Mining().AddToolResource(MiningToolType::Drill, 2);
    Tools().SelectTool(MiningToolType::Drill);
    // Column 3 at this depth is not open to the shaft, so the drill is refused: it costs nothing
    // and stays selected.
    Tap(3, Level + 3);
    EXPECT_EQ(Stock(MiningToolType::Drill), 2) << "a locked cell refuses the drill";
    EXPECT_EQ(Tools().SelectedToolType(), MiningToolType::Drill);

    // The open cell accepts the drill. The selection returns to the shovel although one drill is
    // left, so a special tool has to be picked again for each use.
    Tap(0, Level);
    EXPECT_EQ(Stock(MiningToolType::Drill), 1);
    EXPECT_EQ(Tools().SelectedToolType(), MiningToolType::Shovel);
}

TEST_F(MiningWindowTest, ADraggedToolAppliesWhereItIsDroppedAndNothingOffTheField) {
    Mining().AddToolResource(MiningToolType::Tnt, 2);
    // The point lies outside the cells, as the tool's button does. The drag owns the input from
    // the start but has no target cell yet.
    Tools().BeginDrag(MiningToolType::Tnt, {-100.0f, -100.0f});
    EXPECT_EQ(Input->InputSource(), MiningInput::InputSourceType::DragTool);
    EXPECT_FALSE(Input->ToolOrigin()) << "the button lies off the field";
    // Dropping the tool off the field cancels it: the stock stays at 2 and the shovel is selected
    // again.
    Tools().EndDrag({-100.0f, -100.0f});
    EXPECT_EQ(Stock(MiningToolType::Tnt), 2);
    EXPECT_EQ(Tools().SelectedToolType(), MiningToolType::Shovel);

    const Vector2 shaft = ScreenPointOf(0, GridRowOf(Level));
    Tools().BeginDrag(MiningToolType::Tnt, {-100.0f, -100.0f});
    // Raises the selector's own drag event, so the input hears of the move in the way it would
    // from a real drag.
    Tools().OnDrag.Raise(shaft);
    ASSERT_TRUE(Input->ToolOrigin());
    EXPECT_EQ(*Input->ToolOrigin(), Vector2Int(0, Level));
    // A dragged tool shows its affected cells without a wait, unlike a press on the field, which
    // has to be held.
    EXPECT_TRUE(Input->IsAffectedCellsVisible());
    Tools().EndDrag(shaft);
    EXPECT_EQ(Stock(MiningToolType::Tnt), 1);
    EXPECT_FALSE(Input->ToolOrigin());
    EXPECT_EQ(Input->InputSource(), MiningInput::InputSourceType::None);
}

TEST_F(MiningWindowTest, APressShowsThePreviewOnlyOnceHeldLongEnough) {
    const Vector2 point = ScreenPointOf(0, GridRowOf(Level));
    Input->OnFieldPointerDown(point);
    // The press is taken as a use of the tool at once; only the preview waits.
    EXPECT_EQ(Input->InputMode(), MiningInput::InputModeType::ApplyTool);
    EXPECT_FALSE(Input->IsAffectedCellsVisible());
    // The small addition carries the hold safely past the threshold, which a sum of frame times
    // might otherwise just miss.
    RunSeconds(Config->Tools.ShowAffectedCellsTime + 0.05f);
    EXPECT_TRUE(Input->IsAffectedCellsVisible());
    EXPECT_TRUE(Hub->LevelScrollerUI->GetCellUI(0, Level)->SelectedImage->GetSceneObject().IsActiveSelf());
    // The finger on the field already owns the input, so a drag that starts now must not take the
    // source over.
    Input->OnToolBeginDrag(point);
    EXPECT_EQ(Input->InputSource(), MiningInput::InputSourceType::Field) << "a drag during a touch is ignored";
    Input->OnFieldPointerUp(point);
    EXPECT_FALSE(Hub->LevelScrollerUI->GetCellUI(0, Level)->SelectedImage->GetSceneObject().IsActiveSelf());
}

/// The window one row above the first depth reward.
class DepthRewardWindowTest : public MiningWindowTest {
protected:
    // The first reward lies at depth 10, so a single descent from here reaches it.
    static constexpr std::int32_t RewardLevel = 9;

    DepthRewardWindowTest() : MiningWindowTest(0, true, RewardLevel) {
        Progress = Window->GetComponent<LevelRewardProgressUI>();
    }

    /// The animated field plays a shovel's blow after the shovel's delay; the scroll starts with it.
    void RunUntilTheShovelStrikes() { RunSeconds(Config->Tools.Shovel.ApplyDelay + 0.05f); }

    Handle<LevelRewardProgressUI> Progress;
};

TEST_F(DepthRewardWindowTest, TheRewardCanBeTakenOnceDugBeforeTheFieldHasScrolledThere) {
    ASSERT_EQ(Progress->TargetValue(), RewardLevel + 1);
    EXPECT_EQ(Progress->TargetText->GetText(), "10 m");
    // A tap before the depth is reached has to leave the target at 10.
    Progress->Reward->OnTap();
    EXPECT_EQ(Progress->TargetValue(), RewardLevel + 1) << "not reached yet: a tap takes nothing";

    Tap(0, RewardLevel);
    RunUntilTheShovelStrikes();
    // These two conditions pin down the moment under test: the target level is already 10 while
    // the shown progress is still below it. Without them a change in timing could let the test
    // pass after the scroll.
    ASSERT_EQ(Game().LevelUpdater().TargetLevel(), RewardLevel + 1);
    ASSERT_LT(Game().LevelUpdater().LevelProgress(), static_cast<float>(RewardLevel + 1));
    EXPECT_FALSE(Progress->ReadyToCollect->IsActiveSelf()) << "the field has not scrolled there yet";

    // Notes the gems before the tap, so the check holds for a reward of any size.
    const int gems = Profile->Resources().Gems();
    Progress->Reward->OnTap();
    EXPECT_GT(Profile->Resources().Gems(), gems);
    // Taking the reward moves the target on to the next depth, 25, which is far off, so the ready
    // mark stays hidden.
    EXPECT_EQ(Progress->TargetText->GetText(), "25 m");
    EXPECT_FALSE(Progress->ReadyToCollect->IsActiveSelf());
}

TEST_F(DepthRewardWindowTest, TheLevelLineReadsTheNextDepthAsSoonAsTheFieldMovesAndTheRewardMarkWhenItArrives) {
    const Handle<LevelLineUI> line = Window->GetComponent<LevelLineUI>();
    EXPECT_EQ(line->LevelText->GetText(), "9 m");
    Tap(0, RewardLevel);
    RunUntilTheShovelStrikes();
    // The progress is now between 9 and 10. The line already reads the depth being scrolled to,
    // not the one being left.
    ASSERT_GT(Game().LevelUpdater().LevelProgress(), static_cast<float>(RewardLevel));
    ASSERT_LT(Game().LevelUpdater().LevelProgress(), static_cast<float>(RewardLevel + 1));
    EXPECT_EQ(line->LevelText->GetText(), "10 m");
    EXPECT_FALSE(Progress->ReadyToCollect->IsActiveSelf());
    // By now the scroll has arrived, and the mark appears because the reward has not been taken.
    RunSeconds(3.0f);
    EXPECT_TRUE(Progress->ReadyToCollect->IsActiveSelf()) << "the reward's mark waits for the scroll";
}

/// Drill bits and cell effects played straight into the window's effects player.
class MiningEffectsWindowTest : public MiningWindowTest {
protected:
    MiningEffectsWindowTest() { Effects = Window->GetComponent<EffectsPlayerUI>(); }

    // Searches the second effects layer on each call, so bits that have vanished drop out of a new
    // result. Cell effects are counted on the first layer instead.
    std::vector<Handle<DrillEffect>> DrillBits() const {
        return Effects->EffectsLayer2->GetComponentsInChildren<DrillEffect>();
    }

    // The two directions differ in their sprite, so the right one is known by its asset.
    static bool PointsRight(const DrillEffect& bit) {
        return bit.GetComponentInChildren<engine::Image>()->GetSprite() ==
               Assets::Require<Sprite>("Mining/Effects/DrillBitRight");
    }

    Handle<EffectsPlayerUI> Effects;
};

TEST_F(MiningEffectsWindowTest, ADrillThatHitsOnlyItsCellShowsTheRightBitThatVanishesAfterAppearing) {
    const MiningConfig::DrillSettings& drill = Config->Tools.Drill;
    const Vector2Int cell{3, Level};
    // The drill's own cell is also the first and the last cell hit, so there is nothing to run
    // through on either side.
    Effects->PlayDrill(cell, cell, cell);
    const std::vector<Handle<DrillEffect>> bits = DrillBits();
    ASSERT_EQ(bits.size(), 1u);
    EXPECT_TRUE(PointsRight(*bits[0]));
    EXPECT_EQ(bits[0]->CurrentState(), DrillEffect::AnimationState::Appear);
    // With no run to follow, appearing is the bit's whole life: the delay before the first cell
    // breaks, the one after it and one step of the run.
    EXPECT_FLOAT_EQ(bits[0]->AnimationTime(), drill.DestroyFirstDelay + drill.AfterFirstDelay + drill.SpeedDelay);
    RunSeconds(bits[0]->AnimationTime() + 0.1f);
    EXPECT_TRUE(DrillBits().empty()) << "no way to run: the bit is gone after appearing";
}

TEST_F(MiningEffectsWindowTest, ADrillAtTheLeftEdgeRunsOnlyRightAndEndsOnItsLastCell) {
    const Handle<LevelScrollerUI> scroller = Hub->LevelScrollerUI;
    const Vector2Int start{0, Level};
    const Vector2Int end{4, Level};
    // The start is also the leftmost cell, so no left bit is made and the right one runs from
    // column 0 to column 4.
    Effects->PlayDrill(start, start, end);
    const std::vector<Handle<DrillEffect>> bits = DrillBits();
    ASSERT_EQ(bits.size(), 1u);
    EXPECT_TRUE(PointsRight(*bits[0]));
    // Read while the bit is still appearing, because the same call gives the length of the run
    // once the state changes.
    const float appear = bits[0]->AnimationTime();
    RunSeconds(appear + 0.05f);
    ASSERT_EQ(bits[0]->CurrentState(), DrillEffect::AnimationState::Move);
    // Four cells lie between column 0 and column 4, and each takes one SpeedDelay.
    EXPECT_FLOAT_EQ(bits[0]->AnimationTime(), 4.0f * Config->Tools.Drill.SpeedDelay);
    const float x = bits[0]->GetTransform().Position().X;
    // Just after the start of the run the bit is between the two end cells, so it neither waits at
    // the start nor jumps to the end.
    EXPECT_GT(x, scroller->GetCellUIWorldPosition(start).X);
    EXPECT_LT(x, scroller->GetCellUIWorldPosition(end).X);
    RunSeconds(1.0f);
    EXPECT_TRUE(DrillBits().empty());
}

TEST_F(MiningEffectsWindowTest, ACellWithoutEffectsOfItsTypeShowsNone) {
    // Changes the cell's type by hand, because indestructible cells have no damage or destroy
    // effect to show.
    dynamic_cast<MiningCell&>(Game().GetCell(3, Level + 2)).SetType(MiningCellType::Indestructible);
    const std::size_t before = Effects->EffectsLayer1->ChildCount();
    Effects->PlayDamageCell(3, Level + 2);
    Effects->PlayDestroyCell(3, Level + 2);
    EXPECT_EQ(Effects->EffectsLayer1->ChildCount(), before);
    // The sand cell one row up does add a child, which proves that the count above would have
    // noticed an effect.
    Effects->PlayDamageCell(3, Level + 1);
    EXPECT_EQ(Effects->EffectsLayer1->ChildCount(), before + 1) << "sand has its damage effect";
}

/// The same window with more shovels used than the first shovel reward needs.
class ShovelRewardWindowTest : public MiningWindowTest {
protected:
    // The 22 shovels used are more than the first step asks for and, less that step, fewer than
    // the second asks for.
    ShovelRewardWindowTest() : MiningWindowTest(22) {}
};

TEST_F(ShovelRewardWindowTest, AFullBarIsCollectedAndRefillsFromEmptyToTheSurplus) {
    const Handle<ShovelRewardProgressUI> progress = Window->GetComponent<ShovelRewardProgressUI>();
    const std::int32_t firstTarget = Config->ProgressRewards.ShovelRewards.Steps[0];
    const std::int32_t secondTarget = Config->ProgressRewards.ShovelRewards.Steps[1];
    // The text shows the real count even above the target, while the slider stops at full.
    EXPECT_EQ(progress->Text->GetText(), std::to_string(22) + "/" + std::to_string(firstTarget));
    EXPECT_FLOAT_EQ(progress->Slider->Value(), 1.0f);
    EXPECT_TRUE(progress->ReadyCollect->IsActiveSelf());

    // Collecting takes the first target off the count. The text changes at once, but the bar
    // starts again from 0 and grows to the surplus.
    progress->CollectReward();
    EXPECT_EQ(progress->Text->GetText(), std::to_string(22 - firstTarget) + "/" + std::to_string(secondTarget));
    EXPECT_FLOAT_EQ(progress->SliderValue(), 0.0f);
    // Halfway through the smoothing time the bar has to be strictly between empty and the surplus,
    // so it really moves and does not jump.
    RunSeconds(progress->SmoothTime * 0.5f);
    EXPECT_GT(progress->SliderValue(), 0.0f);
    EXPECT_LT(progress->SliderValue(), static_cast<float>(22 - firstTarget));
    // Together with the half before, this is one and a half times the smoothing time, enough for
    // the bar to settle exactly on the surplus.
    RunSeconds(progress->SmoothTime);
    EXPECT_FLOAT_EQ(progress->SliderValue(), static_cast<float>(22 - firstTarget));
    EXPECT_FALSE(progress->ReadyCollect->IsActiveSelf());
}

/// The window of a player whose VIP card unlocks quick mining.
class QuickMiningWindowTest : public MiningWindowTest {
protected:
    QuickMiningWindowTest() : MiningWindowTest(0, false) {
        // The base constructor has already spawned the window, so the card is bought while it is
        // open.
        Profile->Vip().CompletePurchaseVipLevel(Profile->Vip().GetQuickMiningUnlockedLevelIndex(), 7, true);
        Quick = Window->GetComponent<MiningQuickUI>();
    }

    void SetShovels(std::int32_t amount) const {
        IResource& shovels = Mining().GetToolResource(MiningToolType::Shovel);
        // Empties the stock before adding, so the result does not depend on how many shovels the
        // player began with.
        shovels.Consume(shovels.GetAmount());
        shovels.Add(amount);
    }

    Handle<MiningQuickUI> Quick;
};

TEST_F(QuickMiningWindowTest, ARunSpendsTheToolsItMayAndEndsWhenItCanDoNoMore) {
    ASSERT_TRUE(Mining().IsQuickMiningUnlocked());
    // Two shovels are below what one run may spend, so the run's target is to use them all.
    SetShovels(2);
    Quick->StartMining(QuickMiningMode::Depth);
    ASSERT_TRUE(Quick->IsMining());
    // The blocker covers the screen during a run, so that taps cannot mix with the digging done
    // for the player.
    EXPECT_TRUE(Quick->InputBlocker->GetSceneObject().IsActiveSelf());
    EXPECT_FLOAT_EQ(Quick->AnimationsSpeedMultiplier(), Config->QuickMining.AnimationsSpeedMultiplier);
    EXPECT_EQ(Quick->TargetShovelsCount(), 0) << "fewer shovels than a run may spend: all of them";

    Quick->OpenQuickMiningPopup();
    // The request to open the popup is dropped while mining, not kept for later.
    EXPECT_EQ(UI::PopupsCount(), 0) << "no popup while a run is active";
    // Long enough for both digs at the raised animation speed, after which the run has to end by
    // itself and put the speed back to 1.
    RunSeconds(10.0f);
    EXPECT_FALSE(Quick->IsMining());
    EXPECT_FALSE(Quick->InputBlocker->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(Stock(MiningToolType::Shovel), 0);
    EXPECT_FLOAT_EQ(Quick->AnimationsSpeedMultiplier(), 1.0f);
}

TEST_F(QuickMiningWindowTest, NothingStartsWhenEveryAllowedToolIsAtItsTarget) {
    SetShovels(0);
    // With no shovels a run has nothing to spend. It must not begin at all, or the blocker and the
    // reward collection would stay on with no dig to end them.
    Quick->StartMining(QuickMiningMode::Balance);
    EXPECT_FALSE(Quick->IsMining());
    EXPECT_FALSE(Quick->InputBlocker->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(Hub->RewardsCollectorUI->IsCollectingRewards());
}

TEST_F(QuickMiningWindowTest, ThePopupCountsWhatARunMaySpendAndKeepsTheShovelAsTheLastTool) {
    SetShovels(3);
    // Four more than one run may spend, so the count shows the limit and not the stock. The 3
    // shovels are under their own limit and are shown in full.
    Mining().AddToolResource(MiningToolType::Tnt, Config->QuickMining.MaxTnt + 4);
    Quick->OpenQuickMiningPopup();
    ASSERT_TRUE(UI::ActivePopup());
    const Handle<MiningQuickPopupUI> popup = UI::ActivePopup()->GetComponent<MiningQuickPopupUI>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->StartButton->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(popup->BuyCardButton->GetSceneObject().IsActiveSelf());
    // Keyed by tool, so that two toggles for the same tool would merge and fail the size check
    // below.
    std::map<MiningToolType, Handle<MiningQuickToolToggleUI>> toggles;
    for (const Handle<MiningQuickToolToggleUI>& toggle : popup->ToolToggles) {
        toggles[toggle->Tool] = toggle;
    }
    ASSERT_EQ(toggles.size(), 3u);
    EXPECT_EQ(toggles[MiningToolType::Shovel]->CountText->GetText(), "3");
    EXPECT_EQ(toggles[MiningToolType::Tnt]->CountText->GetText(), std::to_string(Config->QuickMining.MaxTnt));

    for (const auto& [tool, toggle] : toggles) {
        // Clicks just the toggles that are on, since a click on one that is off would turn it on
        // again.
        if (toggle->Selected->IsActiveSelf()) {
            toggle->OnClicked();
        }
    }
    // The choice is read from the mine and not from the popup, so a click has to reach the stored
    // setting as well as the mark.
    EXPECT_EQ(Mining().GetQuickMiningEnabledTools(), std::set<MiningToolType>{MiningToolType::Shovel});
    EXPECT_TRUE(toggles[MiningToolType::Shovel]->Selected->IsActiveSelf()) << "the last tool cannot be turned off";
    EXPECT_FALSE(toggles[MiningToolType::Drill]->Selected->IsActiveSelf());
}

TEST_F(MiningWindowTest, ADraggedIconComesBackToItsButton) {
    const Handle<ToolButtonUI> tnt = Tools().ToolButtons().at(MiningToolType::Tnt);
    engine::RectTransform& icon = *tnt->IconContainer;
    // The icon's parent and place are noted before the drag, since the drag changes both.
    const Handle<engine::Transform> parent = icon.Parent();
    const Vector2 placed = icon.AnchoredPosition();
    engine::PointerEvent drag;
    drag.Position = ScreenPointOf(3, 2);
    tnt->OnBeginDrag(drag);
    // The drag moves the icon under a container of its own, out of the button.
    EXPECT_EQ(icon.Parent(), &tnt->DragContainer->GetTransform());
    drag.Position = ScreenPointOf(4, 5);
    tnt->OnDrag(drag);
    tnt->OnEndDrag(drag);
    // Both have to come back: an anchored position is relative to the parent, so restoring just
    // one would leave the icon in the wrong place.
    EXPECT_EQ(icon.Parent(), parent);
    EXPECT_EQ(icon.AnchoredPosition(), placed);
}

}
}
