/*
 * Covers how rewards are split into icon counts, how a counter rises as icons land, and how the
 * simple effect shows an entry and removes itself. The rewards are small local types that grant
 * nothing, and Told supplies the real amount as a number the test sets. A counter is used in a
 * fixed order: assign GetAmount, call Show with the incoming total and the number of icons, then
 * call Recieve once per icon.
 */
#include "core/components/display/ViewHolders.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/menu/ResourceFlySimpleEffectUI.h"
#include "meta/menu/ResourcesFlyEffectUI.h"
#include "meta/menu/ResourcesFlyRecieverUI.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/resources/ResourceFlyEffectConfig.h"
#include "support/EngineTest.h"

namespace game {

namespace {

/// An amount of something that grants nothing.
class Amounted final : public IReward {
public:
    explicit Amounted(int amount) : _amount(amount) {}

    std::string Id() const override { return "Amounted"; }
    std::string Caption() const override { return "Amounted"; }
    std::string Description() const override { return {}; }
    int Amount() const override { return _amount; }
    Ref<IReward> WithAmount(int amount) const override { return New<Amounted>(amount); }
    Ref<Sprite> Icon() const override { return nullptr; }
    Ref<Sprite> IconBack() const override { return nullptr; }
    FollowUpRewards Add(PlayerProfile&, const std::string&) override { return std::nullopt; }
    Ref<IReward> Copy() const override { return New<Amounted>(_amount); }

private:
    int _amount;
};

/// Gold that flies as gold does, and grants nothing.
class FlyingGold final : public IReward {
public:
    std::string Id() const override { return "Gold"; }
    std::string Caption() const override { return "Gold"; }
    std::string Description() const override { return {}; }
    int Amount() const override { return 10; }
    Ref<IReward> WithAmount(int) const override { return New<FlyingGold>(); }
    Ref<Sprite> Icon() const override { return Assets::Require<Sprite>("UI/Icons/Coin"); }
    Ref<Sprite> IconBack() const override { return nullptr; }
    // Names the same asset that the entry test passes to CreateEffect directly; Amounted leaves
    // this method at the interface's default.
    Ref<ResourceFlyEffectConfig> FlyConfig() const override {
        return Assets::Require<ResourceFlyEffectConfig>("Resources/Fly/Gold");
    }
    FollowUpRewards Add(PlayerProfile&, const std::string&) override { return std::nullopt; }
    Ref<IReward> Copy() const override { return New<FlyingGold>(); }
};

/// The real amount is whatever the test says.
class Told final : public ResourcesFlyRecieverUI::IGetAmount {
public:
    std::int64_t Value = 0;

    std::int64_t Amount() override { return Value; }
};

class FlyEffectTest : public EngineTest {
protected:
    // Keeps the order of the amounts, so the counts that come back can be matched to them by
    // position.
    static std::vector<Ref<IReward>> Rewards(std::initializer_list<int> amounts) {
        std::vector<Ref<IReward>> rewards;
        for (const int amount : amounts) {
            rewards.push_back(New<Amounted>(amount));
        }
        return rewards;
    }

    static Handle<ResourcesFlyRecieverUI> Counter(bool withAmount) {
        const auto counter = SpawnWith<ResourcesFlyRecieverUI>(R"({ "ResourcesFlyRecieverUI": {},
            "Children": [{ "Name": "Amount", "Label": "" }] })");
        // The label child is there either way; clearing the field is what leaves the counter
        // without a number to write.
        counter->Amount = withAmount ? counter->GetComponentInChildren<Label>() : nullptr;
        return counter;
    }
};

}

