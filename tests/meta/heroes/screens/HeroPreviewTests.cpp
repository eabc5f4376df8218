/*
 * Dresses hero previews built from small scene descriptions and reads back which objects are
 * active and which pictures they carry. HeroModelEquipment picks a weapon view by the item's name
 * and class, while HeroViewForUI maps worn items to wear images by class number and keeps the
 * hero's model in step with the hero it is given. The helpers give an item a slot equal to its
 * class number, so it counts as worn without being put on through a profile. The last test follows
 * the swing timer of HeroViewInEquipment.
 */
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/heroes/screens/HeroModelEquipment.h"
#include "meta/heroes/screens/HeroViewForUI.h"
#include "meta/heroes/screens/HeroViewInEquipment.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/server_client/services/PublicHeroInfo.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class HeroPreviewTest : public EngineTest {
protected:
    // The slot is the class's own number, which makes the item count as worn; the figure tests use
    // -1 for an item that is merely held. Every call makes its own config, so two items never
    // share one.
    static Ref<EquipmentItem> Worn(const std::string& path, EquipmentClass type) {
        Ref<EquipmentItemConfig> config = New<EquipmentItemConfig>();
        config->SetAssetPath(path);
        config->Class = type;
        Ref<EquipmentItem> item = EquipmentItem::Make(config);
        item->Rank = 0;
        item->Slot = static_cast<int32_t>(type);
        return item;
    }

    // The component's fields refer to the children by name, so a name has to appear in both
    // places. A view's Id is matched with the last part of an item's asset path: Equipment/Bat
    // finds the view with the Id Bat.
    static Handle<HeroModelEquipment> Model() {
        return SpawnWith<HeroModelEquipment>(R"({ "HeroModelEquipment": { "EmptyMelee": "Fist", "EmptyRanged": "Hand",
            "AdditionalEmptyMelee": ["OtherFist"], "MeleeViews": [ { "Id": "Bat", "View": "Bat" } ],
            "RangedViews": [ { "Id": "Sling", "View": "Sling" } ] },
          "Children": [ { "Name": "Fist" }, { "Name": "OtherFist" }, { "Name": "Hand" }, { "Name": "Bat" }, { "Name": "Sling" } ] })");
    }
};

TEST_F(HeroPreviewTest, AWornWeaponWithAViewReplacesThePlaceholdersOfItsKind) {
    const Handle<HeroModelEquipment> model = Model();
    // The list holds nothing ranged, so the ranged side must stay as it is for empty hands: Sling
    // off, Hand on.
    model->Visualize({Worn("Equipment/Bat", EquipmentClass::MeleeWeapon)});
    EXPECT_TRUE(model->MeleeViews[0].View->IsActiveSelf());
    EXPECT_FALSE(model->EmptyMelee->IsActiveSelf());
    EXPECT_FALSE(model->AdditionalEmptyMelee[0]->IsActiveSelf());
    EXPECT_FALSE(model->RangedViews[0].View->IsActiveSelf());
    EXPECT_TRUE(model->EmptyRanged->IsActiveSelf());

    // The same model is dressed again, so this call must also undo the first one: Bat goes off and
    // Fist comes back.
    model->Visualize({Worn("Equipment/Sword", EquipmentClass::MeleeWeapon)});  // No view of that name.
    EXPECT_FALSE(model->MeleeViews[0].View->IsActiveSelf());
    EXPECT_TRUE(model->EmptyMelee->IsActiveSelf());
}

