/*
 * Checks how tutorials are indexed, played, recorded and released, using quests built in code
 * instead of assets. A test builds quests from actions, hands them to Load with an optional saved
 * record, and then drives them by a single check or by the launched check routine. Switches stand
 * in for steps that take time: a step waits until the test turns its switch on and runs a few
 * frames. A quest is recorded when it starts, and much of what is tested here follows from that,
 * such as what a restart or a battle load leaves behind.
 */
#include "core/routines/MetaRoutineHelper.h"
#include "core/services/GameManagers.h"
#include "engine/input/InputFeed.h"
#include "meta/gates/FeatureConditions.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/tutorials/GameActions.h"
#include "meta/tutorials/QuestsComponent.h"
#include "meta/tutorials/TutorialQuestConditions.h"
#include "meta/tutorials/TutorialsParent.h"
#include "presentation/widgets/AndroidBackButton.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// A switch that a test flips: a quest condition, and a step action that waits until it is on.
class Switch final : public IQuestCondition, public IEnumeratorPlayAction {
public:
    bool On = false;

    bool IsMet() const override { return On; }
    Routine Play() const override { return WaitFor(Ref<const Switch>(this)); }

private:
    // The coroutine is static and takes a Ref by value, so its frame owns a reference and the
    // switch outlives a caller that drops it; a member coroutine would hold just a bare this. A
    // switch that is already on finishes without yielding a frame.
    static Routine WaitFor(Ref<const Switch> self) {
        while (!self->On) {
            co_yield NextFrame;
        }
    }
};

class QuestsComponentTest : public EngineTest {
protected:
    QuestsComponentTest() {
        Spawn(R"({ "GameManagers": {}, "AndroidBackButton": {} })");
        Spawn(R"({ "Name": "Tutorials", "TutorialsParent": {} })");
    }

    static Ref<TutorialQuestConfig> Quest(const std::string& name, std::vector<Ref<IEnumeratorPlayAction>> actions) {
        const Ref<TutorialQuestConfig> quest = New<TutorialQuestConfig>();
        // Records use the name without its folder: a quest at "Tutorials/Two" is listed as "Two".
        quest->SetAssetPath("Tutorials/" + name);
        for (Ref<IEnumeratorPlayAction>& action : actions) {
            const Ref<QuestStepConfig> step = New<QuestStepConfig>(nullptr, std::move(action));
            // The id takes the size before the push, so numbering starts at 0: the second action
            // of "Two" becomes "Two.step1".
            step->_id = name + ".step" + std::to_string(quest->Steps.size());
            quest->Steps.push_back(step);
        }
        return quest;
    }

    /// A profile of the saved record, with these tutorials, loaded as the game loads it.
    QuestsComponent& Load(std::vector<Ref<TutorialQuestConfig>> tutorials, const std::string& record = "{}") {
        // Replaces both the tutorials and the profile. A reference returned by an earlier Load
        // belongs to the earlier profile and must not be used after the next call.
        Config->Tutorials = std::move(tutorials);
        Profile = New<PlayerProfile>("Local", ProfileModel::FromJson(Json::Parse(record)), ProfileConfigs{Config});
        // The profile becomes current before Load, so whatever loading asks of the current player
        // is answered by this profile.
        IGetCurrentPlayer::SetProfile(Profile);
        Profile->Quests().Load();
        return Profile->Quests();
    }

    static void PressBack() {
        InputFeed::KeyDown(Key::Escape);
        InputFeed::KeyUp(Key::Escape);
        RunFrames(2);
    }

    Ref<QuestsConfig> Config = New<QuestsConfig>();
    Ref<PlayerProfile> Profile;
};

// A quest can be left out for two reasons that must stay distinct: the record names it, or its
// skip condition is met. Skipping records nothing, so the quest comes back once the condition no
// longer holds at a load.
TEST_F(QuestsComponentTest, RecordedAndSkippedQuestsAreNotIndexed) {
    const Ref<Switch> skip = New<Switch>();
    skip->On = true;
    const Ref<TutorialQuestConfig> recorded = Quest("Recorded", {New<GameActions::Empty>()});
    const Ref<TutorialQuestConfig> skipped = Quest("Skipped", {New<GameActions::Empty>()});
    skipped->SkipCondition = skip;
    const Ref<TutorialQuestConfig> fresh = Quest("Fresh", {New<GameActions::Empty>()});
    QuestsComponent& quests = Load({recorded, skipped, fresh}, R"({"Quests": {"CompletedTutorials": ["Recorded"]}})");
    const std::vector<Ref<QuestConfig>> expected{fresh};
    // The quests set no trigger of their own, so they are looked up under Update, the default.
    EXPECT_EQ(quests.QuestsByTriggers[QuestConfig::CheckTrigger::Update], expected);
    EXPECT_FALSE(quests.IsTutorialCompleted("Skipped"));

    skip->On = false;
    QuestsComponent& reloaded = Load({recorded, skipped, fresh}, R"({"Quests": {"CompletedTutorials": ["Recorded"]}})");
    // Three tutorials less the recorded one leave two.
    EXPECT_EQ(reloaded.QuestsByTriggers[QuestConfig::CheckTrigger::Update].size(), 2u);
}

