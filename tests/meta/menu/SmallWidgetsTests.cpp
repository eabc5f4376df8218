/*
 * Checks two small menu widgets, the picker that buys several units of a reward and the view of a
 * quest condition, with stand-alone doubles for reward, price and condition. The picker gets its
 * parts from a JSON layout and writes the multiplied totals into its labels whenever it refreshes.
 * The condition view switches its own object off when it is shown while its condition is not met.
 * Both are read back through label texts, button states and the object's active flag.
 */
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "meta/menu/BuyResourceUI.h"
#include "meta/menu/QuestConditionUI.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/rewards/IReward.h"
#include "meta/shop/IPrice.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/Button.h"
#include "support/EngineTest.h"

namespace game {

namespace {

/// Ten of something, granting nothing.
class TenOf final : public IReward {
public:
    std::string Id() const override { return "Ten"; }
    std::string Caption() const override { return "Ten"; }
    std::string Description() const override { return "Ten of them"; }
    int Amount() const override { return 10; }
    // Ignores the amount asked for and stays ten, so a total of 20 for two units can only come
    // from the picker's own multiplication.
    Ref<IReward> WithAmount(int) const override { return New<TenOf>(); }
    game::Rarity Rarity() const override { return game::Rarity::Common; }
    Ref<Sprite> Icon() const override { return Assets::Require<Sprite>("UI/Icons/Coin"); }
    Ref<Sprite> IconBack() const override { return nullptr; }
    FollowUpRewards Add(PlayerProfile&, const std::string&) override { return std::nullopt; }
    Ref<IReward> Copy() const override { return New<TenOf>(); }
};

/// A price shown as it is told.
class ShownPrice final : public IPrice {
public:
    // The amount is held only as text, so the picker has to read a number out of it before it can
    // multiply. A text without a number is allowed and tested.
    explicit ShownPrice(std::string amount) : _amount(std::move(amount)) {}

    Ref<Sprite> Icon() const override { return Assets::Require<Sprite>("UI/Icons/Gem"); }
    std::string AmountUI() const override { return _amount; }
    bool CanBuy() const override { return true; }
    bool Consume(const std::string&) override { return true; }
    game::PriceConsumeType PriceConsumeType() const override { return {}; }

private:
    std::string _amount;
};

/// Met as it is told.
class Told final : public IQuestCondition {
public:
    // Changed by the test after the view already holds the condition, so that the view must ask
    // again instead of keeping its first answer.
    bool Met = false;
    bool IsMet() const override { return Met; }
};

class SmallWidgetsTest : public EngineTest {
protected:
    // Loaded before the widgets are spawned, because they fill their labels through localized
    // text.
    SmallWidgetsTest() { Localization::LoadAtOnce(); }
};

}

TEST_F(SmallWidgetsTest, ThePickerMultipliesRewardAndPriceAndKeepsAtLeastOne) {
    // The names in the BuyResourceUI block refer to the children below it, so a child and its
    // reference must be renamed together.
    const auto picker = SpawnWith<BuyResourceUI>(R"({ "BuyResourceUI": { "Caption": "Caption",
        "Description": "Description", "AmountText": "Amount", "PriceAmountText": "Price", "PriceIcon": "PriceIcon",
        "Icon": "Icon", "BuyButton": "Buy", "RemoveButton": "Remove", "CaptionKey": "Buy {0}",
        "DescriptionKey": "{0}: {1}" }, "Children": [
        { "Name": "Caption", "Label": "" }, { "Name": "Description", "Label": "" }, { "Name": "Amount", "Label": "" },
        { "Name": "Price", "Label": "" }, { "Name": "PriceIcon", "Image": {} }, { "Name": "Icon", "Image": "UI/Tiles/Common",
          "ItemIconUI": { "Background": ".:Image", "Icon": "Picture", "Amount": "Count" },
          "Children": [{ "Name": "Picture", "Image": {} }, { "Name": "Count", "Label": "" }] },
        { "Name": "Buy", "Button": {} }, { "Name": "Remove", "Button": {} }] })");
    // Starts at two units, so the price reads 2 x 25 = 50 while caption and description still tell
    // of one reward.
    picker->Init(New<TenOf>(), New<ShownPrice>("25"), 2);
    EXPECT_EQ(picker->Caption->GetText(), "Buy Ten") << "not a text key: the key is the format";
    EXPECT_EQ(picker->Description->GetText(), "Ten: Ten of them");
    EXPECT_EQ(picker->PriceAmountText->GetText(), "50");
    struct Case {
        const char* UnitPrice;
        int Amount;
        const char* AmountShown;
        const char* PriceShown;
        bool CanRemove;
    };
    // The fields are set directly and Refresh alone must bring every label up to date. Three units
    // of ten show 30; the price "a lot" holds no number, so its total shows as 0. Removing is
    // possible only above one unit.
    for (const Case c :
         {Case{"25", 1, "10", "25", false}, Case{"25", 2, "20", "50", true}, Case{"a lot", 3, "30", "0", true}}) {
        picker->Reward = New<TenOf>();
        picker->Price = New<ShownPrice>(c.UnitPrice);
        picker->Amount = c.Amount;
        picker->Refresh();
        EXPECT_EQ(picker->AmountText->GetText(), c.AmountShown);
        EXPECT_EQ(picker->PriceAmountText->GetText(), c.PriceShown);
        EXPECT_EQ(picker->RemoveButton->IsInteractable(), c.CanRemove) << c.Amount;
    }
    // The loop left the amount at 3. Each removal refreshes the button by itself: at 2 it still
    // works, at 1 it is switched off, which is how the last unit is kept.
    picker->RemoveAmount();
    EXPECT_EQ(picker->Amount, 2);
    EXPECT_TRUE(picker->RemoveButton->IsInteractable());
    picker->RemoveAmount();
    EXPECT_FALSE(picker->RemoveButton->IsInteractable());
}

TEST_F(SmallWidgetsTest, AQuestConditionKeepsItsObjectOnlyWhileMetAndAsksAgainWhenShown) {
    const auto view = SpawnWith<QuestConditionUI>(R"({ "QuestConditionUI": {} })");
    EXPECT_TRUE(view->GetSceneObject().IsActiveSelf()) << "no condition is met";
    const auto condition = New<Told>();
    view->Condition = condition;
    // The object is already active, so it is switched off first to make the next SetActive(true) a
    // real showing, at which the view asks its condition.
    view->GetSceneObject().SetActive(false);
    view->GetSceneObject().SetActive(true);
    EXPECT_FALSE(view->GetSceneObject().IsActiveSelf());
    condition->Met = true;
    // The view has hidden its own object, so one call is enough to show it again. This time the
    // condition is met and the object stays.
    view->GetSceneObject().SetActive(true);
    EXPECT_TRUE(view->GetSceneObject().IsActiveSelf());
}

}
