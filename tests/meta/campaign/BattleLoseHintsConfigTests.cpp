/*
 * Checks which hints are offered after a defeat, how many of them, and what the equipment icon
 * shows. The hints are parsed from text in the form the content uses, and a test sets the battle
 * type and starts a battle before it asks for buttons. The choice is random among the hints that
 * fit, so draws are repeated and compared as sets, without regard to order.
 */
#include "battle/fixture/BattleTest.h"
#include "meta/campaign/bridge/BattleLoseHintsConfig.h"
#include "meta/heroes/EquipmentItem.h"

#include <set>

namespace game {
namespace {

/// Hints for every battle, for the campaign only, under a condition on the battle type, and one never offered.
class BattleLoseHintsConfigTest : public BattleTest {
protected:
    BattleLoseHintsConfigTest() {
        // The main hint is limited by its own battle type field and the tower hint by a condition
        // object, so both ways of filtering are covered. No battle type used here fits more than
        // two hints of non-zero weight, so with two buttons the drawn set is fully determined.
        Hints = Parse<BattleLoseHintsConfig>(R"({ "$type": "BattleLoseHintsConfig", "MaxButtons": 2, "Buttons": [
            { "Caption": "any", "Weight": 1,
              "Icon": { "$type": "BattleLoseHintsConfig::StaticIcon" } },
            { "Caption": "main", "Weight": 1, "OnlyForBattleType": "Main",
              "Icon": { "$type": "BattleLoseHintsConfig::StaticIcon" } },
            { "Caption": "tower", "Weight": 1,
              "Condition": { "$type": "BattleLoseHintsConfig::BattleTypeIs", "Type": "Tower" },
              "Icon": { "$type": "BattleLoseHintsConfig::StaticIcon" } },
            { "Caption": "never", "Weight": 0,
              "Icon": { "$type": "BattleLoseHintsConfig::StaticIcon" } } ] })");
    }

    std::set<std::string> Drawn() const {
        std::set<std::string> captions;
        for (const BattleLoseHintsConfig::ButtonInfo* button : Hints->GetButtons()) {
            // The set would silently swallow a repeated hint, so the result of the insertion is
            // checked to report it.
            EXPECT_TRUE(captions.insert(button->Caption).second) << "drawn twice: " << button->Caption;
        }
        return captions;
    }

    Ref<BattleLoseHintsConfig> Hints;
};

// Only the hints that fit the battle are offered, each at most once, and no more than the screen has room for.
TEST_F(BattleLoseHintsConfigTest, OffersOnlyTheHintsThatFitTheBattle) {
    const std::pair<BattleType, std::set<std::string>> cases[] = {
        {BattleType::Main, {"any", "main"}},
        {BattleType::Tower, {"any", "tower"}},
        {BattleType::GoldRush, {"any"}},
    };
    for (const auto& [type, expected] : cases) {
        Settings->BattleType = type;
        StartBattle();
        // Repeating the draw gives the hint of weight 0 several chances to slip in. In the gold
        // rush only one hint fits, and the second button must then stay unused.
        for (int draw = 0; draw < 10; ++draw) {
            EXPECT_EQ(Drawn(), expected) << static_cast<int>(type);
        }
    }
}

TEST_F(BattleLoseHintsConfigTest, DrawsNoMoreThanMaxButtons) {
    Hints->MaxButtons = 1;
    Settings->BattleType = BattleType::Main;
    StartBattle();
    std::set<std::string> seen;
    // Two hints of equal weight compete for one button, so fifty draws that all give the same one
    // are practically impossible unless the choice is fixed.
    for (int draw = 0; draw < 50; ++draw) {
        const std::set<std::string> drawn = Drawn();
        ASSERT_EQ(drawn.size(), 1u);
        seen.insert(drawn.begin(), drawn.end());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"any", "main"})) << "either hint can be drawn";
}

/// Finds whatever item the test hands it.
class HandedItem final : public HeroShouts::Setters::ItemSetter::IItemProvider {
public:
    // Empty until a test fills it, which plays the part of a provider that finds nothing.
    Ref<EquipmentItem> Found;

    Ref<EquipmentItem> Get() override { return Found; }
};

// The gear hint shows the item that its provider finds at the defeat, and no icon while it finds none.
TEST_F(BattleLoseHintsConfigTest, AnEquipmentIconShowsTheItemItsProviderFindsNow) {
    const Ref<BattleLoseHintsConfig> hints = Parse<BattleLoseHintsConfig>(R"({ "$type": "BattleLoseHintsConfig",
        "MaxButtons": 1, "Buttons": [ { "Caption": "gear", "Weight": 1,
          "Icon": { "$type": "BattleLoseHintsConfig::EquipmentItem",
                    "Item": { "$type": "HeroShouts::Setters::ItemSetter::BestItemToEquip" } } } ] })");
    // The pointer is borrowed: the parsed hints own the icon and must stay alive while it is used.
    // The cast also proves that the type name in the text produced this kind of icon.
    auto* icon = dynamic_cast<BattleLoseHintsConfig::EquipmentItem*>(hints->Buttons.front().Icon.Get());
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(icon->Item, nullptr);
    const Ref<HandedItem> provider = New<HandedItem>();
    // Replacing the parsed provider lets the test decide what is found, with no need for a
    // player's equipment.
    icon->Item = provider;
    EXPECT_EQ(icon->GetItem(), nullptr);
    EXPECT_EQ(icon->GetIcon(), nullptr);
    // The item appears after the icon has already answered with nothing, so an icon that
    // remembered its first answer would fail.
    provider->Found = New<EquipmentItem>();
    EXPECT_EQ(icon->GetItem().Get(), provider->Found.Get());
}

TEST_F(BattleLoseHintsConfigTest, AHintWithoutAnIconIsRefused) {
    // The untouched hints pass first, so the later exception can only come from the removed icon.
    EXPECT_NO_THROW(Hints->CheckContent());
    Hints->Buttons.front().Icon = nullptr;
    EXPECT_ANY_THROW(Hints->CheckContent());
}

}
}
