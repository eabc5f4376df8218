#include "meta/events/frontier/menu/FrontierButtonDelegate.h"

#include "core/routines/RoutineHelper.h"
#include "engine/reflect/Describe.h"
#include "meta/campaign/loading/LoadingScreen.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/events/frontier/screens/FrontierUI.h"
#include "meta/menu/UI.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(FrontierButtonDelegate, EventActiveByTimeButton::IDelegate) {}

void FrontierButtonDelegate::RefreshEvent() {
    if (FrontierComponent* event = FrontierComponent::Current()) {
        event->RefreshEventActivity();
    }
}

bool FrontierButtonDelegate::IsButtonVisible() {
    FrontierComponent* event = FrontierComponent::Current();
    return event && event->IsActiveInTime();
}

void FrontierButtonDelegate::OpenEvent() {
    RoutineHelper::LaunchRoutine(OpenRoutine());
}

Routine FrontierButtonDelegate::OpenRoutine() {
    co_yield LoadingScreen::Show(nullptr);
    FrontierComponent* event = FrontierComponent::Current();
    if (event && event->Config() && event->Config()->UI) {
        UI::ShowPopup(event->Config()->UI);
    }
    co_yield WaitRealSeconds(OpenHoldSeconds);
    co_yield LoadingScreen::Hide();
}

std::string FrontierButtonDelegate::GetTimerText() {
    FrontierComponent* event = FrontierComponent::Current();
    const int remain = event ? event->RemainTime() : 0;
    if (remain < 1) {
        return Localized("common.finished");
    }
    return ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain);
}

Handle<SceneObject> FrontierButtonDelegate::GetView() {
    FrontierComponent* event = FrontierComponent::Current();
    const Ref<FrontierSeasonConfig> season = event ? event->Season() : nullptr;
    return season ? season->MainMenuIconView : nullptr;
}

}
