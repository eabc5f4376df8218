#include "engine/render/Sprite.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/menu/IIconUIData.h"
#include "meta/menu/ItemIconRankUI.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/ItemListUI.h"
#include "support/EngineTest.h"

namespace game {

namespace {

/// A thing with an amount and stars.
class SampleItem final : public IIconUIData {
public:
    SampleItem(std::string amount, int stars) : _amount(std::move(amount)), _stars(stars) {}

    Ref<Sprite> IconUI() const override { return Assets::Require<Sprite>("UI/Icons/Helmet"); }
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
    EXPECT_FLOAT_EQ(icon->Ranks[0]->GetTransform().LocalPosition().X, -icon->RanksOffset);
    EXPECT_FLOAT_EQ(icon->Ranks[2]->GetTransform().LocalPosition().X, icon->RanksOffset);
    icon->Init(New<SampleItem>("", 1));
    EXPECT_TRUE(icon->Ranks[0]->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(icon->Ranks[2]->GetSceneObject().IsActiveSelf());
}

TEST_F(ItemIconTest, TheGamesIconTemplateDrawsItsStarsOnlyForAThingWithStars) {
    const auto icon = SpawnWith<ItemIconUI>(R"({ "Template": "Menu/ItemIcon" })");
    icon->Init(New<SampleItem>("", 0));
    EXPECT_FALSE(icon->RankContainer->IsActiveSelf());
    icon->Init(New<SampleItem>("", 3));
    EXPECT_TRUE(icon->RankContainer->IsActiveSelf());
    ASSERT_EQ(icon->Ranks.size(), 3u);
    EXPECT_TRUE(icon->Ranks[2]->Icon->GetSprite());
}

TEST_F(ItemIconTest, ProgressReadsRedOnlyWhileItFallsShortAndATapActionOutlivesANewFill) {
    const Handle<ItemIconUI> icon = Icon();
    icon->SetProgress(3, 5);
    EXPECT_EQ(icon->Amount->GetText(), "<color=red>3</color>/5");
    icon->SetProgress(5, 5);
    EXPECT_EQ(icon->Amount->GetText(), "5/5");

    int taps = 0;
    icon->SetOnTapAction([&taps] { ++taps; });
    icon->Init(New<SampleItem>("", 0));
    icon->OnTap();
    EXPECT_EQ(taps, 1);
}

TEST_F(ItemIconTest, AListKeepsItsIconsAndHidesThoseItDoesNotNeed) {
    const auto list = SpawnWith<ItemListUI>(R"({ "ItemListUI": { "RewardRef": "Grid/Ref" },
        "Children": [{ "Name": "Grid", "Children": [{ "Name": "Ref", "Template": "Menu/ItemIcon" }] }] })");
    list->Init(Items(4));
    ASSERT_EQ(list->Items.size(), 4u);
    const Handle<ItemIconUI> fourth = list->Items[3];
    list->Init(Items(2));
    EXPECT_EQ(list->Items.size(), 4u);
    EXPECT_TRUE(list->Items[1]->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(fourth->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(list->RewardRef->GetSceneObject().IsActiveSelf());
}

}
