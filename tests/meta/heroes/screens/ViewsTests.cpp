/*
 * Checks small hero-screen views one at a time. A test builds a view from an inline JSON scene,
 * feeds it values, mostly through SetTo, and reads back the text, colour, fill amount or
 * visibility that follows. The cases are chosen at the edges: halves in rounding, settings that
 * run out, ranks below one, a zero difference. The backdrop test differs in that its input is the
 * scroll position of a list, so it has to run frames before it reads the result.
 */
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "meta/heroes/TraitPreset.h"
#include "meta/heroes/screens/InventoryBackground.h"
#include "meta/heroes/screens/PowerChangedFx.h"
#include "meta/heroes/screens/RankLabel.h"
#include "meta/heroes/screens/RaritySwitcher.h"
#include "meta/heroes/screens/TraitsListView.h"
#include "meta/heroes/screens/ValueDiffIndicator.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class ViewsTest : public EngineTest {
protected:
    /// A list with one trait view of three star icons.
    static Handle<TraitsListView> TraitsList() {
        // References in the JSON are written "object:component", and "." is the object itself, so
        // new trait views go straight under the list's own object. The row named as BonusView is
        // also a child of the list, which lets a test use it directly as a trait view.
        return SpawnWith<TraitsListView>(
            R"({ "TraitsListView": { "BonusView": "Row:TraitView", "BonusesContainer": "." },
          "Children": [ { "Name": "Row", "TraitView": { "NewMark": "New", "Ranks": ["S1:Image", "S2:Image", "S3:Image"] },
            "Children": [ { "Name": "New" }, { "Name": "S1", "Image": {} }, { "Name": "S2", "Image": {} },
                          { "Name": "S3", "Image": {} } ] } ] })");
    }
};

/// Traits handed out as they are.
class SampleTraits final : public ITraitsList {
public:
    explicit SampleTraits(std::vector<Trait> traits) : _traits(std::move(traits)) {}
    // Hands out a copy, so the sample stays the same however often a view asks for it.
    std::vector<Trait> GetTraits() const override { return _traits; }

private:
    std::vector<Trait> _traits;
};

// Each trait gets a preset of its own; only the active flag and the star count vary between the
// samples.
Trait MakeTrait(bool active, float stars = 0.0f) {
    Trait trait;
    trait.IsActive = active;
    trait.Config = New<TraitPresetEquip>();
    trait.Stars = stars;
    return trait;
}

TEST_F(ViewsTest, ThePowerCountsAfterItsDelayAndRoundsHalvesToEven) {
    const Handle<PowerChangedFx> fx = SpawnWith<PowerChangedFx>(R"({ "PowerChangedFx": {
        "ValueText": "Value", "BonusText": "Bonus", "UpgradeContainer": "Up", "DowngradeContainer": "Down",
        "Delay": 0.5, "AnimTime": 1, "ToCurrencyString": false },
      "Children": [ { "Name": "Value", "Label": "" }, { "Name": "Bonus", "Label": "" }, { "Name": "Up" }, { "Name": "Down" } ] })");
    // The test writes Time itself and calls Recompute by hand, so the component is switched off
    // and its own update can't move the clock in between.
    fx->SetEnabled(false);
    fx->SetTo(1000, 1200);
    // Counting runs from Delay to Delay + AnimTime, here 0.5 to 1.5 seconds. At 1.0 half the time
    // is gone, so 1000 + 200 * 0.5 = 1100; at 3.0 the value stays at the target instead of running
    // past it.
    for (const auto& [time, shown] : {std::pair{0.5f, 1000}, {1.0f, 1100}, {1.5f, 1200}, {3.0f, 1200}}) {
        fx->Time = time;
        fx->Recompute();
        EXPECT_EQ(fx->CurrentValue, shown) << time;
    }
    fx->Redraw();
    EXPECT_EQ(fx->BonusText->GetText(), "+200");
    EXPECT_TRUE(fx->UpgradeContainer->IsActiveSelf());

    // The two halves are needed together: rounding half up would give 3 and 4, cutting off would
    // give 2 and 3, and only rounding to the even neighbour gives 2 and 4.
    fx->SetTo(0, 5);
    fx->Time = 1.0f;  // Half way: 2.5.
    fx->Recompute();
    EXPECT_EQ(fx->CurrentValue, 2);
    fx->SetTo(0, 7);
    fx->Time = 1.0f;  // 3.5.
    fx->Recompute();
    EXPECT_EQ(fx->CurrentValue, 4);

    // No Recompute or Redraw follows here, so SetTo alone has to swap the containers and write the
    // difference. The text is searched for "-200" rather than compared, which leaves room for
    // other characters around the number.
    fx->SetTo(1200, 1000);
    EXPECT_TRUE(fx->DowngradeContainer->IsActiveSelf());
    EXPECT_FALSE(fx->UpgradeContainer->IsActiveSelf());
    EXPECT_NE(fx->BonusText->GetText().find("-200"), std::string::npos);
}

