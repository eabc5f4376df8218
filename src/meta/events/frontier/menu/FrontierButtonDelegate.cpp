/*
 * Opens the frontier screen under cover of the loading screen and supplies the season's view for
 * the menu button. OpenEvent only launches the routine, which then runs over several frames.
 */
#include "meta/events/frontier/menu/FrontierButtonDelegate.h"

#include "core/routines/RoutineHelper.h"
#include "engine/reflect/Describe.h"
#include "meta/campaign/loading/LoadingScreen.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/events/frontier/screens/FrontierUI.h"
#include "meta/menu/UI.h"

namespace game {

DESCRIBE(FrontierButtonDelegate, EventActiveByTimeButton::IDelegate) {}

void FrontierButtonDelegate::OpenEvent() {
    RoutineHelper::LaunchRoutine(OpenRoutine());
}

Routine FrontierButtonDelegate::OpenRoutine() {
    co_yield LoadingScreen::Show(nullptr);
    // Looked up after the loading screen's show step, not before it. If no screen is configured,
    // the routine still goes on to hide the loading screen.
    FrontierComponent* event = FrontierComponent::Current();
    if (event && event->Config() && event->Config()->UI) {
        UI::ShowPopup(event->Config()->UI);
    }
    co_yield WaitRealSeconds(OpenHoldSeconds);
    co_yield LoadingScreen::Hide();
}

Handle<SceneObject> FrontierButtonDelegate::GetView() {
    FrontierComponent* event = FrontierComponent::Current();
    const Ref<FrontierSeasonConfig> season = event ? event->Season() : nullptr;
    return season ? season->MainMenuIconView : nullptr;
}

}