TEST_F(QuestsComponentTest, InstantStepsRunThroughInOneCheckAndTheQuestIsRecorded) {
    QuestsComponent& quests =
        Load({Quest("Instant", {New<GameActions::Empty>(), New<GameActions::Empty>()}), Quest("Empty", {})});
    // No frame is run after this one call, so the steps of "Instant", its completion and the whole
    // of "Empty" must be worked through inside it.
    quests.CheckQuest(QuestConfig::CheckTrigger::Update);
    EXPECT_TRUE(quests.IsTutorialCompleted("Instant"));
    EXPECT_TRUE(quests.Steps.empty());
    EXPECT_FALSE(quests.ActiveStep);
    EXPECT_TRUE(WasLogged("Step Instant.step1 started"));
    EXPECT_TRUE(quests.IsTutorialCompleted("Empty")) << "the last step's completion starts the next quest";
    EXPECT_TRUE(quests.ActiveQuests.empty()) << "a quest without steps is started and finished at once";
}

TEST_F(QuestsComponentTest, OneStepPlaysAtATimeAndFinishingForgetsCompletedSteps) {
    const Ref<Switch> first = New<Switch>();
    const Ref<Switch> second = New<Switch>();
    QuestsComponent& quests = Load({Quest("Two", {first, second})});
    MetaRoutineHelper::LaunchRoutine(quests.CheckQuests());
    RunFrames(3);
    EXPECT_EQ(quests.ActiveStep->Config->Id(), "Two.step0");
    // Two questions with different answers while a quest plays: the saved list already holds
    // "Two", whereas IsTutorialCompleted also requires that the quest is no longer active.
    EXPECT_FALSE(quests.IsTutorialCompleted("Two")) << "recorded, but active";
    EXPECT_EQ(quests.CompletedTutorials(), std::vector<std::string>{"Two"}) << "recorded the moment it started";

    first->On = true;
    RunFrames(3);
    EXPECT_EQ(quests.ActiveStep->Config->Id(), "Two.step1");
    EXPECT_TRUE(quests.IsStepCompleted("Two.step0"));

    second->On = true;
    RunFrames(3);
    EXPECT_FALSE(quests.ActiveStep);
    // Step ids are remembered just as long as their quest is active. Once it ends, the quest's own
    // record is what remains, so asking for a step of a finished quest gives false.
    EXPECT_FALSE(quests.IsStepCompleted("Two.step0"));
    EXPECT_TRUE(quests.IsTutorialCompleted("Two"));
}

TEST_F(QuestsComponentTest, AMetRepeatConditionKeepsTheQuestActiveUntilABattleLoads) {
    const Ref<Switch> repeat = New<Switch>();
    repeat->On = true;
    const Ref<TutorialQuestConfig> quest = Quest("Again", {New<GameActions::Empty>()});
    quest->RepeatCondition = repeat;
    QuestsComponent& quests = Load({quest});
    quests.CheckQuest(QuestConfig::CheckTrigger::Update);
    // The one step has run to its end, but the met condition keeps the quest in the active list
    // with its step progress cleared, ready for another round.
    EXPECT_EQ(quests.ActiveQuests.size(), 1u);
    EXPECT_FALSE(quests.IsTutorialCompleted("Again"));
    EXPECT_FALSE(quests.IsStepCompleted("Again.step0"));

    quests.OnBattleLoaded();
    EXPECT_TRUE(quests.IsTutorialCompleted("Again"));
}

