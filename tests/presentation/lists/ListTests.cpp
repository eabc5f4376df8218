/*
 * Exercises four list helpers on small trees of labels: a container with fixed slots, two lists
 * that fill views from data, and a pager that turns by dragging. The helper classes write
 * recognisable texts into the labels, and the texts still showing are then joined and compared.
 * That one string reveals which views are visible, what they hold and in which order they stand in
 * the tree.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "presentation/lists/HorizontalPageScroller.h"
#include "presentation/lists/ListIndexed.h"
#include "presentation/lists/ListUI.h"
#include "presentation/lists/ListViewWithReference.h"
#include "support/EngineTest.h"

namespace game {

namespace {

class Element final : public IListIndexedElement {
public:
    int Index() const override { return _index; }
    void SetIndex(int index) override { _index = index; }

private:
    // Stands for being in no slot; Clear has to bring an element back to this value.
    int _index = -1;
};

class Words final : public ListViewWithReference<Label, std::string> {
    void SetItem(Label& view, const std::string& word) override { view.SetText(word); }
};

class Pager final : public HorizontalPageScroller<Label> {
    void OnInitialize() override { CurrentPage().SetText("first"); }

    void InitializeOtherPage(Label& page, Direction direction) override {
        page.SetText(direction == Direction::Left ? "next" : "previous");
    }
};

// Hidden labels must stay out of the result, as the tests tell a spare view from a used one by its
// missing text.
std::string ShownTexts(const SceneItem& root) {
    std::string texts;
    for (const Handle<Label>& label : root.GetComponentsInChildren<Label>()) {
        texts += label->GetText();
    }
    return texts;
}

class ListTest : public EngineTest {
protected:
    // The Kept child is ignored by the list, and its "!" shows where the views end up: reuse gives
    // "a!b", with the Item child itself as first view, while the other mode adds new views behind
    // Kept.
    Handle<Words> MakeWords(bool reuseItems) {
        const auto root =
            Spawn(R"({ "Children": [{ "Name": "Item", "Label": "" }, { "Name": "Kept", "Label": "!" }] })");
        const auto words = New<Words>();
        words->Container = root;
        words->ItemReference = root->GetTransform().Child(0).GetSceneObject();
        words->IgnoredElements = {root->GetTransform().Child(1).GetSceneObject()};
        words->ReuseItems = reuseItems;
        words->DisableIfEmpty = true;
        root->AddComponent(*words);
        words->SetTo(std::vector<std::string>{"a", "b"});
        return words;
    }

    Handle<Pager> MakePager() {
        const auto root = Spawn(R"({ "Rect": { "Size": [500, 100] }, "Children": [{ "Name": "Page", "Label": "" }] })");
        const auto pager = New<Pager>();
        pager->PageTemplate = root->GetTransform().Child(0).GetRectTransform();
        root->AddComponent(*pager);
        pager->Initialize();
        return pager;
    }
};

}

TEST_F(ListTest, IndexedSlotsAreReusedOldestFirstAndNeverMove) {
    ListIndexed<Element> list(1);
    const Ref<Element> elements[] = {New<Element>(), New<Element>(), New<Element>()};
    for (const Ref<Element>& element : elements) {
        list.Add(element);
    }
    EXPECT_EQ(list.Capacity(), 3);
    list.Remove(elements[1]);
    list.Remove(elements[0]);
    // A second removal must not free the slot twice. Slot 1 was freed before slot 0, so the next
    // element added gets index 1.
    list.Remove(elements[0]);
    EXPECT_FALSE(list.Item(1));
    list.Add(elements[0]);
    EXPECT_EQ(elements[0]->Index(), 1);

    list.Clear();
    EXPECT_EQ(elements[2]->Index(), -1);
    // The count is still 3 after Clear, so it does not tell how many elements are held.
    EXPECT_EQ(list.Count(), 3);
}

TEST_F(ListTest, ListUIHidesSpareItemsAndReplacesLostOnes) {
    const auto root = Spawn(R"({ "Children": [{ "Name": "Item", "Label": "" }] })");
    ListUI<Label> list;
    list.Init(root->GetComponentInChildren<Label>(), [](Label& item, int index) {
        item.SetText(std::to_string(index));
        // Returning false hides the item, which is why "1" is missing from the texts although its
        // label was filled.
        return index != 1;
    });
    list.Refresh(5);
    list.Refresh(3);
    EXPECT_EQ(ShownTexts(*root), "02");
    // Items 3 and 4 are hidden rather than destroyed, and the Item child serves as the first of
    // the five.
    EXPECT_EQ(root->GetTransform().ChildCount(), 5);

    DestroyImmediate(list.Items[2]->GetSceneObject());
    list.Refresh(5);
    // The replacement for the destroyed item takes its old place among the children; at the end it
    // would give "0342".
    EXPECT_EQ(ShownTexts(*root), "0234");
}

TEST_F(ListTest, AnEmptyFillRemovesTheOldViews) {
    const Handle<Words> words = MakeWords(false);
    words->Add("c");
    EXPECT_EQ(ShownTexts(*words), "!abc");
    words->SetTo({});
    // The children are counted only after frames have run, so that removed views are gone and just
    // Item and Kept remain.
    RunFrames();
    EXPECT_EQ(words->GetTransform().ChildCount(), 2);
    EXPECT_FALSE(words->GetSceneObject().IsActiveSelf());
}

TEST_F(ListTest, ReusedViewsAreOnlyHidden) {
    const Handle<Words> words = MakeWords(true);
    EXPECT_EQ(ShownTexts(*words), "a!b");
    words->SetTo({});
    EXPECT_EQ(ShownTexts(*words), "!");
    EXPECT_EQ(words->ItemsCount(), 2);
    // DisableIfEmpty is set here too, yet with reuse the root stays active and the count still
    // includes the two hidden views.
    EXPECT_TRUE(words->GetSceneObject().IsActiveSelf());
}

TEST_F(ListTest, APagerRefillsWhenTheDragTurnsAroundAndIgnoresVerticalStarts) {
    const Handle<Pager> pager = MakePager();
    PointerEvent event{.Delta = {0, 5}};
    pager->OnBeginDrag(event);
    EXPECT_FALSE(pager->IsDragging());

    event.Delta = {-5, 0};
    pager->OnBeginDrag(event);
    EXPECT_EQ(pager->OtherPage().GetText(), "next");
    // The drag began to the left and filled "next", but the pointer is now right of its start at
    // 0. Delta still says left, so the turn must be judged by position, and the other page
    // refilled with "previous".
    event.Position = {101, 0};
    pager->OnDrag(event);
    pager->OnEndDrag(event);
    RunSeconds(1.0f);
    EXPECT_EQ(ShownTexts(*pager), "previous");
    EXPECT_EQ(pager->CurrentPageTransform().AnchoredPosition(), Vector2::Zero);
}

TEST_F(ListTest, APagerThatWasHiddenInMidTurnCanBeDraggedAgain) {
    const Handle<Pager> pager = MakePager();
    PointerEvent event{.Delta = {-5, 0}};
    pager->Scroll(Pager::Direction::Left);
    pager->OnBeginDrag(event);
    EXPECT_FALSE(pager->IsDragging());

    // Hiding the pager interrupts the turn before it can finish. If the turn still counted as
    // running afterwards, the pager would refuse further drags.
    pager->SetActive(false);
    pager->SetActive(true);
    pager->OnBeginDrag(event);
    EXPECT_TRUE(pager->IsDragging());
}

}
