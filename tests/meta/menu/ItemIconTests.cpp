/*
 * Drives ItemIconUI, which shows anything that implements IIconUIData, together with the list and
 * the popups around it. The first tests mostly use small inline layouts and SampleItem to check
 * the fill, stars, progress text, tap actions and reuse of list icons. The later ones put the
 * game's icon template over the equipment fixture, with a menu interface and a tooltip manager in
 * place, and check what a tap opens. The usual order is Init, then OnTap, then a look at the
 * active popup. A new Init replaces what the former one showed but keeps a tap action set by the
 * owner.
 */
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "meta/heroes/EquipmentFixture.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/heroes/HeroInfoDetailedUI.h"
#include "meta/heroes/PetConfig.h"
#include "meta/heroes/screens/EquipmentItemDetails.h"
#include "meta/menu/IIconUIData.h"
#include "meta/menu/IIconUIDataTooltip.h"
#include "meta/menu/ItemIconRankUI.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/ItemListUI.h"
#include "meta/menu/UI.h"
#include "meta/pets/PetInfoUI.h"
#include "meta/pets/PetItem.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/rewards/kinds/EquipmentItemRewards.h"
#include "meta/rewards/kinds/HeroRewards.h"
#include "meta/rewards/kinds/PetRewards.h"
#include "presentation/widgets/AndroidBackButton.h"
#include "presentation/widgets/tooltips/TextWithTitleTooltip.h"
#include "support/EngineTest.h"
#include "support/game/MenuInterface.h"

namespace game {

namespace {

/// A thing with an amount and stars.
class SampleItem final : public IIconUIData {
public:
    SampleItem(std::string amount, int stars) : _amount(std::move(amount)), _stars(stars) {}

    Ref<Sprite> IconUI() const override { return Assets::Require<Sprite>("UI/Icons/Helmet"); }
    // Having no background of its own makes the icon keep the one from its layout.
    Ref<Sprite> IconBackUI() const override { return nullptr; }
    game::Rarity RarityUI() const override { return Rarity::Rare; }
    std::string CaptionUI() const override { return "Helmet"; }
    std::string DescriptionUI() const override { return "Keeps a head on"; }
    std::string AmountUI() const override { return _amount; }
    int StarsUI() const override { return _stars; }

private:
    std::string _amount;
    int _stars;
};

class ItemIconTest : public EngineTest {
protected:
    // The layout holds a single star, so further stars found by a test were made by the icon. No
    // CanvasGroup is wired here; the test about taking taps builds its own layout for that.
    static Handle<ItemIconUI> Icon() {
        return SpawnWith<ItemIconUI>(R"({ "Rect": { "Size": [224, 224] }, "Image": "UI/Tiles/Common",
            "ItemIconUI": { "Background": ".:Image", "Icon": "Icon", "Amount": "Amount", "RankContainer": "Ranks",
                            "Ranks": ["Star"] },
            "Children": [
              { "Name": "Icon", "Image": "UI/Icons/Coin" },
              { "Name": "Amount", "Label": "" },
              { "Name": "Ranks", "Children": [{ "Name": "Star", "Image": "UI/Icons/Star",
                                                  "ItemIconRankUI": { "Icon": ".:Image" } }] } ] })");
    }

    // The amounts are the indices as text, and no item has stars.
    static std::vector<Ref<IIconUIData>> Items(int count) {
        std::vector<Ref<IIconUIData>> items;
        for (int index = 0; index < count; ++index) {
            items.push_back(New<SampleItem>(std::to_string(index), 0));
        }
        return items;
    }
};

}

TEST_F(ItemIconTest, AnIconShowsItsThingAndKeepsTheLayoutsBackgroundWithoutOne) {
    const Handle<ItemIconUI> icon = Icon();
    // Taken before Init, since afterwards there would be nothing to compare the background with.
    const Ref<Sprite> layoutBack = icon->Background->GetSprite();
    icon->Init(New<SampleItem>("Lv.1", 0));
    EXPECT_EQ(icon->Icon->GetSprite(), Assets::Require<Sprite>("UI/Icons/Helmet"));
    EXPECT_EQ(icon->Background->GetSprite(), layoutBack);
    EXPECT_EQ(icon->Amount->GetText(), "Lv.1");
    EXPECT_FALSE(icon->RankContainer->IsActiveSelf());
}