TEST_F(HeroPreviewTest, AWornWeaponsViewTakesBothPicturesOfItsSkin) {
    // No placeholders are named here, so Visualize also has to manage with none for either kind.
    const Handle<HeroModelEquipment> model = SpawnWith<HeroModelEquipment>(R"({ "HeroModelEquipment": {
        "RangedViews": [ { "Id": "Sling", "View": "Sling" } ] },
      "Children": [ { "Name": "Sling", "Children": [ { "Name": "Strap", "Image": {} }, { "Name": "Stone", "Image": {} },
                                                     { "Name": "Grip", "Image": {} } ] } ] })");
    const Ref<EquipmentItem> sling = Worn("Equipment/Sling", EquipmentClass::RangedWeapon);
    // Each call makes a separate Sprite from the same markup, so the looks differ as objects and
    // not in what they draw.
    const auto picture = [] {
        return New<Sprite>(std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)"));
    };
    EquipmentItemConfig::SkinConfig standard{.Icon = picture(), .InventoryIcon = picture()};
    EquipmentItemConfig::SkinConfig golden{.Icon = picture(), .InventoryIcon = picture()};
    sling->Config()->Skins = {standard, golden};
    // Pictures are handed out and checked by position in this list, so the test does not depend on
    // which child comes first, just on there being three.
    const std::vector<Handle<engine::Image>> images =
        model->RangedViews[0].View->GetComponentsInChildren<engine::Image>();
    ASSERT_EQ(images.size(), 3u);
    // The view starts out with the default look's pictures. Visualize recognises what to replace
    // by them: an image holding the default Icon gets the worn skin's Icon, and one holding the
    // default InventoryIcon gets the worn skin's InventoryIcon.
    images[0]->SetSprite(standard.Icon);
    images[1]->SetSprite(standard.InventoryIcon);
    const Ref<Sprite> grip = picture();
    images[2]->SetSprite(grip);

    model->Visualize({sling});
    // An override hides the image's own sprite. For skin 0 it makes no difference whether the view
    // sets an override or leaves the image alone, so the check accepts both.
    const auto shown = [](const Handle<engine::Image>& image) {
        return image->OverrideSprite() ? image->OverrideSprite() : image->GetSprite();
    };
    EXPECT_EQ(shown(images[0]), standard.Icon) << "skin 0 is the default look";
    EXPECT_EQ(shown(images[1]), standard.InventoryIcon);

    // With skin 1 the new pictures must arrive as overrides. The images' own sprites stay those of
    // the default look, which a later call needs to find its targets again.
    sling->Skin = 1;
    model->Visualize({sling});
    EXPECT_EQ(images[0]->OverrideSprite(), golden.Icon);
    EXPECT_EQ(images[1]->OverrideSprite(), golden.InventoryIcon);
    EXPECT_FALSE(images[2]->OverrideSprite()) << "a picture of neither look is left alone";
}

/// A menu figure with a wear image for each class but the boots.
class HeroFigureTest : public HeroPreviewTest {
protected:
    // The template's content has to be added before Require asks for it. Figure, Plain and Brute
    // have been through their initializers by the time this body runs, so Brute can be given its
    // model here, while Plain stays without one.
    HeroFigureTest() {
        AddContent("templates/Models/Brute.json", R"({ "Children": [ { "Name": "Head" } ] })");
        Figure = SpawnWith<HeroViewForUI>(R"({ "HeroViewForUI": { "Wears": ["Melee:Image", "Helmet:Image",
            "Chest:Image", "Gloves:Image", null, "Ranged:Image"] },
          "Children": [ { "Name": "Melee", "Image": {} }, { "Name": "Helmet", "Image": {} }, { "Name": "Chest", "Image": {} },
                        { "Name": "Gloves", "Image": {} }, { "Name": "Ranged", "Image": {} } ] })");
        Brute->ViewUI = Templates::Require("Models/Brute");
    }

    static Ref<Sprite> Picture() {
        return New<Sprite>(std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)"));
    }

    // Each entry of looks becomes one skin, in order, so the item's Skin number indexes looks
    // directly. The skin's Icon is a fresh picture, so a view that took Icon in place of
    // InventoryIcon would fail the comparison.
    static Ref<EquipmentItem> Dressed(const std::string& path, EquipmentClass type, std::vector<Ref<Sprite>> looks) {
        Ref<EquipmentItemConfig> config = New<EquipmentItemConfig>();
        config->SetAssetPath(path);
        config->Class = type;
        for (Ref<Sprite>& look : looks) {
            config->Skins.push_back({.Icon = Picture(), .InventoryIcon = look});
        }
        Ref<EquipmentItem> item = EquipmentItem::Make(config);
        item->Rank = 0;
        item->Slot = static_cast<int32_t>(type);
        return item;
    }

    // Wears is indexed by class number. The entry for the boots is null and is dereferenced
    // unchecked, so do not ask for that class.
    bool Shown(EquipmentClass type) const {
        return Figure->Wears[static_cast<size_t>(type)]->GetSceneObject().IsActiveSelf();
    }

    Handle<HeroViewForUI> Figure;
    Ref<HeroConfig> Plain = New<HeroConfig>();
    Ref<HeroConfig> Brute = New<HeroConfig>();
};

