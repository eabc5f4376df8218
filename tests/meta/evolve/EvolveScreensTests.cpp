/*
 * Checks the evolve tab's small views on real templates: the bonus list and its rows, the offer
 * tooltip, the popup for a raised bonus and the skill tooltip. The fixture supplies two bonus
 * configurations, which the tests pair with levels and hand to the views. Expected texts are
 * mostly asked of the same configuration and localisation that the views use, so the tests hold
 * whatever the wording. Frames are run wherever a view needs time to tidy its children or to react
 * to input.
 */
#include "engine/input/InputFeed.h"
#include "engine/scene/SceneObject.h"
#include "meta/evolve/EvolveBonusView.h"
#include "meta/evolve/EvolveBonusesListView.h"
#include "meta/evolve/EvolveExtraSkillUI.h"
#include "meta/evolve/EvolveSkillTooltipUI.h"
#include "meta/evolve/EvolveSpecialBonusUpgradedPopup.h"
#include "meta/heroes/EvolveBonusConfig.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/CloseButton.h"
#include "presentation/widgets/ModalWindow.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// Attack that grows by 10 a level, as the evolve tab lists it.
class EvolveScreensTest : public EngineTest {
protected:
    EvolveScreensTest() {
        // Loaded before any view exists, because the rows and tooltips compare and show localised
        // text.
        Localization::LoadAtOnce();
        Attack->SetAssetPath("Evolve/Bonuses/Attack");
        Attack->Id = 1;
        // Two points define the whole line: level 0 gives 0 and level 10 gives 100, so level 3
        // gives 30. Health climbs half as fast, to 50.
        Attack->CustomLevels = {0, 10};
        Attack->CustomValues = {0, 100};
        Health->SetAssetPath("Evolve/Bonuses/Health");
        Health->Id = 2;
        Health->CustomLevels = {0, 10};
        Health->CustomValues = {0, 50};
    }

    Ref<EvolveBonusConfig> Attack = New<EvolveBonusConfig>();
    Ref<EvolveBonusConfig> Health = New<EvolveBonusConfig>();
};

/// A list of one row beside a stray child that the list clears away.
constexpr std::string_view ListJson = R"({ "Name": "List", "EvolveBonusesListView": { "Container": "." },
  "Children": [ { "Name": "Row", "Template": "Evolve/EvolveBonusRow" }, { "Name": "Stray" } ] })";

// Counts the rows in use. A child without an EvolveBonusView counts as nothing, and a row that the
// list has switched off is left out by its own active flag.
int ActiveRows(const EvolveBonusesListView& list) {
    int active = 0;
    for (engine::Transform* child : list.Container->Children()) {
        active += child->GetComponent<EvolveBonusView>() && child->GetSceneObject().IsActiveSelf() ? 1 : 0;
    }
    return active;
}

TEST_F(EvolveScreensTest, TheListClonesItsFirstRowForMoreBonusesAndHidesTheRowsNotNeeded) {
    const Handle<EvolveBonusesListView> list = SpawnWith<EvolveBonusesListView>(ListJson);
    // The list needs this frame to clear the stray child. The template row stays, hidden, as the
    // source for further rows.
    RunFrames();
    EXPECT_EQ(list->Container->Children().size(), 1U) << "only rows stay in the container";
    EXPECT_EQ(ActiveRows(*list), 0);

    // Two bonuses and one row: the list clones the row once.
    list->SetTo({{.Config = Attack, .Level = 3}, {.Config = Health, .Level = 1}});
    EXPECT_EQ(list->Container->Children().size(), 2U);
    EXPECT_EQ(ActiveRows(*list), 2);

    // With fewer bonuses the spare row is switched off and kept, so the child count stays at two
    // while one row is active.
    list->SetTo({{.Config = Health, .Level = 1}});
    EXPECT_EQ(list->Container->Children().size(), 2U);
    EXPECT_EQ(ActiveRows(*list), 1);
}

TEST_F(EvolveScreensTest, ARaisedBonusRefillsItsOwnRowAndReplaysItsUnlockEffect) {
    const Handle<EvolveBonusesListView> list = SpawnWith<EvolveBonusesListView>(ListJson);
    RunFrames();
    list->SetTo({{.Config = Attack, .Level = 3}, {.Config = Health, .Level = 1}});
    // Rows follow the order of the bonuses passed to SetTo, so index 0 is Attack and index 1 is
    // Health. The children are copied into a vector to be picked by index.
    const std::vector<engine::Transform*> rows(list->Container->Children().begin(), list->Container->Children().end());
    const Handle<EvolveBonusView> healthRow = rows[1]->GetComponent<EvolveBonusView>();
    const Handle<EvolveBonusView> attackRow = rows[0]->GetComponent<EvolveBonusView>();
    // Kept for comparison: raising Health must leave this text as it was.
    const std::string attackBefore = attackRow->ValueText->GetText();

    list->BonusUpgraded({.Config = Health, .Level = 2});
    EXPECT_TRUE(healthRow->UnlockFx->IsActiveSelf());
    EXPECT_FALSE(attackRow->UnlockFx->IsActiveSelf());
    EXPECT_EQ(healthRow->ValueText->GetText(), Health->GetAddValueTextForLevel(2));
    EXPECT_EQ(attackRow->ValueText->GetText(), attackBefore);
}