TEST_F(ItemIconTest, StarsAreCopiedAsNeededCentredAndHiddenWhenFewer) {
    const Handle<ItemIconUI> icon = Icon();
    icon->Init(New<SampleItem>("", 3));
    ASSERT_EQ(icon->Ranks.size(), 3u);
    // Three stars are spread evenly around zero, so the first and the last lie one RanksOffset to
    // either side.
    EXPECT_FLOAT_EQ(icon->Ranks[0]->GetTransform().LocalPosition().X, -icon->RanksOffset);
    EXPECT_FLOAT_EQ(icon->Ranks[2]->GetTransform().LocalPosition().X, icon->RanksOffset);
    // Stars that are no longer needed are switched off and stay in Ranks, so index 2 is still
    // valid below.
    icon->Init(New<SampleItem>("", 1));
    EXPECT_TRUE(icon->Ranks[0]->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(icon->Ranks[2]->GetSceneObject().IsActiveSelf());
}

TEST_F(ItemIconTest, TheGamesIconTemplateDrawsItsStarsOnlyForAThingWithStars) {
    const auto icon = SpawnWith<ItemIconUI>(R"({ "Template": "Menu/ItemIcon" })");
    icon->Init(New<SampleItem>("", 0));
    EXPECT_FALSE(icon->RankContainer->IsActiveSelf());
    // The fill before this one hid the container, so this one has to show it again.
    icon->Init(New<SampleItem>("", 3));
    EXPECT_TRUE(icon->RankContainer->IsActiveSelf());
    ASSERT_EQ(icon->Ranks.size(), 3u);
    EXPECT_TRUE(icon->Ranks[2]->Icon->GetSprite());
}

TEST_F(ItemIconTest, ProgressReadsRedOnlyWhileItFallsShortAndATapActionOutlivesANewFill) {
    const Handle<ItemIconUI> icon = Icon();
    icon->SetProgress(3, 5);
    // The colour tag wraps just the current value, and only while it is below the target; 5 of 5
    // counts as enough and stays plain.
    EXPECT_EQ(icon->Amount->GetText(), "<color=red>3</color>/5");
    icon->SetProgress(5, 5);
    EXPECT_EQ(icon->Amount->GetText(), "5/5");

    int taps = 0;
    icon->SetOnTapAction([&taps] { ++taps; });
    // The fill comes after the action is set, to show that Init does not clear it.
    icon->Init(New<SampleItem>("", 0));
    icon->OnTap();
    EXPECT_EQ(taps, 1);
}

TEST_F(ItemIconTest, AKeptTapActionRunsButOnlyItsOwnerMakesTheIconTakeTaps) {
    const auto icon = SpawnWith<ItemIconUI>(R"({ "Rect": { "Size": [224, 224] }, "CanvasGroup": {},
        "ItemIconUI": { "Icon": "Icon", "CanvasGroup": ".:CanvasGroup" },
        "Children": [{ "Name": "Icon", "Image": "UI/Icons/Coin" }] })");
    int taps = 0;
    icon->SetOnTapAction([&taps] { ++taps; });
    // Blocking raycasts is what lets the icon receive a tap, so this flag tells whether it takes
    // any.
    EXPECT_TRUE(icon->CanvasGroup->BlocksRaycasts());
    icon->Init(New<SampleItem>("", 0));
    EXPECT_FALSE(icon->CanvasGroup->BlocksRaycasts()) << "the new fill shows nothing on a tap";
    // Calling OnTap directly goes past the raycast check, which shows that the action is still
    // stored although the icon takes no taps.
    icon->OnTap();
    EXPECT_EQ(taps, 1) << "the action is kept all the same";
    icon->SetOnTapAction([&taps] { ++taps; });
    EXPECT_TRUE(icon->CanvasGroup->BlocksRaycasts());
    // Passing null removes the action, and the icon stops taking taps with it.
    icon->SetOnTapAction(nullptr);
    EXPECT_FALSE(icon->CanvasGroup->BlocksRaycasts());
}