TEST_F(FlyEffectTest, AGroupGetsAnIconARewardForEachPassWhileTheBudgetLasts) {
    struct Case {
        std::initializer_list<int> Amounts;
        int MaxCount;
        std::vector<int> Expected;
    };
    // The budget is checked between passes, not between icons. Amounts 1, 5, 5 with a budget of 4
    // get one icon each in the first pass, which leaves 1; that is enough to start a second pass,
    // where both fives get another. The result is 1, 2, 2, five icons in all. A reward gets no
    // more icons than its amount, so a list of zeros must end with its budget untouched.
    const Case cases[] = {
        {{50}, 10, {10}}, {{1, 5, 5}, 4, {1, 2, 2}}, {{0, 5}, 10, {0, 5}}, {{0, 0}, 10, {0, 0}}, {{3, 3}, 100, {3, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResourcesFlyEffectUI::ElementCounts(Rewards(c.Amounts), c.MaxCount), c.Expected);
    }
}

TEST_F(FlyEffectTest, ACounterCountsUpAsIconsLandAndStartsAfreshFromTheRealAmount) {
    const Handle<ResourcesFlyRecieverUI> counter = Counter(true);
    const auto source = New<Told>();
    counter->GetAmount = source;
    source->Value = 150;
    // The real amount already includes what is flying in, so the count starts at 150 - 40 = 110.
    // Four icons carry 10 each: 130 after two, 150 after four.
    counter->Show(40, 4);
    EXPECT_EQ(counter->Amount->GetText(), "110");
    counter->Recieve();
    counter->Recieve();
    EXPECT_EQ(counter->Amount->GetText(), "130");
    counter->Recieve();
    counter->Recieve();
    EXPECT_EQ(counter->Amount->GetText(), "150");

    source->Value = 30;  // Spent meanwhile.
    counter->Show(10, 1);
    EXPECT_EQ(counter->Amount->GetText(), "20") << "the count starts from the real amount, not the last show's";
}

TEST_F(FlyEffectTest, ACounterWithoutANumberStillTakesItsIcons) {
    const Handle<ResourcesFlyRecieverUI> counter = Counter(false);
    counter->GetAmount = New<Told>();
    int completed = 0;
    // Two icons are announced, so completion must be raised once, when the last has landed, and
    // not per icon.
    counter->OnCompleted.Add([&completed] { ++completed; });
    counter->Show(5, 2);
    counter->Recieve();
    counter->Recieve();
    EXPECT_EQ(completed, 1);
}

TEST_F(FlyEffectTest, TheGamesPlainEffectShowsAnEntryWithItsPictureAndAmount) {
    const auto effect = SpawnWith<ResourceFlySimpleEffectUI>(R"({ "Template": "Menu/Fly/Simple" })");
    const Ref<Sprite> coin = Assets::Require<Sprite>("UI/Icons/Coin");
    // The second argument places the entry: 190 across comes back as its anchored X.
    effect->CreateEffect({Assets::Require<ResourceFlyEffectConfig>("Resources/Fly/Gold"), coin, 25}, {190.0f, 0.0f});
    const Handle<TextWithIconUI> entry = effect->GetComponentInChildren<TextWithIconUI>();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Text->GetText(), "+25");
    EXPECT_EQ(entry->Icon->GetSprite(), coin);
    EXPECT_FLOAT_EQ(entry->GetRectTransform().AnchoredPosition().X, 190.0f);
}

TEST_F(FlyEffectTest, ThePlainEffectGoesOnTimeEvenWhileTheGameStandsStill) {
    const auto effect = SpawnWith<ResourceFlySimpleEffectUI>(R"({ "Template": "Menu/Fly/Simple" })");
    // The handle reads as empty once the object is destroyed, which is how the test sees that the
    // effect has removed itself.
    const Handle<SceneObject> object = &effect->GetSceneObject();
    // With the scale at zero, scaled time does not advance, so the effect can finish only by
    // counting unscaled time.
    Time::SetScale(0.0f);
    effect->ShowRewards({New<FlyingGold>()}, false);
    // One reward needs one delay and one flight; the half second is a margin.
    RunSeconds(effect->DelayBetweenRewards + effect->FlyTime + 0.5f);
    // The result is kept and the scale restored before the check, because the scale is global and
    // would carry over into later tests.
    const bool gone = !object;
    Time::SetScale(1.0f);
    EXPECT_TRUE(gone);
}

}