TEST_F(EvolveScreensTest, ALockedBonusShowsOnlyItsMarkAndOfferLevelsShowTheBadge) {
    const Handle<EvolveBonusView> row = SpawnWith<EvolveBonusView>(R"({ "Template": "Evolve/EvolveBonusRow" })");
    // Level 0 means the bonus is not unlocked yet, so the mark replaces both title and value.
    row->SetTo({.Config = Attack, .Level = 0});
    EXPECT_TRUE(row->Locked->IsActiveSelf());
    EXPECT_FALSE(row->Title->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(row->ValueText->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(row->OfferBadge->IsActiveSelf());

    // The same row is filled a second time, which proves that SetTo also undoes the locked look
    // and does not just add to it.
    row->SetTo({.Config = Attack, .Level = 5, .OfferLevels = 2});
    EXPECT_FALSE(row->Locked->IsActiveSelf());
    EXPECT_TRUE(row->Title->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(row->OfferBadge->IsActiveSelf());
}

TEST_F(EvolveScreensTest, TheOfferTooltipTellsTheLevelsAndWhatTheyAdd) {
    // Levels 5 and 3 give 50 and 30: the offers' two levels add 20.
    const std::string text = EvolveBonusView::OfferTooltipText({.Config = Attack, .Level = 5, .OfferLevels = 2});
    const std::string levels = LocalizationExtensions::Localized("evolve.offer.tooltip_text", 2);
    // The gain is worked out on the values, not on the levels: 50 - 30 = 20.
    const std::string gain = Attack->GetOfferTooltipText(Attack->GetAddValueTextForValue(20));
    EXPECT_EQ(text, levels + "\n" + gain);
    // The comparison above builds its expectation from the same localised strings, so it would
    // also hold if they dropped the number. This line makes sure the 20 is really in the text.
    EXPECT_NE(text.find("20"), std::string::npos);
}

TEST_F(EvolveScreensTest, APopupIgnoresItsCloseButtonsForItsFirstHalfSecondOfRealTime) {
    const Handle<SceneObject> popup = Spawn(R"({ "Template": "Evolve/EvolveSpecialBonusUpgradedPopup" })");
    popup->GetComponent<EvolveSpecialBonusUpgradedPopup>()->SetTo(*Attack, 1);
    int closed = 0;
    popup->GetComponent<ModalWindow>()->OnClose.Add([&closed] { closed += 1; });
    const Handle<CloseButton> ok = popup->GetComponentInChildren<CloseButton>();
    // The test stops here if the template has no close button, since the calls below go through
    // this handle.
    ASSERT_TRUE(ok);
    RunSeconds(0.3F);
    // At 0.3 seconds the press falls within the first half second: no close is reported and the
    // popup object lives on.
    ok->Close();
    RunFrames();
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(popup);
    // Now 0.6 seconds have passed, and the same button closes the popup.
    RunSeconds(0.3F);
    ok->Close();
    RunFrames();
    EXPECT_EQ(closed, 1);
}

TEST_F(EvolveScreensTest, TheSkillTooltipStaysThroughATapOnItsBuyButtonAndGoesOnAnyOtherRelease) {
    const Handle<SceneObject> screen = Spawn(R"({ "Rect": "Fill", "Children": [
      { "Name": "Tile", "Template": "UI/Kit/IconButton",
        "EvolveExtraSkillUI": { "Button": ".:Button", "Tooltip": "Tip:EvolveSkillTooltipUI" } },
      { "Name": "Tip", "Active": false, "EvolveSkillTooltipUI": { "BuyButton": "Tip/Buy:Button" },
        "Children": [ { "Name": "Buy", "Template": "UI/Kit/GreenButton" } ] } ] })");
    RunFrames();
    // The tooltip starts inactive, so the search has to include inactive objects to find it.
    const Handle<EvolveSkillTooltipUI> tip = screen->GetComponentInChildren<EvolveSkillTooltipUI>(Inactive::Include);
    screen->GetComponentInChildren<EvolveExtraSkillUI>()->OnTap();
    EXPECT_TRUE(tip->GetSceneObject().IsActiveSelf());

    // The button's pressed state is set by hand. Both gestures in this test use the same finger
    // and the same point, so this flag alone decides whether the tooltip stays.
    tip->BuyButton->SetIsPointerDown(true);
    engine::InputFeed::FingerDown(1, {10, 10});
    RunFrames();
    engine::InputFeed::FingerUp(1, {10, 10});
    // The release gets two frames to take effect, here and below, so that a tooltip still open has
    // truly ignored it.
    RunFrames(2);
    EXPECT_TRUE(tip->GetSceneObject().IsActiveSelf()) << "a press on the buy button";

    tip->BuyButton->SetIsPointerDown(false);
    engine::InputFeed::FingerDown(1, {10, 10});
    RunFrames();
    engine::InputFeed::FingerUp(1, {10, 10});
    RunFrames(2);
    EXPECT_FALSE(tip->GetSceneObject().IsActiveSelf());
}

}
}