TEST_F(ItemIconTest, AListKeepsItsIconsAndHidesThoseItDoesNotNeed) {
    const auto list = SpawnWith<ItemListUI>(R"({ "ItemListUI": { "RewardRef": "Grid/Ref" },
        "Children": [{ "Name": "Grid", "Children": [{ "Name": "Ref", "Template": "Menu/ItemIcon" }] }] })");
    list->Init(Items(4));
    ASSERT_EQ(list->Items.size(), 4u);
    // Kept so that the check after the shorter fill looks at this very icon.
    const Handle<ItemIconUI> fourth = list->Items[3];
    // Going from four items to two leaves four icons in the list, with the last two inactive.
    // RewardRef is a pattern and stays hidden itself.
    list->Init(Items(2));
    EXPECT_EQ(list->Items.size(), 4u);
    EXPECT_TRUE(list->Items[1]->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(fourth->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(list->RewardRef->GetSceneObject().IsActiveSelf());
}

namespace IconSamples {

/// Remembers what it was opened for.
class SampleOwnPopup final : public IIconUIDataTooltip {
public:
    // Stores the data it is given, so a test can check that it is the object the icon was filled
    // with.
    void Init(const Ref<IIconUIData>& iconUI) override { Shown = iconUI; }

    Ref<IIconUIData> Shown;
};

}

// Tells the engine's reflection that this popup is an IIconUIDataTooltip; the empty body describes
// no fields.
DESCRIBE(IconSamples::SampleOwnPopup, IIconUIDataTooltip) {}

using IconSamples::SampleOwnPopup;

namespace {

/// A thing that opens a popup of its own on tap.
class ThingWithItsOwnPopup final : public IIconUIData {
public:
    explicit ThingWithItsOwnPopup(Handle<IIconUIDataTooltip> popup) : _popup(std::move(popup)) {}

    Ref<Sprite> IconUI() const override { return Assets::Require<Sprite>("UI/Icons/Coin"); }
    game::Rarity RarityUI() const override { return Rarity::Epic; }
    std::string CaptionUI() const override { return "Coin"; }
    std::string DescriptionUI() const override { return "Shiny"; }
    std::string AmountUI() const override { return {}; }
    // Offering a popup here makes a tap open it in place of the icon's ordinary tooltip.
    Handle<IIconUIDataTooltip> Tooltip() const override { return _popup; }

private:
    Handle<IIconUIDataTooltip> _popup;
};

/// The game's icon over the equipment fixture's profile, under a menu interface that popups open in.
class ItemIconDetailsTest : public EquipmentFixture {
protected:
    ItemIconDetailsTest() {
        // The game's config outlives this fixture, so its own catalogue is put aside here and
        // restored in the destructor.
        _catalogue = Game::Config()->Equipments;
        // The details popup and the progress bar are the game's templates, put into the fixture's
        // catalogue before it replaces the game's.
        Catalogue->ItemUI = Templates::Require("Equipment/ItemDetails")->GetComponent<EquipmentItemDetails>();
        Catalogue->PartProgress = Templates::Require("Menu/PartProgress");
        // The Rank sprite is the one the star test expects to find on the first star.
        Catalogue->Rarities = {{.Rank = Assets::Require<Sprite>("Equipment/Stars/Common"), .Copy = Material}};
        Game::Config()->Equipments = Catalogue;
        IGetCurrentPlayer::SetProfile(Profile);
        SpawnMenuInterface();
        Instantiate(Templates::Require("UI/TooltipsManager"));
        // Made last, when the config, profile, menu interface and tooltip manager are in place.
        Icon = SpawnWith<ItemIconUI>(R"({ "Template": "Menu/ItemIcon" })");
    }

    ~ItemIconDetailsTest() override {
        // Popups go first, while the profile and the catalogue they may still show are in place.
        UI::DestroyAllPopups();
        IGetCurrentPlayer::SetProfile(nullptr);
        Game::Config()->Equipments = _catalogue;
    }

    /// The fill of each star that shows.
    std::vector<float> ShownStars() const {
        std::vector<float> fills;
        for (const Handle<ItemIconRankUI>& star : Icon->Ranks) {
            // Ranks also holds stars left over from a fuller fill, so the inactive ones have to be
            // passed over.
            if (star->GetSceneObject().IsActiveSelf()) {
                fills.push_back(star->Icon->FillAmount());
            }
        }
        return fills;
    }

    // Gives a null handle when no popup is open, so callers assert on the result before using it.
    template <class T>
    static Handle<T> OpenPopup() {
        const Handle<SceneObject> popup = UI::ActivePopup();
        return popup ? popup->GetComponent<T>() : nullptr;
    }

    Handle<ItemIconUI> Icon;

private:
    Ref<EquipmentsConfig> _catalogue;
};

}

TEST_F(ItemIconDetailsTest, WearableEquipmentShowsItsRankAsStarsFilledToTheRanksValue) {
    // Five ranks make a star and 25 start the next rarity: 10 is two stars, 12 two and two fifths, 22 four and two
    // fifths, 25 a new rarity's four.
    const struct {
        int rank;
        // The fills expected of the visible stars, in order. Rank 12 is 12 / 5 = 2.4, hence 1, 1,
        // 0.4, and rank 3 is a single star at 0.6. Rank 22 would be 4.4, but no more than four
        // stars show, so the fraction is dropped.
        std::vector<float> fills;
    } cases[] = {
        {10, {1, 1}}, {12, {1, 1, 0.4f}}, {22, {1, 1, 1, 1}}, {25, {1, 1, 1, 1}}, {3, {0.6f}},
    };
    // One sword and one icon serve all the cases. The step from rank 25 to rank 3 goes from four
    // stars to one, so a star left showing would be caught by the size check.
    const Ref<EquipmentItem> sword = Built(Sword, 0, 0);
    for (const auto& sample : cases) {
        sword->Rank = sample.rank;
        // The last argument says that the icon is in the inventory, which is what turns the rank
        // stars on.
        Icon->Init(sword, false, false, false, false, false, true);
        EXPECT_TRUE(Icon->RankContainer->IsActiveSelf()) << "rank " << sample.rank;
        const std::vector<float> fills = ShownStars();
        // Asserted, not just expected, because the loop below reads both lists by the same index.
        ASSERT_EQ(fills.size(), sample.fills.size()) << "rank " << sample.rank;
        for (size_t index = 0; index < fills.size(); ++index) {
            EXPECT_NEAR(fills[index], sample.fills[index], 1e-4f) << "rank " << sample.rank << " star " << index;
        }
    }
    EXPECT_EQ(Icon->Ranks[0]->Icon->GetSprite(), Assets::Require<Sprite>("Equipment/Stars/Common"));
}

TEST_F(ItemIconDetailsTest, RankZeroShowsOneEmptyStarOnlyWhenAskedAndPartsNeverShowRankStars) {
    const Ref<EquipmentItem> sword = Built(Sword, 0, 0);
    Icon->Init(sword, false, false, false, false, false, true);
    EXPECT_FALSE(Icon->RankContainer->IsActiveSelf());

    // Set before Init, which is when the stars are worked out; a rank of zero then gives one star
    // with a fill of 0.
    Icon->ShowEmptyRank = true;
    Icon->Init(sword, false, false, false, false, false, true);
    EXPECT_TRUE(Icon->RankContainer->IsActiveSelf());
    EXPECT_EQ(ShownStars(), std::vector<float>{0.0f});

    Icon->Init(sword, false, false, false, false, false, false);  // Not the inventory: no rank stars.
    EXPECT_FALSE(Icon->RankContainer->IsActiveSelf());

    // This item is made from its config and given copies, not built like the sword. It must show
    // no stars even though ShowEmptyRank and the inventory argument are both on.
    const Ref<EquipmentItem> parts = EquipmentItem::Make(Axe);
    parts->Copy = 3;
    Icon->Init(parts, false, false, false, false, false, true);
    EXPECT_FALSE(Icon->RankContainer->IsActiveSelf());
}

TEST_F(ItemIconDetailsTest, ATapOnEquipmentOrItsRewardOpensItsDetailsWithoutControls) {
    Icon->Init(Built(Sword, 2, 0));
    Icon->OnTap();
    Handle<EquipmentItemDetails> details = OpenPopup<EquipmentItemDetails>();
    ASSERT_TRUE(details);
    EXPECT_FALSE(details->ShowControls);
    // Clears the first details popup, so that the count of one further down belongs to the second
    // tap alone.
    UI::DestroyAllPopups();

    Icon->Init(EquipmentItemReward::Make(Axe, 3));
    EXPECT_TRUE(Icon->CanvasGroup->BlocksRaycasts());
    Icon->OnTap();
    details = OpenPopup<EquipmentItemDetails>();
    ASSERT_TRUE(details);
    // Item has a wider type than EquipmentItem, so the cast can give null and is checked first.
    // The reward is not shown as such: the popup holds an equipment item of the same config.
    const auto* shown = Cast<EquipmentItem>(details->Item.Get());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Config(), Axe);
    EXPECT_EQ(UI::PopupsCount(), 1) << "the details' own icon opens no details of its own";
    details->ItemIconUI->OnTap();
    EXPECT_EQ(UI::PopupsCount(), 1);
}

