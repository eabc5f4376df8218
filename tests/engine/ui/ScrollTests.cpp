/*
 * Drives scroll views and a recycling list with simulated drags and checks where their content
 * ends up on the screen. The fixture spawns a view with known geometry, the input helpers of the
 * base class move the finger and run frames, and positions are then read back by node name. Screen
 * y grows upwards, so dragging up scrolls towards the end of the content.
 */
#include "UITest.h"
#include "engine/scene/Templates.h"
#include "engine/ui/RecyclingList.h"

namespace engine {

namespace {

class ScrollTest : public UITest {
protected:
    /// A view 1000 high at the bottom of the screen, over content of that height.
    static Handle<ScrollView> ShowView(const std::string& movement, int contentHeight = 3000) {
        Show(
            R"({ "Name": "View", "Rect": { "Anchor": "BottomEdge", "Size": [0, 1000] }, "ScrollView": { "Movement": ")" +
            movement + R"(" }, "Children": [{ "Name": "Content", "Rect": { "Anchor": "TopEdge", "Size": [0, )" +
            std::to_string(contentHeight) + "] } }] }");
        return Node("View").GetComponent<ScrollView>();
    }

    // The view spans y 0 to 1000, so content at rest has its top at 1000 and this gives 0. Content
    // of 3000 at its end has its top at 3000 and gives 2000; a pull down past the start gives a
    // negative number.
    static float Scrolled() { return RectOf("Content").YMax() - 1000; }
};

TEST_F(ScrollTest, ElasticContentResistsAndSpringsBack) {
    // One content overflows the view and the other is shorter than it; both must resist and return
    // to the top.
    for (const int contentHeight : {3000, 400}) {
        const Handle<ScrollView> view = ShowView("Elastic", contentHeight);
        Press({500, 800});
        Move({500, 400});
        // The finger went down by 400, but the content follows by less than 300, which is the
        // resistance.
        EXPECT_LT(Scrolled(), -100);
        EXPECT_GT(Scrolled(), -300);
        Release({500, 400});
        RunSeconds(2);
        EXPECT_NEAR(Scrolled(), 0, 0.2f);
        EXPECT_EQ(view->Velocity, Vector2::Zero);
        // The next pass uses the same node names, so this canvas must be gone before they are
        // looked up again.
        DestroyImmediate(view->GetTransform().Root().GetSceneObject());
    }
}

TEST_F(ScrollTest, AFlingCoastsToTheClampedEndAndARestingFingerDoesNot) {
    const Handle<ScrollView> view = ShowView("Clamped");
    Press({500, 100});
    Move({500, 300});
    // Half a second of rest lets the speed of the drag die, so the release leaves the content at
    // 300 - 100 = 200.
    RunSeconds(0.5f);
    Release({500, 300});
    RunSeconds(1);
    EXPECT_NEAR(Scrolled(), 200, 1);

    Press({500, 100});
    for (const float y : {300.0f, 500.0f, 700.0f}) {
        Move({500, y});
    }
    Release({500, 700});
    RunSeconds(2);
    // The second drag adds 600 to the 200 already scrolled; the fling covers the rest, up to 3000
    // - 1000 = 2000.
    EXPECT_NEAR(Scrolled(), 2000, 0.2f);
    EXPECT_NEAR(view->NormalizedPosition().Y, 0, 0.001f);
}

TEST_F(ScrollTest, ThePositionCanBeSetWhileThePopupIsScaledToNothing) {
    const Handle<ScrollView> view = ShowView("Elastic");
    view->GetTransform().SetLocalScale({});
    view->SetVerticalNormalizedPosition(0.25f);
    RunFrames(5);
    // The scale is restored before measuring, since Scrolled reads a screen rectangle. Position 1
    // is the top and 0 the end, so 0.25 means 0.75 * 2000 = 1500.
    view->GetTransform().SetLocalScale(Vector3::One);
    EXPECT_NEAR(Scrolled(), 1500, 0.2f);
}

/// A title 50 high before every nine rows of 100.
class MixedSource final : public IListSource {
public:
    int Count = 10000;
    Handle<ListCell> Title = Templates::Parse(R"({ "Rect": "Fill", "ListCell": {} })")->GetComponent<ListCell>();
    Handle<ListCell> Row = Templates::Parse(R"({ "Rect": "Fill", "ListCell": {} })")->GetComponent<ListCell>();

    int GetNumberOfCells() override { return Count; }
    float GetCellViewSize(int index) override { return index % 10 == 0 ? 50 : 100; }

    Handle<ListCell> GetCellView(RecyclingList& list, int index) override {
        const Handle<ListCell> cell = list.GetCellView(index % 10 == 0 ? Title : Row);
        // The name follows the index on every request, so a cell that served another index before
        // is still found by its present one.
        cell->GetSceneObject().SetName("Cell" + std::to_string(index));
        return cell;
    }
};

TEST_F(ScrollTest, ARecyclingListMakesOnlyTheCellsInSight) {
    Show(R"({ "Name": "List", "Rect": { "Anchor": "BottomEdge", "Size": [0, 1000] },
              "RecyclingList": { "Padding": [40, 0] } })");
    const Handle<RecyclingList> list = Node("List").GetComponent<RecyclingList>();
    const Ref<MixedSource> source = New<MixedSource>();
    list->SetSource(source);
    RunFrames();
    // The title takes 1000 to 950 and the first row 950 to 850. The padding of 40 on either side
    // leaves 1000 of the 1080 width.
    ExpectRect("Cell1", {40, 850, 1000, 100});

    list->JumpToDataIndex(5000);
    ExpectRect("Cell5000", {40, 950, 1000, 50});
    Press({500, 900});
    Move({500, 600});
    // The drag lowers everything by 300, so the top of cell 5000 goes from 1000 to 700. Rows 4999,
    // 4998 and 4997 fill the 300 above it, which makes 4997 the first active cell.
    ExpectRect("Cell4999", {40, 700, 1000, 100});
    EXPECT_EQ(list->ActiveCells().front()->DataIndex, 4997);
    EXPECT_EQ(list->Content->Child(0).GetSceneObject().Name(), "Cell4997");
    Release({500, 600});

    list->ReloadData(1);
    ExpectRect("Cell9999", {40, 0, 1000, 100});
    // At most 12 cells can touch a view of 1000: a title and nine rows make 950, with a part of a
    // cell at either end. The bound shows that cells do not pile up over the jumps.
    EXPECT_LE(list->Content->ChildCount(), 13);

    source->Count = 0;
    list->ReloadData(list->NormalizedScrollPosition());
    RunFrames();
    EXPECT_TRUE(list->ActiveCells().empty());
}

}

}
