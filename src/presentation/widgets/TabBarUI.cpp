/*
 * Shows one tab of a row as selected and the others as not, by switching their buttons, markers,
 * content and sizes. Taps and callers with an index go through the Select that asks OnSelect and
 * limits the index; it hands the tab to the other Select, which restyles the whole row. Selecting
 * by tab therefore skips OnSelect. Connect gives a button its listener and records its size, from
 * WhenCreated for authored tabs and from AddButton for later ones.
 */
#include "presentation/widgets/TabBarUI.h"

#include "core/extensions/CollectionExtensions.h"
#include "core/extensions/SetAllActive.h"
#include "core/services/HapticService.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "presentation/widgets/Button.h"

#include <algorithm>

namespace game {

DESCRIBE(TabBarUI::BarButton) {
    FIELD(Button);
    FIELD(Selection).Optional();
    FIELD(Deselection).Optional();
    FIELD(Content);
    FIELD(Disabled);
}

DESCRIBE(TabBarUI, Component) {
    FIELD(SelectFirstOnAwake);
    FIELD(Buttons);
    FIELD(OverrideSelectedButtonSize);
    FIELD(SelectedButtonSize);
}

// Keeps the choice in Disabled as well, so that ShowTab does not turn the button back on when the
// selection moves.
void TabBarUI::BarButton::SetInteractable(bool interactable) {
    Disabled = !interactable;
    Button->SetInteractable(interactable);
}

void TabBarUI::Select(int index, bool haptic) {
    // OnSelect sees the index as it was given: with three tabs, 7 is passed on as 7 and then
    // selects tab 2.
    if (!OnSelect || OnSelect(index)) {
        const int last = static_cast<int>(Buttons.size()) - 1;
        // The upper limit is applied last: without tabs it is -1, GetButton finds nothing, and the
        // other Select takes the empty tab.
        Select(GetButton(std::min(std::max(index, 0), last)), haptic);
    }
}

void TabBarUI::Select(const Ref<BarButton>& button, bool haptic) {
    // By index, as content that wakes up may add tabs.
    for (size_t index = 0; index < Buttons.size(); ++index) {
        // An empty button equals no tab, so the whole row is deselected.
        ShowTab(*Buttons[index], Buttons[index] == button);
    }
    if (!button) {
        return;
    }
    if (haptic && HapticType) {
        HapticService::Haptic(HapticType());
    }
    // Shown again after the loop: if tabs 0 and 1 share an object and 0 is selected, the turn of
    // tab 1 has just hidden it.
    SetAllActive(button->Content, true);
}

Ref<TabBarUI::BarButton> TabBarUI::AddButton(Handle<Button> button, Handle<SceneObject> selection,
                                             Handle<SceneObject> deselection,
                                             std::vector<Handle<SceneObject>> content) {
    const auto tab = New<BarButton>();
    tab->Button = button;
    tab->Selection = selection;
    tab->Deselection = deselection;
    tab->Content = std::move(content);
    Buttons.push_back(tab);
    // Must come before Connect, or the new listener would be cleared too.
    button->onClick().Clear();
    Connect(static_cast<int>(Buttons.size()) - 1);
    return tab;
}

Ref<TabBarUI::BarButton> TabBarUI::GetButton(int index) const {
    return CollectionExtensions::GetSafe(Buttons, index);
}

int TabBarUI::FindButtonIndex(Handle<Button> button) const {
    const auto found = std::ranges::find_if(Buttons, [&](const Ref<BarButton>& tab) { return tab->Button == button; });
    return found == Buttons.end() ? -1 : static_cast<int>(found - Buttons.begin());
}

void TabBarUI::SetInteractable(int index, bool interactable) {
    if (const Ref<BarButton> tab = GetButton(index)) {
        tab->SetInteractable(interactable);
    }
}

void TabBarUI::WhenCreated() {
    for (int index = 0; index < std::ssize(Buttons); ++index) {
        Connect(index);
    }
    // Comes after all the Connect calls, as ShowTab resizes buttons and the recorded sizes would
    // be wrong.
    if (SelectFirstOnAwake) {
        Select(0, false);
    }
}

void TabBarUI::Connect(int index) {
    BarButton& tab = *Buttons[index];
    if (OverrideSelectedButtonSize) {
        tab.OriginSize = tab.Button->GetRectTransform().SizeDelta();
    }
    // The listener holds the index, not the tab, so tabs must keep their places in Buttons.
    tab.Button->onClick().Add(this, [self = Handle(this), index] { self->Select(index, true); });
}

void TabBarUI::ShowTab(const BarButton& tab, bool selected) const {
    // The selected tab cannot be tapped again, so a tap always means a change.
    tab.Button->SetInteractable(!selected && !tab.Disabled);
    SetAllActive(tab.Content, selected);
    if (tab.Selection) {
        tab.Selection->SetActive(selected);
    }
    if (tab.Deselection) {
        tab.Deselection->SetActive(!selected);
    }
    if (OverrideSelectedButtonSize) {
        tab.Button->GetRectTransform().SetSizeDelta(selected ? SelectedButtonSize : tab.OriginSize);
    }
}

}