TEST_F(ItemIconDetailsTest, AnIconThatMayNotOpenDetailsFallsBackToItsTooltip) {
    // Set before the fill, so that the icon is filled with the details already ruled out.
    Icon->ShowEquipmentInfoIfItem = false;
    Icon->Init(Built(Sword, 2, 0));
    Icon->OnTap();
    // The tooltip does not count as a popup, so the count stays at zero while it is visible.
    EXPECT_EQ(UI::PopupsCount(), 0);
    EXPECT_TRUE(Icon->Tooltip()->IsVisible());
}

TEST_F(ItemIconDetailsTest, ATapOnAPetOrAHeroRewardOpensItsInformation) {
    // Taking the front here and the back below relies on the game's lists of pets and heroes not
    // being empty.
    const Ref<PetConfig> pet = Game::Config()->Pets->Pets.front();
    Icon->Init(New<PetReward>(pet, 2));
    ASSERT_TRUE(Icon->PetItem);
    Icon->OnTap();
    ASSERT_TRUE(OpenPopup<PetInfoUI>());
    UI::DestroyAllPopups();

    const Ref<HeroConfig> hero = Game::Config()->Heroes->Heroes.back();
    // The icon still holds the pet from the first fill. This one must clear PetItem as well as set
    // HeroItem, so that the tap follows the new data.
    Icon->Init(New<HeroReward>(hero, 1));
    EXPECT_EQ(Icon->HeroItem, hero);
    EXPECT_FALSE(Icon->PetItem);
    Icon->OnTap();
    ASSERT_TRUE(OpenPopup<HeroInfoDetailedUI>());
}

