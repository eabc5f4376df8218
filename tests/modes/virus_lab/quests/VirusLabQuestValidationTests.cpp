/*
 * Checks which mistakes in quest data the validation reports, and how often. Most tests wrap one
 * objective in a throwaway quest, let it validate itself and compare both the number of findings
 * and their messages. The condition test calls a condition directly, and the last test runs the
 * whole check over a small level. The objectives need an active battle with quests, as the quest
 * is created and looked up there.
 */
#include "battle/runtime/arena/Landscape.h"
#include "modes/virus_lab/VirusLabEventTest.h"
#include "modes/virus_lab/quests/VirusLabQuest.h"
#include "modes/virus_lab/quests/VirusLabQuestConfig.h"
#include "modes/virus_lab/quests/VirusLabQuestItemsCost.h"
#include "modes/virus_lab/quests/VirusLabQuests.h"
#include "modes/virus_lab/quests/objectives/VirusLabAllObjective.h"
#include "modes/virus_lab/quests/objectives/VirusLabCashShopLevelObjective.h"
#include "modes/virus_lab/quests/objectives/VirusLabDeliverObjective.h"
#include "modes/virus_lab/quests/objectives/VirusLabTalkObjective.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/scripting/conditions/VirusLabAnyCondition.h"
#include "modes/virus_lab/state/VirusLabQuestItemConfig.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {
namespace {

/// The check over a controller without a level: each objective and condition reports what it finds by itself.
class VirusLabQuestValidationTest : public VirusLabEventTest {
protected:
    VirusLabQuestValidationTest() {
        VirusLabBattle::Active = New<VirusLabBattle>();
        VirusLabBattle::Active->Quests = New<VirusLabQuests>();
        // Shop levels start at 1 and each star adds one, so two stars allow targets from 2 to 3.
        Event->CashStars.resize(2);
    }

    ~VirusLabQuestValidationTest() override {
        VirusLabBattle::Active->Quests->Dispose();
        VirusLabBattle::Active = nullptr;
    }