TEST_F(HeroFigureTest, WornItemsShowInTheirSkinsInventoryLookAndAHeroWithoutEquipmentWearsNothing) {
    const Ref<Sprite> plain = Picture();
    const Ref<Sprite> gilded = Picture();
    // Skin 1 selects the second look, so the helmet's image must show gilded and not plain.
    const Ref<EquipmentItem> helmet = Dressed("Equipment/Cap", EquipmentClass::Helmet, {plain, gilded});
    helmet->Skin = 1;
    const Ref<EquipmentItem> boots = Dressed("Equipment/Clogs", EquipmentClass::Boots, {plain});  // No wear image.
    const Ref<EquipmentItem> chest = Dressed("Equipment/Vest", EquipmentClass::Chest, {plain});
    chest->Slot = -1;  // Held, not worn.
    const std::vector<Ref<EquipmentItem>> items = {helmet, boots, chest};

    // The items go in by pointer because null has a meaning of its own: it makes the figure fall
    // back on the hero's default items.
    Figure->Refresh(Plain, &items);
    EXPECT_TRUE(Shown(EquipmentClass::Helmet));
    EXPECT_EQ(Figure->Wears[1]->OverrideSprite(), gilded);
    EXPECT_FALSE(Shown(EquipmentClass::Chest));
    EXPECT_FALSE(Shown(EquipmentClass::MeleeWeapon));

    // The same items are passed again, so it is the hero's flag that must clear the helmet shown a
    // moment ago. The loop steps over the empty entry of the boots.
    Plain->HasEquip = false;
    Figure->Refresh(Plain, &items);
    for (const Handle<engine::Image>& wear : Figure->Wears) {
        if (wear) {
            EXPECT_FALSE(wear->GetSceneObject().IsActiveSelf());
        }
    }
}

TEST_F(HeroFigureTest, WithoutItemsTheHerosDefaultItemsAreWorn) {
    // This config has no skins, so the wear image has to fall back on the config's own Icon.
    Ref<EquipmentItemConfig> stick = New<EquipmentItemConfig>();
    stick->SetAssetPath("Equipment/Stick");
    stick->Class = EquipmentClass::MeleeWeapon;
    stick->Icon = Picture();
    Plain->DefaultItems = {stick};

    Figure->Refresh(Plain, nullptr);
    EXPECT_TRUE(Shown(EquipmentClass::MeleeWeapon));
    EXPECT_EQ(Figure->Wears[0]->OverrideSprite(), stick->Icon);
}

TEST_F(HeroFigureTest, TheHerosModelStaysWhileTheHeroKeepsItAndGoesWithAHeroWithoutOne) {
    Figure->Refresh(Brute, nullptr);
    // This copy of the handle goes on pointing at the same object after View changes, so it can
    // show later whether that object was kept or destroyed.
    const Handle<SceneObject> model = Figure->View;
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Name(), "Brute");
    EXPECT_TRUE(model->GetTransform().IsChildOf(Figure->GetTransform()));
    // The model must come directly before the helmet among the siblings. With Melee first that
    // gives Melee 0, model 1, Helmet 2, and 1 + 1 = 2.
    EXPECT_EQ(model->GetTransform().SiblingIndex() + 1, Figure->Wears[1]->GetTransform().SiblingIndex())
        << "under the helmet";

    // Refreshing with the same hero must keep the model and not spawn another in its place.
    Figure->Refresh(Brute, nullptr);
    EXPECT_EQ(Figure->View, model);

    Figure->Refresh(Plain, nullptr);
    // The frames let the removal take effect before the handles are read.
    RunFrames();
    EXPECT_FALSE(Figure->View);
    EXPECT_FALSE(model);

    Figure->Refresh(Brute, nullptr);
    const Handle<SceneObject> again = Figure->View;
    // A null hero is valid input and removes the model just as a hero without one does.
    Figure->Refresh(nullptr, nullptr);
    RunFrames();
    EXPECT_FALSE(Figure->View) << "no hero shows no model";
    EXPECT_FALSE(again);
}