TEST_F(ItemIconDetailsTest, DataWithAPopupOfItsOwnOpensItInPlaceOfTheTooltip) {
    const Handle<SceneObject> popupObject = Spawn(R"({ "Rect": "Fill" })");
    const Handle<SampleOwnPopup> popupTemplate = popupObject->AddComponent<SampleOwnPopup>();
    const Ref<IIconUIData> thing = New<ThingWithItsOwnPopup>(popupTemplate);
    Icon->Init(thing);
    Icon->OnTap();
    const Handle<SampleOwnPopup> popup = OpenPopup<SampleOwnPopup>();
    ASSERT_TRUE(popup);
    // Compares references: the popup must receive the very object the icon was filled with.
    EXPECT_EQ(popup->Shown, thing);
    EXPECT_FALSE(Icon->Tooltip()->IsVisible());
}

TEST_F(ItemIconDetailsTest, ThePartsBarIsMadeOnceAsTheSecondChildAndHiddenByTheNextFill) {
    Icon->SetPartProgress(3, 10);
    // Kept to show later that the second call reuses this bar and does not make another.
    const Handle<SceneObject> bar = Icon->PartProgress;
    ASSERT_TRUE(bar);
    // Sibling indices start at 0, so 1 is the second child.
    EXPECT_EQ(bar->GetTransform().SiblingIndex(), 1);
    const Handle<Slider> slider = bar->GetComponentInChildren<Slider>();
    EXPECT_FLOAT_EQ(slider->MaxValue(), 10);
    EXPECT_FLOAT_EQ(slider->Value(), 3);
    EXPECT_EQ(bar->GetComponentInChildren<Label>()->GetText(), "3/10");

    // A fill hides the bar without destroying it, so the handle stays valid and the next
    // SetPartProgress shows the same object with new numbers.
    Icon->Init(Built(Sword, 1, 0));
    EXPECT_FALSE(bar->IsActiveSelf());
    Icon->SetPartProgress(7, 10);
    EXPECT_EQ(Icon->PartProgress, bar);
    EXPECT_TRUE(bar->IsActiveSelf());
    EXPECT_EQ(bar->GetComponentInChildren<Label>()->GetText(), "7/10");
}

}
