/*
 * Counts heap allocations while tutorials wait in a menu, so that the polling done frame by frame
 * stays free of them. The fixture builds a small menu and a profile, then launches the check
 * routine, which the frames drive from there on. Tests start a quest by hand, move it on by a
 * click or by spawning the node it waits for, and measure quiet stretches in between. The shared
 * state is the current profile, and its setup must be finished before the routine is launched.
 */
#include "core/routines/MetaRoutineHelper.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/tutorials/QuestsComponent.h"
#include "meta/tutorials/TutorialQuestConditions.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/Button.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace game {
namespace {

constexpr int PolledFrames = 60;
constexpr float SettleSeconds = 2.0f;

/// The game's own tutorials over a small menu: a tab bar and a main tab, with the gear tab's panel not built yet. The
/// check routine runs as it does in the main menu, every frame.
class QuestsComponentFrameTest : public EngineTest {
protected:
    QuestsComponentFrameTest() {
        Localization::LoadAtOnce();
        Spawn(R"({ "GameManagers": {}, "AndroidBackButton": {} })");
        Spawn(R"({ "Name": "Menu", "Rect": "Fill", "Canvas": {}, "Children": [
            { "Name": "MainTab", "Rect": "Fill", "Children": [
                { "Name": "LeftColumn", "Children": [ { "Name": "GachaButton", "Image": {}, "Button": {} } ] },
                { "Name": "PlayButton", "Rect": { "Anchor": "Bottom", "Size": [400, 160] }, "Image": {}, "Button": {} } ] },
            { "Name": "TabBar", "Rect": { "Anchor": "Bottom", "Size": [1080, 200] }, "Children": [
                { "Name": "ShopTab", "Image": {}, "Button": {} },
                { "Name": "GearTab", "Rect": { "Size": [200, 200] }, "Image": {}, "Button": {} },
                { "Name": "MapTab", "Image": {}, "Button": {} } ] } ] })");
        Spawn(R"({ "Name": "Tutorials", "Rect": "Fill", "Canvas": { "SortingOrder": 9000 }, "TutorialsParent": {} })");
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(),
                                     ProfileConfigs{Assets::Require<QuestsConfig>("Tutorials/QuestsConfig")});
        IGetCurrentPlayer::SetProfile(Profile);
        // The level is set before Load, because loading settles which quests are indexed; a level
        // set afterwards would meet a list already made.
        Profile->MainChain().CheatSetLevel(3);
        Profile->Quests().Load();
        MetaRoutineHelper::LaunchRoutine(Profile->Quests().CheckQuests());
    }

    QuestsComponent& Quests() { return Profile->Quests(); }

    // A null step reads as "none", so a failed comparison prints a name instead of following a
    // null reference.
    std::string_view ActiveStepId() { return Quests().ActiveStep ? Quests().ActiveStep->Config->Id() : "none"; }

    /// Heap allocations of this many menu frames, once the overlay's entrance or exit has played.
    static std::int64_t AllocationsOfFrames(int frames) {
        // The settling time comes before the counter is made, since the counter covers what
        // happens after its construction and the overlay's animation would otherwise be part of
        // the result.
        RunSeconds(SettleSeconds);
        const AllocationCounter allocations;
        RunFrames(frames);
        return allocations.Count();
    }

    static void Click(const char* path) {
        PointerEvent event;
        // The button is called directly, without a pointer hit test, so it does not matter what
        // lies on top of it. The path must name an existing button. The two frames give the
        // routines time to react.
        Scenes::FindObject(path)->GetComponent<Button>()->OnPointerClick(event);
        RunFrames(2);
    }

    Ref<PlayerProfile> Profile;
};

TEST_F(QuestsComponentFrameTest, WaitingStepsAndTheirLocatorsAllocateNothingInAMenuFrame) {
    Quests().QuestStart(Assets::Require<TutorialQuestConfig>("Tutorials/FirstUpgrade"));
    RunFrames(2);
    ASSERT_EQ(ActiveStepId(), "first_upgrade.gear_tab");
    EXPECT_EQ(AllocationsOfFrames(PolledFrames), 0) << "the highlight waits on a target that is there";

    Click("TabBar/GearTab");
    ASSERT_EQ(ActiveStepId(), "none");
    // No step is active, yet two remain listed: both still search for a node, and that search is
    // what is measured next.
    ASSERT_EQ(Quests().Steps.size(), 2u);
    EXPECT_EQ(AllocationsOfFrames(PolledFrames), 0)
        << "both steps walk the menu for a node that is not there yet, and the other quests' conditions are asked";

    Spawn(R"({ "Name": "HeroPanel", "Rect": "Fill", "Canvas": {}, "Children": [
        { "Name": "MeleeSlot", "Rect": { "Size": [200, 200] }, "Children": [
            { "Name": "Icon", "Rect": "Fill", "Image": {}, "Button": {} } ] } ] })");
    RunFrames(2);
    EXPECT_EQ(ActiveStepId(), "first_upgrade.slot") << "the step starts once its node is there";
    EXPECT_EQ(AllocationsOfFrames(PolledFrames), 0);
}

TEST_F(QuestsComponentFrameTest, ConditionsOnTheTutorialsAllocateNothingWhenPolled) {
    const Ref<TutorialQuestConfig> upgrade = Assets::Require<TutorialQuestConfig>("Tutorials/FirstUpgrade");
    Quests().QuestStart(upgrade);
    RunFrames(2);
    Click("TabBar/GearTab");
    const Ref<QuestConditions::StepCompleted> stepDone = New<QuestConditions::StepCompleted>();
    stepDone->Id = "first_upgrade.gear_tab";
    const Ref<QuestConditions::QuestCompleted> questDone = New<QuestConditions::QuestCompleted>();
    questDone->Quest = upgrade;
    const Ref<QuestConditions::HasActiveTutorial> active = New<QuestConditions::HasActiveTutorial>();
    // The conditions exist before the counter does, so their own allocations stay out. No frame
    // runs inside the loop, so the answers cannot change between polls: three points a poll over
    // 60 polls give 180. The quest condition scores when it is not met.
    int met = 0;
    const AllocationCounter allocations;
    for (int poll = 0; poll < PolledFrames; ++poll) {
        met += stepDone->IsMet() ? 1 : 0;
        met += questDone->IsMet() ? 0 : 1;
        met += active->IsMet() ? 1 : 0;
    }
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(met, 3 * PolledFrames) << "the first step is done, and the quest still plays";
}

}
}
