/*
 * Checks the mode's script conditions in two groups. The composing ones (all, any, not) are tested
 * with fixed answers and need no world, while those about flags, quests, shop level and hero level
 * run against a lab fixture. Conditions work out their answer when IsMet() is called, so one
 * object changes its answer as soon as the saved state does, with no notice in between. The texts
 * for the editor and for the player are checked along the way.
 */
#include "modes/virus_lab/VirusLabEventTest.h"
#include "modes/virus_lab/quests/VirusLabQuestConfig.h"
#include "modes/virus_lab/scripting/conditions/VirusLabAllCondition.h"
#include "modes/virus_lab/scripting/conditions/VirusLabAnyCondition.h"
#include "modes/virus_lab/scripting/conditions/VirusLabCashShopLevelCondition.h"
#include "modes/virus_lab/scripting/conditions/VirusLabFlagCondition.h"
#include "modes/virus_lab/scripting/conditions/VirusLabHeroLevelCondition.h"
#include "modes/virus_lab/scripting/conditions/VirusLabNotCondition.h"
#include "modes/virus_lab/scripting/conditions/VirusLabQuestObjectiveCondition.h"
#include "modes/virus_lab/scripting/conditions/VirusLabQuestTakenCondition.h"
#include "modes/virus_lab/state/VirusLabFlagConfig.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {
namespace {

/// A condition with a fixed answer.
class FixedCondition final : public VirusLabCondition {
public:
    explicit FixedCondition(bool met) : _met(met) {}
    bool IsMet() const override { return _met; }
    // The answer doubles as the text, so a joined text shows which entries were used and in what
    // order.
    std::string GetEditorText() const override { return _met ? "yes" : "no"; }

private:
    bool _met;
};

TEST(VirusLabConditionTest, AllAnyAndNotComposeAndSkipEmptyEntries) {
    VirusLabAllCondition all;
    VirusLabAnyCondition any;
    VirusLabNotCondition notCondition;
    // With an empty list, all holds because nothing fails, and any does not because nothing holds.
    EXPECT_TRUE(all.IsMet());
    EXPECT_FALSE(any.IsMet());
    EXPECT_TRUE(notCondition.IsMet()) << "without an inner condition";
    // A list of nothing but null entries has to behave like an empty one.
    all.Conditions = {nullptr, nullptr};
    EXPECT_TRUE(all.IsMet());
    // The null between the two answers must sway neither result: all fails on the false entry and
    // any holds on the true one.
    all.Conditions = {New<FixedCondition>(true), nullptr, New<FixedCondition>(false)};
    any.Conditions = all.Conditions;
    EXPECT_FALSE(all.IsMet());
    EXPECT_TRUE(any.IsMet());
    notCondition.Condition = New<FixedCondition>(true);
    EXPECT_FALSE(notCondition.IsMet());
}

TEST(VirusLabConditionTest, EditorTextsJoinAndBracketNestedLists) {
    const auto inner = New<VirusLabAnyCondition>();
    inner->Conditions = {New<FixedCondition>(true), New<FixedCondition>(false)};
    VirusLabAllCondition all;
    all.Conditions = {New<FixedCondition>(true), inner};
    // Only the nested list gets brackets. The outermost one stays bare, and without the inner
    // brackets the mixed operators would be ambiguous to read.
    EXPECT_EQ(all.GetEditorText(), "yes && (yes || no)");
    VirusLabNotCondition notCondition;
    // With nothing to negate the text is empty, not a lone exclamation mark.
    EXPECT_EQ(notCondition.GetEditorText(), "");
    notCondition.Condition = inner;
    EXPECT_EQ(notCondition.GetEditorText(), "!(yes || no)");
    // A condition whose flag is not set yet must still give a text, with a question mark in the
    // flag's place.
    EXPECT_EQ(VirusLabFlagCondition().GetEditorText(), "flag ?");
    EXPECT_FALSE(all.GetRequirementText());
    EXPECT_FALSE(FixedCondition(true).GetRequirementText()) << "an empty key gives none";
}

// The separate name is needed because GoogleTest does not allow TEST and TEST_F in one suite, and
// the tests above use no fixture.
class VirusLabStateConditionTest : public VirusLabEventTest {};

TEST_F(VirusLabStateConditionTest, FlagQuestAndShopConditionsReadTheSavedState) {
    const auto flag = New<VirusLabFlagConfig>();
    flag->FlagId = 202;
    VirusLabFlagCondition flagCondition;
    flagCondition.Flag = flag;
    EXPECT_FALSE(flagCondition.IsMet());
    Lab().SetFlag(*flag);
    EXPECT_TRUE(flagCondition.IsMet());

    const auto quest = New<VirusLabQuestConfig>();
    // The config has an id but no objectives. Taking and completing go by that id in the saved
    // state, without a quest book.
    quest->QuestId = 210;
    VirusLabQuestTakenCondition taken;
    taken.Quest = quest;
    VirusLabQuestObjectiveCondition first;
    first.Quest = quest;
    VirusLabQuestObjectiveCondition second;
    second.Quest = quest;
    // Objective counts from 1, unlike VirusLabQuest::ObjectiveIndex(), which counts from 0. The
    // other condition keeps the default, which acts as objective 1.
    second.Objective = 2;
    EXPECT_FALSE(taken.IsMet());
    EXPECT_FALSE(first.IsMet());
    Lab().TakeQuest(210);
    EXPECT_TRUE(taken.IsMet());
    EXPECT_TRUE(first.IsMet()) << "objective 1 is active from the take";
    EXPECT_FALSE(second.IsMet());
    Lab().CompleteQuestObjective(210);
    EXPECT_TRUE(second.IsMet());

    VirusLabCashShopLevelCondition shop;
    shop.Level = 1;
    EXPECT_TRUE(shop.IsMet()) << "shop level 1 is the shop with no star";
    shop.Level = 3;
    EXPECT_FALSE(shop.IsMet());
    // The shop level is the star count plus one, so 2 stars meet level 3. The star is written
    // straight into the saved model, which needs the cast from what SavedData() returns.
    Cast<VirusLabComponent::Model>(Lab().SavedData())->CashStar = 2;
    EXPECT_TRUE(shop.IsMet());
}

TEST_F(VirusLabStateConditionTest, TheHeroLevelConditionTellsTheLevelItNeeds) {
    // Needed before the requirement text, which is localised and compared with the same key and
    // level. The editor text is plain English.
    Localization::LoadAtOnce();
    VirusLabHeroLevelCondition condition;
    condition.Level = 4;
    EXPECT_EQ(condition.GetRequirementText(), Localized("viruslab.door.hero_level", 4));
    EXPECT_EQ(condition.GetEditorText(), "hero level 4");
    EXPECT_FALSE(condition.IsMet());
}

}
}
