/*
 * Handles the two answers of the reminder invitation; both report to analytics and then destroy
 * the popup, and closing it counts as declining.
 */
#include "meta/notifications/scheduled/LocalNotificationActivateUI.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/analytics/Analytics.h"
#include "meta/notifications/LocalNotifications.h"

namespace game {

DESCRIBE(LocalNotificationActivateUI, Component) {
    METHOD(OnActivate);
    METHOD(OnCancel);
}

void LocalNotificationActivateUI::OnActivate() {
    Analytics::SendEvent("NotifPopUp", Json::MakeObject({{"Result", "Agree"}}));
    // The callback captures nothing of this object, which is destroyed below without waiting for
    // the answer.
    LocalNotifications::RequestNotificationPermission([](PermissionStatus status) {
        engine::Log::Info("Notification request permission completed " + std::to_string(static_cast<int>(status)));
    });
    Destroy(GetSceneObject());
}

void LocalNotificationActivateUI::OnCancel() {
    Analytics::SendEvent("NotifPopUp", Json::MakeObject({{"Result", "Disagree"}}));
    // Only an unasked status becomes Denied, so an answer already stored is not overwritten.
    if (LocalNotifications::GetPermissionStatus() == PermissionStatus::NotRequested) {
        LocalNotifications::SetPermissionStatus(PermissionStatus::Denied);
    }
    Destroy(GetSceneObject());
}

void LocalNotificationActivateUI::Close() {
    OnCancel();
}

}