TEST_F(ViewsTest, RaritySwitchersFallBackToTheFirstEntryAndIgnoreNone) {
    const Handle<RarityColorSwitcher> colors = SpawnWith<RarityColorSwitcher>(R"({ "Image": {},
        "RarityColorSwitcher": { "Image": ".:Image", "RaritySettings": ["#ff0000", "#00ff00", "#0000ff"] } })");
    // Uncommon takes the second of the three entries, which is green.
    colors->SetTo(Rarity::Uncommon);
    EXPECT_EQ(colors->Image->GetColor().G, 1.0f);
    // Three entries don't reach as far as Epic, so the first one, red, is used.
    colors->SetTo(Rarity::Epic);
    EXPECT_EQ(colors->Image->GetColor().R, 1.0f);
    // None is stored as the current rarity but leaves the picture alone: the red of the step
    // before is still there.
    colors->SetTo(Rarity::None);
    EXPECT_EQ(colors->Rarity, Rarity::None);
    EXPECT_EQ(colors->Image->GetColor().R, 1.0f);

    // Without entries there is no first one to fall back to, and the image turns fully
    // transparent.
    colors->RaritySettings.clear();
    colors->SetTo(Rarity::Common);
    EXPECT_EQ(colors->Image->GetColor().A, 0.0f);
}

TEST_F(ViewsTest, ARankLabelHidesBelowOneAndShowsPlusTheRank) {
    const Handle<RankLabel> label = SpawnWith<RankLabel>(
        R"({ "RankLabel": { "RankAmount": "Amount" }, "Children": [ { "Name": "Amount", "Label": "" } ] })");
    // Rank 0 hides the label's whole object, not just its text, so the next SetTo also has to show
    // it again.
    label->SetTo(Rarity::Rare, 0);
    EXPECT_FALSE(label->GetSceneObject().IsActiveSelf());
    label->SetTo(Rarity::Rare, 3);
    EXPECT_TRUE(label->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(label->RankAmount->GetText(), "+3");
}

TEST_F(ViewsTest, TraitStarsFillUpToTheFractionAndStopAtFour) {
    const Handle<TraitsListView> list = TraitsList();
    const Handle<TraitView> view = list->BonusView;
    // Each icon takes what is left of the stars after those before it, held between 0 and 1: for
    // 2.5 the fills are 1, 1 and 0.5.
    view->SetTo(MakeTrait(true, 2.5f), false);
    ASSERT_EQ(view->Ranks.size(), 3U);
    EXPECT_EQ(view->Ranks[0]->FillAmount(), 1.0f);
    EXPECT_EQ(view->Ranks[2]->FillAmount(), 0.5f);

    // 4.6 stars need more than the three icons of the scene, so the view adds a fourth and stops
    // there; the remaining 0.6 is not drawn.
    view->SetTo(MakeTrait(true, 4.6f), false);
    ASSERT_EQ(view->Ranks.size(), 4U);
    for (const Handle<engine::Image>& star : view->Ranks) {
        EXPECT_EQ(star->FillAmount(), 1.0f);
    }
    // The added icon stays in Ranks when the stars drop, so it must be emptied as well or it would
    // keep the fill of the previous trait.
    view->SetTo(MakeTrait(true, 1.0f), false);
    EXPECT_EQ(view->Ranks[1]->FillAmount(), 0.0f);  // Two icons: one full, one empty; the rest empty too.
    EXPECT_EQ(view->Ranks[3]->FillAmount(), 0.0f);
}

TEST_F(ViewsTest, OnlyTraitsThatAChangeMadeActiveAreNew) {
    const Handle<TraitsListView> list = TraitsList();
    const SampleTraits now({MakeTrait(true), MakeTrait(true), MakeTrait(true)});
    const SampleTraits before({MakeTrait(true), MakeTrait(false)});  // Shorter: the third compares with the last.
    list->NewOnly = true;
    list->SetTo(now, &before);
    const auto views = list->GetComponentsInChildren<TraitView>();
    // The first trait was active before and drops out. The second went from inactive to active,
    // and the third is measured against the same inactive entry, so two remain.
    ASSERT_EQ(views.size(), 2U);
    EXPECT_TRUE(views[0]->NewMark->IsActiveSelf());

    list->SetTo(now, nullptr);
    EXPECT_FALSE(list->GetSceneObject().IsActiveSelf());  // Nothing new without a previous item, and it hides.
}

TEST_F(ViewsTest, ADifferenceShowsItsSignAndZeroHidesIt) {
    const Handle<ValueDiffIndicator> diff = SpawnWith<ValueDiffIndicator>(R"({ "ValueDiffIndicator": {
        "Amount": "Amount", "ArrowUp": "Up", "ArrowDown": "Down" },
      "Children": [ { "Name": "Amount", "Label": "" }, { "Name": "Up" }, { "Name": "Down" } ] })");
    // A negative number brings its own minus, while a positive one has to be given its plus, as
    // the 7 below shows.
    diff->SetTo(-12);
    EXPECT_EQ(diff->Amount->GetText(), "-12");
    EXPECT_TRUE(diff->ArrowDown->IsActiveSelf());
    diff->SetTo(7);
    EXPECT_EQ(diff->Amount->GetText(), "+7");
    EXPECT_FALSE(diff->ArrowDown->IsActiveSelf());
    diff->SetTo(0);
    EXPECT_FALSE(diff->GetSceneObject().IsActiveSelf());
}

