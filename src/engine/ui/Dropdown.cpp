/*
 * Shows the chosen option in a caption and builds a temporary list to pick another. Opening
 * creates a child object with its own canvas and a blocker behind the list, copies the list
 * template into it and fills the copy with one toggle per option. A toggle that changes leads to
 * Choose, which closes the list and sets the value; a click on the blocker just closes it. The
 * handle to the temporary object is what marks the dropdown as open, and the templates themselves
 * stay in place for the next opening.
 */
#include "engine/ui/Dropdown.h"

#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

namespace engine {

DESCRIBE(Dropdown, Selectable) {
    FIELD(Caption);
    FIELD(List);
    FIELD(Item);
    FIELD(_options);
    FIELD(_value);
}

namespace {

constexpr int AboveEverything = 30000;

/// Lies behind an open list, covers the whole screen and closes the list when it is clicked. It keeps presses and
/// drags from the controls around it.
class DropdownBlocker final : public Graphic,
                              public IPointerDownHandler,
                              public IPointerClickHandler,
                              public IDragHandler,
                              public IScrollHandler {
public:
    explicit DropdownBlocker(Handle<Dropdown> owner) : _owner(owner) {}

    bool HitTest(Vector2, Handle<Camera>) const override { return true; }
    void OnPointerDown(PointerEvent&) override {}
    void OnPointerClick(PointerEvent&) override { _owner->Close(); }
    void OnDrag(PointerEvent&) override {}
    bool OnScroll(PointerEvent&) override { return true; }

private:
    Handle<Dropdown> _owner;
};

/// The counterpart, below `copy`, of an element below `original`.
Transform& Counterpart(const Transform& element, const Transform& original, Transform& copy) {
    // Climbs to `original`, then descends the copy by the same sibling indices: child 0 of child 2
    // is found as copy.Child(2).Child(0). The element must lie at or below `original`, and the
    // copy must still have its child order.
    if (&element == &original) {
        return copy;
    }
    return Counterpart(*element.Parent(), original, copy).Child(element.SiblingIndex());
}

}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // An open list shows the old options, and its toggles carry old indices.
    Close();
    _options = std::move(options);
    // Clamps the old index to the new options without an event: index 4 becomes 2 when three
    // options are left.
    SetValueWithoutNotify(_value);
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueWithoutNotify(index);
    // Compared after clamping, so with three options and the last one chosen, SetValue(9) raises
    // no event.
    if (_value != before) {
        OnValueChanged(_value);
    }
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The lower bound is applied last: with no options the upper bound is -1 and the result is
    // still 0. ShowState then shows an empty caption.
    _value = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
    ShowState();
}

void Dropdown::Open() {
    if (IsOpen() || _options.empty()) {
        return;
    }
    _openList = SceneObject::Create("OpenList", GetTransform());
    // Stretched over the dropdown's own rectangle, so the anchors of the copied list refer to that
    // area.
    _openList->GetRectTransform().SetPlacement({.AnchorMin = {}, .AnchorMax = Vector2::One, .SizeDelta = {}});
    const Handle<Canvas> canvas = _openList->AddComponent<Canvas>();
    canvas->SortingLayer = SortingLayer::Names().back();
    canvas->SortingOrder = AboveEverything;
    _openList->AddComponent<DropdownBlocker>(this);

    const Handle<RectTransform> list = Instantiate(List, _openList->GetTransform());
    // Must be looked up before AddItems adds siblings to the copied item.
    RectTransform& item = Counterpart(*Item, *List, *list).GetRectTransform();
    list->SetActive(true);
    const Handle<RectTransform> chosen = AddItems(item);
    FitList(*list, item.Parent()->GetRectTransform());
    // Comes after FitList, because the scroll position depends on the list's final height.
    // `chosen` is empty if the stored value lies outside the options.
    if (const Handle<ScrollView> scrollView = list->GetComponentInChildren<ScrollView>(); scrollView && chosen) {
        scrollView->ScrollIntoView(*chosen);
    }
}

void Dropdown::Close() {
    // The handle is cleared first, so IsOpen is already false in whatever the deactivation sets
    // off, and a nested Close does nothing.
    if (const Handle<SceneObject> list = std::exchange(_openList, nullptr)) {
        list->SetActive(false);
        Destroy(list);
    }
}

void Dropdown::OnPointerClick(PointerEvent& event) {
    if (event.Button == PointerButton::Left && IsInteractable()) {
        Open();
    }
}

void Dropdown::ShowState() {
    Selectable::ShowState();
    Caption->SetText(_value >= 0 && _value < std::ssize(_options) ? _options[_value] : "");
}

void Dropdown::WhenCreated() {
    List->SetActive(false);
}

void Dropdown::WhenDisabled() {
    Selectable::WhenDisabled();
    Close();
}

Handle<RectTransform> Dropdown::AddItems(RectTransform& item) {
    Handle<RectTransform> chosen;
    for (int index = 0; index < std::ssize(_options); ++index) {
        const Handle<RectTransform> copy = Instantiate(Handle(item), item.Parent());
        copy->GetSceneObject().SetName("Option" + std::to_string(index));
        copy->SetActive(true);
        copy->GetComponentInChildren<Label>()->SetText(_options[index]);
        const Handle<Toggle> toggle = copy->GetComponent<Toggle>();
        // Set silently and before the callback is added, or building the list would choose an
        // option.
        toggle->SetIsOnWithoutNotify(index == _value);
        // The callback ignores whether the toggle went on or off, so switching off the option
        // already chosen also closes the list, and SetValue then raises no event.
        toggle->OnValueChanged.Add(this, [self = Handle(this), index] { self->Choose(index); });
        if (index == _value) {
            chosen = copy;
        }
    }
    // The copied item served as the pattern; switched off, it does not show as an extra option.
    item.SetActive(false);
    return chosen;
}

/// Shortens the list to its items, and turns it upwards when the screen ends below it.
void Dropdown::FitList(RectTransform& list, RectTransform& items) {
    // The sizes read below are valid only once the new items have been laid out.
    Layout::Rebuild(list);
    const float room = &items == &list ? 0 : items.Parent()->GetRectTransform().Size().Y;
    // With a viewport 200 high and items needing 120, the list loses 80. Items needing 300 give
    // -100, and the list keeps its height and scrolls. Items directly under the list count as no
    // room, so it is not shortened.
    const float spare = room - Layout::MeasureContent(items, Axis::Vertical).Preferred;
    if (spare > 0) {
        list.SetSize(list.Size() - Vector2::Up * spare);
    }
    if (CanvasSpace::ScreenRect(list).value_or(Rect{}).Y < 0) {
        // Mirrors the list about the dropdown's middle: with that at 0 and the list's middle at
        // -80, the offset is 80 and the list moves up by 160, to +80.
        const float middle = CanvasSpace::BoundsIn(list, GetTransform()).Center().Y;
        const float offset = GetRectTransform().LocalRect().Center().Y - middle;
        list.SetAnchoredPosition(list.AnchoredPosition() + Vector2::Up * (2 * offset));
    }
}

void Dropdown::Choose(int index) {
    // Closed before the value changes, so handlers of OnValueChanged find the dropdown closed and
    // may open it again.
    Close();
    SetValue(index);
}

}