TEST_F(QuestsComponentTest, ABattleLoadEndsTheStepAndGivesTheBackKeyBack) {
    int defaults = 0;
    AndroidBackButton::DefaultBackButtonAction = [&] { ++defaults; };
    QuestsComponent& quests = Load({Quest("Long", {New<Switch>(), New<Switch>()})});
    MetaRoutineHelper::LaunchRoutine(quests.CheckQuests());
    RunFrames(2);
    // Puts a child under the tutorials parent, as an overlay would be, so that the later check of
    // IsTutorialActive has something that must be gone.
    Spawn("{}", TutorialsParent::Transform());
    PressBack();
    EXPECT_TRUE(WasLogged("TutorialBackButton"));
    EXPECT_EQ(defaults, 0);

    // The routines are stopped first and the component is told afterwards, so it has to end a step
    // whose routine can no longer report completion.
    MetaRoutineHelper::StopRoutines();
    quests.OnBattleLoaded();
    RunFrames(1);
    EXPECT_TRUE(quests.Steps.empty());
    EXPECT_FALSE(quests.ActiveStep);
    EXPECT_TRUE(quests.IsTutorialCompleted("Long"));
    EXPECT_FALSE(TutorialsParent::IsTutorialActive());
    PressBack();
    // The count covers the whole test: the first press went to the tutorial and this second one is
    // the first to reach the default action.
    EXPECT_EQ(defaults, 1);
}

// A scene change other than a battle stops the step's routine without its completion; the step must not stay active
// forever, or no later step would ever start and the back key would stay taken.
TEST_F(QuestsComponentTest, AStoppedStepIsReleasedAndPlaysAgainAtTheNextMenu) {
    int defaults = 0;
    AndroidBackButton::DefaultBackButtonAction = [&] { ++defaults; };
    const Ref<Switch> step = New<Switch>();
    QuestsComponent& quests = Load({Quest("Stopped", {step})});
    MetaRoutineHelper::LaunchRoutine(quests.CheckQuests());
    RunFrames(2);
    ASSERT_TRUE(quests.ActiveStep);

    MetaRoutineHelper::StopRoutines();
    RunFrames(1);
    EXPECT_FALSE(quests.ActiveStep);
    PressBack();
    EXPECT_EQ(defaults, 1);

    // The test does not launch the check routine again, so this call has to get the released step
    // playing by itself.
    quests.OnMainMenuLoaded();
    RunFrames(2);
    ASSERT_TRUE(quests.ActiveStep);
    step->On = true;
    RunFrames(3);
    EXPECT_TRUE(quests.IsTutorialCompleted("Stopped"));
}

TEST_F(QuestsComponentTest, ATutorialInterruptedByARestartNeverResumes) {
    QuestsComponent& quests = Load({Quest("Interrupted", {New<Switch>()})});
    quests.CheckQuest(QuestConfig::CheckTrigger::Update);
    ASSERT_TRUE(quests.ActiveStep);
    // Saved while the step is still waiting. The quest was recorded at its start, so the saved
    // text already lists it.
    const std::string saved = Profile->Save().ToJson().Dump();
    MetaRoutineHelper::StopRoutines();

    // The quest is built anew under the same name: the record matches by name, not by object.
    QuestsComponent& restarted = Load({Quest("Interrupted", {New<Switch>()})}, saved);
    restarted.CheckQuest(QuestConfig::CheckTrigger::Update);
    EXPECT_FALSE(restarted.ActiveStep);
    EXPECT_TRUE(restarted.QuestsByTriggers[QuestConfig::CheckTrigger::Update].empty());
}

TEST_F(QuestsComponentTest, ConditionsReadTheEngine) {
    const Ref<Switch> step = New<Switch>();
    QuestsComponent& quests = Load({Quest("Watched", {step})});
    const Ref<QuestConditions::HasActiveTutorial> active = New<QuestConditions::HasActiveTutorial>();
    const Ref<QuestConditions::QuestCompleted> completed = New<QuestConditions::QuestCompleted>();
    // Taken from Config after Load, which is what fills the list; the condition and the gate must
    // refer to the very quest that is played.
    completed->Quest = Config->Tutorials[0];
    const Ref<FeatureConfig::ByTutorial> gate = New<FeatureConfig::ByTutorial>();
    gate->Tutorial = Config->Tutorials[0];
    EXPECT_FALSE(active->IsMet());
    quests.CheckQuest(QuestConfig::CheckTrigger::Update);
    RunFrames(1);
    EXPECT_TRUE(active->IsMet());
    EXPECT_FALSE(completed->IsMet());
    EXPECT_FALSE(gate->IsAvailable()) << "a gate that waits for the tutorial stays shut while it plays";
    step->On = true;
    RunFrames(3);
    EXPECT_FALSE(active->IsMet());
    EXPECT_TRUE(completed->IsMet());
    EXPECT_TRUE(gate->IsAvailable());
}

}
}
