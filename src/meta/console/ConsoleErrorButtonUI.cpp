/*
 * Shows the error and warning counts on a button that can be tapped or dragged. Create
 * instantiates the template under the console, and Init then supplies the actions that the click
 * handlers run. A drag goes through OnPotentialDrag, OnDrag and OnEndDrag, which share the Dragged
 * flag with the click handler and store the final position in the preferences. WhenStarted
 * restores that position, and Clamp pulls the button back inside its root after a restore, a
 * resize or a drag.
 */
#include "meta/console/ConsoleErrorButtonUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"

#include "presentation/widgets/Button.h"
#include <algorithm>

namespace game {

DESCRIBE(ConsoleErrorButtonUI, Component) {
    FIELD(Button);
    FIELD(ErrorsText);
    FIELD(WarningsText);
    FIELD(BugReportButton).Optional();
}

// Gives back an empty reference when the template cannot be loaded or lacks this component; in the
// second case the new instance is destroyed so that it does not stay under the console.
Ref<Console::IErrorButton> ConsoleErrorButtonUI::Create(Console& console) {
    const Handle<SceneObject> original = Templates::Load(TemplateName);
    if (!original) {
        return {};
    }
    const Handle<SceneObject> made = Instantiate(original, console.GetTransform());
    const Handle<ConsoleErrorButtonUI> button = made->GetComponent<ConsoleErrorButtonUI>();
    if (!button) {
        Destroy(made);
        return {};
    }
    return Ref<Console::IErrorButton>(button.Get());
}

/// Each button keeps one listener however often it runs; a later Init only replaces the actions.
void ConsoleErrorButtonUI::Init(std::function<void()> clickAction, std::function<void()> reportAction) {
    ClickAction = std::move(clickAction);
    _reportAction = std::move(reportAction);
    Button->onClick().Remove(this, &ConsoleErrorButtonUI::OnClicked);
    Button->onClick().Add(this, &ConsoleErrorButtonUI::OnClicked);
    if (BugReportButton) {
        // The report button is visible only while there is a report action, so passing an empty
        // function hides it.
        BugReportButton->GetSceneObject().SetActive(static_cast<bool>(_reportAction));
        BugReportButton->onClick().Remove(this, &ConsoleErrorButtonUI::OnReportClicked);
        BugReportButton->onClick().Add(this, &ConsoleErrorButtonUI::OnReportClicked);
    }
}

void ConsoleErrorButtonUI::OnClicked() {
    // Dragged stays set after the drag ends and is reset by the next OnPotentialDrag, so a click
    // raised by the release is still ignored.
    if (ClickAction && !Dragged) {
        ClickAction();
    }
}

void ConsoleErrorButtonUI::OnReportClicked() {
    if (_reportAction) {
        _reportAction();
    }
}

void ConsoleErrorButtonUI::SetCounts(int errors, int warnings) {
    ErrorsText->SetText(std::to_string(errors));
    WarningsText->SetText(std::to_string(warnings));
}

void ConsoleErrorButtonUI::SetVisible(bool visible) {
    GetSceneObject().SetActive(visible);
}

}

namespace game {

engine::RectTransform& ConsoleErrorButtonUI::ButtonRect() const {
    return *Button->GetSceneObject().GetComponent<engine::RectTransform>();
}

void ConsoleErrorButtonUI::WhenStarted() {
    // Testing X alone is enough because OnEndDrag writes both keys together.
    if (engine::Preferences::HasKey(PositionXKey)) {
        const float x = engine::Preferences::GetFloat(PositionXKey);
        const float y = engine::Preferences::GetFloat(PositionYKey);
        ButtonRect().SetAnchoredPosition({x, y});
    }
    Clamp();
}

void ConsoleErrorButtonUI::WhenRectChanged() {
    Clamp();
}

void ConsoleErrorButtonUI::Clamp() {
    const engine::RectTransform* root = GetSceneObject().GetComponent<engine::RectTransform>().Get();
    if (root == nullptr || !Button) {
        return;
    }
    const Vector2 area = root->LocalRect().Size();
    const Vector2 size = ButtonRect().LocalRect().Size();
    // std::clamp needs its lower bound to be no greater than its upper one, which fails when the
    // root is smaller than the button.
    if (area.X < size.X || area.Y < size.Y) {
        return;
    }
    const Vector2 position = ButtonRect().AnchoredPosition();
    // The bounds treat the position as the button's centre, measured from a root edge at zero. In
    // a root 1000 wide, a button 100 wide is held between 50 and 950.
    const float x = std::clamp(position.X, size.X * 0.5f, area.X - size.X * 0.5f);
    const float y = std::clamp(position.Y, size.Y * 0.5f, area.Y - size.Y * 0.5f);
    ButtonRect().SetAnchoredPosition({x, y});
}

void ConsoleErrorButtonUI::OnPotentialDrag(engine::PointerEvent& event) {
    Dragged = false;
}

void ConsoleErrorButtonUI::OnDrag(engine::PointerEvent& event) {
    Dragged = true;
    // The pointer's movement is divided by the scale so that the button keeps up with it: at scale
    // 2, a delta of 30 moves the anchored position by 15.
    const float scale = GetTransform().WorldScale().X;
    const Vector2 position = ButtonRect().AnchoredPosition();
    ButtonRect().SetAnchoredPosition({position.X + event.Delta.X / scale, position.Y + event.Delta.Y / scale});
}

void ConsoleErrorButtonUI::OnEndDrag(engine::PointerEvent& event) {
    // OnDrag does not limit the position, so it is clamped here before it is read and saved.
    Clamp();
    const Vector2 position = ButtonRect().AnchoredPosition();
    engine::Preferences::SetFloat(PositionXKey, position.X);
    engine::Preferences::SetFloat(PositionYKey, position.Y);
    engine::Preferences::Flush();
}

}
