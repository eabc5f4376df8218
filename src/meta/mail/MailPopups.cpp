/*
 * Shows a popup from a template and ties onClosed to the popup's destruction through an added
 * OnDestroyEvent; when no popup opens, onClosed is dropped uncalled.
 */
#include "meta/mail/MailPopups.h"

#include "core/components/OnDestroyEvent.h"
#include "meta/menu/UI.h"

namespace game::MailPopups {

Handle<SceneObject> Open(const Handle<SceneObject>& popupTemplate, std::function<void()> onClosed) {
    Handle<SceneObject> popup = UI::ShowPopup(popupTemplate);
    if (!popup) {
        return popup;
    }
    if (onClosed) {
        popup->AddComponent<OnDestroyEvent>()->OnDestroyed.Add(std::move(onClosed));
    }
    return popup;
}

}
