/*
 * Spawns a small list from scene text and checks how AbstractAchievementsList turns achievements
 * into cells. The test list supplies the two hooks: GetSorted reverses the order, and SetupView
 * stores in each cell the achievement it was given, so the test can read back the pairing. The
 * cell template is assigned after spawning and before SetTo, and the cells are read once frames
 * have run.
 */
#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "engine/scene/Templates.h"
#include "meta/quests/AchievementConfig.h"
#include "meta/quests/achievements/AbstractAchievementsList.h"
#include "support/EngineTest.h"

namespace game {

/// A cell that remembers whom it shows.
class TestAchievementCell final : public ListCell {
public:
    Handle<Achievement> Shown;
};

/// The newest first.
class TestAchievementsList final : public AbstractAchievementsList<TestAchievementCell> {
protected:
    std::vector<Ref<Achievement>> GetSorted(const std::vector<Ref<Achievement>>& achievements) override {
        // Builds a new vector from the reverse iterators, so the caller's order stays as it was.
        return {achievements.rbegin(), achievements.rend()};
    }

    void SetupView(TestAchievementCell& view, Achievement& achievement) override { view.Shown = &achievement; }
};

DESCRIBE(TestAchievementCell, ListCell) {}
DESCRIBE(TestAchievementsList, Component) {
    // The scene text leaves this field out and the test fills it in later, so the list must be
    // able to spawn without it.
    FIELD(ViewTemplate).Optional();
    FIELD(Scroller);
}

namespace {

class AbstractAchievementsListTest : public EngineTest {};

TEST_F(AbstractAchievementsListTest, CellsShowTheSortedAchievementsAndAreNamedByIndex) {
    Screen::SetWindowSize(1080, 1920);
    const Handle<SceneObject> canvas = Spawn(R"({ "Rect": "Fill", "Canvas": {}, "Children": [
        { "Name": "List", "Rect": { "Size": [600, 1000] }, "TestAchievementsList": {}, "Children": [
          { "Name": "Scroller", "Rect": "Fill", "RecyclingList": {} }] }] })");
    const Handle<TestAchievementsList> list = canvas->GetComponentInChildren<TestAchievementsList>();
    list->ViewTemplate = Templates::Parse(R"({ "Rect": { "Size": [600, 100] }, "TestAchievementCell": {} })")
                             ->GetComponent<TestAchievementCell>();
    std::vector<Ref<Achievement>> achievements;
    for (int i = 0; i < 3; ++i) {
        achievements.push_back(New<Achievement>());
    }
    list->SetTo(achievements);
    RunFrames();
    const std::vector<Handle<ListCell>>& cells = list->Scroller->ActiveCells();
    // Three cells of height 100 take 300 of the 1000 available, so all of them fit in view at
    // once.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(Cast<TestAchievementCell>(cells[0].Get())->Shown.Get(), achievements[2].Get());
    // The name follows the cell's position, not the achievement's place in the input: this cell
    // shows achievements[0].
    EXPECT_EQ(cells[2]->GetSceneObject().Name(), "Achievement 2");
    EXPECT_FLOAT_EQ(list->GetCellViewSize(0), 100.0f);
}

}
}