TEST_F(HeroFigureTest, OnlyAHeroWithAWalkInTheMenusMoves) {
    EXPECT_FALSE(Figure->CanMove());
    Plain->HasUIMoveAnimation = true;
    // Plain has no model, so the answer follows the flag of the hero last given to Refresh. Before
    // the first Refresh there is no hero and the figure cannot move.
    Figure->Refresh(Plain, nullptr);
    EXPECT_TRUE(Figure->CanMove());
}

TEST_F(HeroFigureTest, AnotherPlayersHeroIsOursOfTheSameNameOrTheFirstWearingItsRecordsItems) {
    Ref<HeroesConfig> heroes = New<HeroesConfig>();
    Plain->SetAssetPath("Heroes/Plain");
    Brute->SetAssetPath("Heroes/Brute");
    // The order matters: Plain comes first and is therefore the hero shown for a record whose Id
    // matches nobody.
    heroes->Heroes = {Plain, Brute};
    Ref<EquipmentsConfig> catalogue = New<EquipmentsConfig>();
    const Ref<EquipmentItem> cap = Dressed("Equipment/Cap", EquipmentClass::Helmet, {Picture()});
    catalogue->Helmets = {cap->Config()};
    const Ref<HeroesConfig> previousHeroes = Game::Config()->Heroes;
    const Ref<EquipmentsConfig> previousCatalogue = Game::Config()->Equipments;
    Game::Config()->Heroes = heroes;
    Game::Config()->Equipments = catalogue;

    // The Id is matched with the last part of a hero's asset path, so Brute finds Heroes/Brute.
    // Cap is in the catalogue above and Gone is not, and the missing one must not keep Cap from
    // being worn.
    const Ref<PublicHeroInfo> record = PublicHeroInfo::Parse(R"({"Id": "Brute", "Levels": [1],
        "Equip": [{"Name": "Cap", "Rank": 0, "Copy": 0, "Slot": 1, "Skin": 0, "Skins": []},
                  {"Name": "Gone", "Rank": 0, "Copy": 0, "Slot": 0, "Skin": 0, "Skins": []}]})");
    ASSERT_TRUE(record);
    Figure->Refresh(*record);
    EXPECT_EQ(Figure->Config, Brute);
    EXPECT_TRUE(Shown(EquipmentClass::Helmet));
    EXPECT_FALSE(Shown(EquipmentClass::MeleeWeapon)) << "an item we do not have is left off";
    EXPECT_TRUE(TakeError("Replace Gone"));

    // The record still lists Gone, so this second refresh reports it again and the error has to be
    // taken once more.
    record->Id = "Stranger";
    Figure->Refresh(*record);
    EXPECT_EQ(Figure->Config, Plain);
    EXPECT_TRUE(TakeError("Replace Gone"));

    Game::Config()->Heroes = previousHeroes;
    Game::Config()->Equipments = previousCatalogue;
}

}
}

namespace game {
namespace {

TEST_F(HeroPreviewTest, TheBattleLookHeroSwingsAfterEachDrawnIntervalCarryingTheOvershoot) {
    // Both ends of the interval are 2, so each draw gives exactly 2. After 0.6 seconds the timer
    // stands at 0.5 - 0.6 + 2 = 1.9, and 2.0 seconds later at 1.9 - 2.0 + 2 = 1.9 again.
    const Handle<HeroViewInEquipment> hero =
        SpawnWith<HeroViewInEquipment>(R"({ "HeroViewInEquipment": { "AttackTime": [2, 2], "TimeToAttack": 0.5 } })");
    RunSeconds(0.6F);
    EXPECT_NEAR(hero->TimeToAttack, 1.9F, 0.02F);
    RunSeconds(2.0F);
    EXPECT_NEAR(hero->TimeToAttack, 1.9F, 0.02F);  // Without weapons to swing, the clock runs on all the same.
}

}
}