    /// Validates the quest's one objective and counts the findings.
    int Check(const Ref<IVirusLabQuestObjectiveData>& data) {
        // Every check builds a new quest and a new counter, so the counts of several checks in one
        // test do not add up.
        const auto config = New<VirusLabQuestConfig>();
        config->QuestId = 250;
        config->Objectives = {data};
        // Messages name a quest by the last part of its asset path, here Probe.
        config->SetAssetPath("VirusLab/Quests/Probe");
        // The quest has to be created from its configuration before it can be looked up, and the
        // objective is then made for that quest.
        VirusLabBattle::Active->Quests->Create(config);
        const Ref<VirusLabQuest> quest = VirusLabBattle::Active->Quests->GetQuest(config);
        VirusLabQuestValidation validation;
        data->Create(quest)->Validate(validation);
        return validation.ErrorCount;
    }
};

TEST_F(VirusLabQuestValidationTest, AnAllObjectiveNeedsFlatSetMembers) {
    const auto all = New<VirusLabAllObjectiveData>();
    EXPECT_EQ(Check(all), 1);
    EXPECT_TRUE(TakeError("VirusLab quest 'Probe': all objective has no objectives"));
    // The nested objective is refused as a member and still validated itself, so a designer sees
    // all three findings in one run.
    all->Objectives = {nullptr, New<VirusLabAllObjectiveData>()};
    EXPECT_EQ(Check(all), 3) << "an empty member, a nested all, and the nested one's own emptiness";
    EXPECT_TRUE(TakeError("VirusLab quest 'Probe': all objective has empty objective"));
    EXPECT_TRUE(TakeError("VirusLab quest 'Probe': all objective cannot contain another all objective"));
    EXPECT_TRUE(TakeError("VirusLab quest 'Probe': all objective has no objectives"));
}

TEST_F(VirusLabQuestValidationTest, TalksAndDeliveriesNeedATargetAndACost) {
    // A talk without a target falls back on the quest's own npc. The probe quest has neither, and
    // only then is the missing target an error.
    EXPECT_EQ(Check(New<VirusLabTalkObjectiveData>()), 1);
    EXPECT_TRUE(TakeError("VirusLab quest 'Probe': talk objective has no target and quest has no npc"));
    const auto deliver = New<VirusLabDeliverObjectiveData>();
    // This target is set, but no npc carries its tag. That is a different finding from having no
    // target, with its own message.
    deliver->Target = New<VirusLabTagConfig>();
    deliver->Target->SetAssetPath("VirusLab/Tags/Nobody");
    EXPECT_EQ(Check(deliver), 2);
    EXPECT_TRUE(TakeError("VirusLab quest 'Probe': deliver objective has no cost"));
    EXPECT_TRUE(TakeError("VirusLab quest 'Probe': no npc with tag 'Nobody' to deliver to"));
    const auto items = New<VirusLabQuestItemsCost>();
    // Only the null entry is a finding. The other item is blank but present, so the list gives one
    // error and the missing npc makes the second.
    items->Items = {New<VirusLabQuestItemConfig>(), nullptr};
    deliver->Cost = items;
    EXPECT_EQ(Check(deliver), 2);
    EXPECT_TRUE(TakeError("VirusLab quest 'Probe': deliver objective has empty item"));
    EXPECT_TRUE(TakeError("to deliver to"));

    const auto talk = New<VirusLabTalkObjectiveData>();
    talk->Target = deliver->Target;
    EXPECT_EQ(Check(talk), 1);
    EXPECT_TRUE(TakeError("VirusLab quest 'Probe': no npc with tag 'Nobody' to talk to"));
    // Without a target the tag is no longer looked up, so the finding changes from an unknown npc
    // to a missing one while the count stays 2.
    deliver->Target = nullptr;
    EXPECT_EQ(Check(deliver), 2);
    EXPECT_TRUE(TakeError("VirusLab quest 'Probe': deliver objective has empty item"));
    EXPECT_TRUE(TakeError("VirusLab quest 'Probe': deliver objective has no target and quest has no npc"));
}

TEST_F(VirusLabQuestValidationTest, AShopLevelMustLieWithinItsStars) {
    const auto shop = New<VirusLabCashShopLevelObjectiveData>();
    shop->Level = 3;
    EXPECT_EQ(Check(shop), 0) << "two stars: shop levels 2 and 3";
    // Level 1 is where the shop starts, so a quest asking for it would have nothing to wait for.
    shop->Level = 1;
    EXPECT_EQ(Check(shop), 1);
    EXPECT_TRUE(TakeError("VirusLab quest 'Probe': target level 1 is out of range 2..3"));
}

TEST_F(VirusLabQuestValidationTest, AnEmptyAnyConditionIsNeverMet) {
    // A condition knows no quest of its own. The owner is passed in only to give the message a
    // name.
    const auto owner = New<VirusLabQuestConfig>();
    owner->SetAssetPath("VirusLab/Quests/Owner");
    VirusLabQuestValidation validation;
    VirusLabAnyCondition().Validate(validation, *owner);
    EXPECT_EQ(validation.ErrorCount, 1);
    EXPECT_TRUE(TakeError("VirusLab: 'Owner' has empty any condition, it is never met"));
}

TEST_F(VirusLabQuestValidationTest, ARandomGiverIsCheckedEvenBeforeItsCharacterRolls) {
    // Oleg still has errands of his own, so no roll has told the giver whose it is.
    VirusLabBattle::Active->Landscape = SpawnWith<Landscape>(R"({ "Landscape": {}, "Children": [
        { "Name": "Oleg", "Template": "VirusLab/Objects/Npc",
          "VirusLabNpcPoint": { "RandomQuests": "Rounds:VirusLabRandomQuests" } },
        { "Name": "Rounds", "VirusLabRandomQuests": { "Quests": [null] } } ] })");
    VirusLabQuestValidation validation;
    // The full run walks the level's npcs. This one has no tag, its giver has one empty quest in
    // the list and no points, and each of these is reported separately. The test looks for the
    // three messages and leaves the total count open.
    validation.Run();
    EXPECT_TRUE(TakeError("VirusLab: npc 'Oleg' gives random quests, but has no tag"));
    EXPECT_TRUE(TakeError("VirusLab: npc 'Oleg' has empty random quest"));
    EXPECT_TRUE(TakeError("VirusLab: npc 'Oleg' gives random quests, but has no points"));
}

}
}