TEST_F(ViewsTest, TheInventoryBackdropFollowsTheScrollWithinItsOffsetsAndWhenTheListIsLocked) {
    // The content is far taller than a usual view and movement is unrestricted, so the scroll view
    // doesn't pull the content back from positions beyond its ends, such as -20.
    const Handle<InventoryBackground> backdrop = SpawnWith<InventoryBackground>(R"({ "Rect": "Fill",
      "InventoryBackground": { "ScrollRect": "List:ScrollView", "MaxOffset": 100, "MinOffset": 10 },
      "Children": [ { "Name": "List", "Rect": "Fill", "ScrollView": { "Content": "Content:RectTransform", "Movement": "Unrestricted" },
        "Children": [ { "Name": "Content", "Rect": { "Anchor": "TopEdge", "Size": [0, 3000] } },
                      { "Name": "Lock", "Active": false, "InventoryScrollLocker": {} } ] } ] })");
    RunFrames();
    const RectTransform& rect = backdrop->GetRectTransform();
    const Handle<engine::ScrollView> list = backdrop->ScrollRect;
    const auto scrollTo = [&list](float y) {
        // Moving the content stands in for a drag; the frames afterwards let the scroll view
        // notice it and tell the backdrop.
        list->Content->SetAnchoredPosition({0.0f, y});
        RunFrames();
    };
    struct Case {
        float Y;
        float Offset;
    };
    // The offset is MaxOffset minus the scroll, but not less than MinOffset: 100 - 60 = 40, while
    // 100 - 500 is raised to 10. Nothing caps it from above, so pulling the list down by 20 gives
    // 120.
    for (const Case& each : {Case{0.0f, 100.0f}, Case{60.0f, 40.0f}, Case{500.0f, 10.0f}, Case{-20.0f, 120.0f}}) {
        scrollTo(each.Y);
        // The rectangle loses the offset in height and moves down by half of it, which, with a
        // centred pivot, keeps the bottom edge in place and lowers the top edge by the full
        // offset.
        EXPECT_FLOAT_EQ(rect.AnchoredPosition().Y, -0.5f * each.Offset) << each.Y;
        EXPECT_FLOAT_EQ(rect.SizeDelta().Y, -each.Offset) << each.Y;
    }

    // Locked, the list reports no scrolling; the backdrop catches up when the list's state changes.
    list->Content->SetAnchoredPosition({0.0f, 30.0f});
    // The content was moved with no frame in between, so the list is locked before it could report
    // the move. The last offset was 120; reading 100 - 30 = 70 shows that the change of state
    // alone made the backdrop follow.
    list->GetSceneObject().GetTransform().Find("Lock")->GetSceneObject().SetActive(true);
    RunFrames();
    EXPECT_FALSE(list->IsEnabled());
    EXPECT_FLOAT_EQ(rect.SizeDelta().Y, -70.0f);
}

}
}
