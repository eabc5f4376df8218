/*
 * Keeps a view in step with the profile: enabling draws it once and then subscribes Refresh to the
 * two events, and disabling or destruction unsubscribes it.
 */
#include "meta/menu/RefreshableUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "presentation/localisation/Localization.h"

namespace game {

DESCRIBE(RefreshableUI, Component) {}

void RefreshableUI::WhenEnabled() {
    if (!HasProfile()) {
        return;
    }
    Refresh();
    // The draw above may have switched this object off; then no subscription is made.
    if (GetSceneObject().IsActiveSelf()) {
        UI::OnRefreshUI.Add(this, &RefreshableUI::Refresh);
        Localization::LanguageChanged().Add(this, &RefreshableUI::Refresh);
    }
}

void RefreshableUI::WhenDisabled() {
    UI::OnRefreshUI.Remove(this, &RefreshableUI::Refresh);
    Localization::LanguageChanged().Remove(this, &RefreshableUI::Refresh);
}

void RefreshableUI::WhenDestroyed() {
    UI::OnRefreshUI.Remove(this, &RefreshableUI::Refresh);
    Localization::LanguageChanged().Remove(this, &RefreshableUI::Refresh);
}

}
