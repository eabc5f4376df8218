/*
 * Keeps an event's menu button in step with its delegate. Init refreshes the button at once and
 * then every second; each refresh lets the delegate update the event first, then either destroys
 * the button or redraws the parts that its template has. A click goes through Open, which may wait
 * for a connection check, and ends in OpenNow.
 */
#include "meta/events/buttons/EventActiveByTimeButton.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "meta/events/buttons/EventTooltipUI.h"
#include "meta/events/buttons/IEventActiveDelegate.h"
#include "meta/events/buttons/IEventAvailableDelegate.h"
#include "meta/events/buttons/IEventPackDelegate.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/server_client/ServerConnection.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(EventActiveByTimeButton::IDelegate) {}
DESCRIBE(IEventAvailableDelegate) {}
DESCRIBE(IEventActiveDelegate) {}
DESCRIBE(IEventPackDelegate) {}

DESCRIBE(EventActiveByTimeButton, Component) {
    FIELD(Delegate).Optional();
    FIELD(TimerText).Optional();
    FIELD(Icon).Optional();
    FIELD(ViewHolder).Optional();
    FIELD(Progress).Optional();
    FIELD(ProgressText).Optional();
    FIELD(Button);
    FIELD(Notification).Optional();
    FIELD(NotificationAds).Optional();
    FIELD(Tooltip).Optional();
    FIELD(PlaceMedal).Optional();
    METHOD(OpenEvent);
}

void EventActiveByTimeButton::WhenCreated() {
    Button->onClick().Add(this, &EventActiveByTimeButton::OpenEvent);
}

void EventActiveByTimeButton::WhenStarted() {
    if (Delegate) {
        Init(Delegate);
    }
}

void EventActiveByTimeButton::Init(Ref<IDelegate> delegate) {
    Delegate = std::move(delegate);
    // Init can run twice for one button, from the code that made it and again from WhenStarted, so
    // an earlier repeat is cancelled before a new one is set.
    CancelCall(&EventActiveByTimeButton::Refresh);
    Refresh();
    // Refresh may just have destroyed the button, so visibility is asked again before a repeat is
    // scheduled.
    if (Delegate && Delegate->IsButtonVisible()) {
        CallRepeating(1.0f, 1.0f, &EventActiveByTimeButton::Refresh);
    }
}

void EventActiveByTimeButton::Refresh() {
    if (!Delegate) {
        return;
    }
    // The update comes first, so that the visibility and the texts read below belong to the launch
    // as it is now.
    Delegate->RefreshEvent();
    if (!Delegate->IsButtonVisible()) {
        CancelCall(&EventActiveByTimeButton::Refresh);
        Destroy(GetSceneObject());
        return;
    }
    if (TimerText) {
        TimerText->SetText(Delegate->GetTimerText());
    }
    if (Icon) {
        if (const Ref<engine::Sprite> icon = Delegate->GetIcon()) {
            Icon->SetSprite(icon);
        }
    }
    RefreshView();
    if (Progress) {
        Progress->SetValue(Delegate->GetProgressValue());
    }
    if (ProgressText) {
        ProgressText->SetText(Delegate->GetProgressText());
    }
    if (Notification) {
        Notification->SetActive(Delegate->HasNotification());
    }
    if (NotificationAds) {
        NotificationAds->SetActive(Delegate->HasNotificationAds());
    }
    RefreshTooltip();
    RefreshMedal();
}

void EventActiveByTimeButton::RefreshView() {
    if (!ViewHolder) {
        return;
    }
    const Handle<SceneObject> view = Delegate->GetView();
    // The view is rebuilt only when its template changes; otherwise every one-second refresh would
    // create it anew.
    if (view == CurrentView) {
        return;
    }
    CurrentView = view;
    // The children are gathered before any is destroyed, so the holder's list is not changed while
    // it is being walked.
    std::vector<Handle<SceneObject>> stale;
    for (engine::Transform* child : ViewHolder->Children()) {
        stale.push_back(child->GetSceneObject());
    }
    for (const Handle<SceneObject>& object : stale) {
        Destroy(object);
    }
    if (view) {
        Instantiate(view, ViewHolder);
    }
}

void EventActiveByTimeButton::RefreshTooltip() {
    const std::string text = Delegate->GetTooltipText();
    // A text is shown once, when it changes. An empty text resets the memory: the answers A, A,
    // empty, A show the tooltip twice, on the first and the last.
    if (Tooltip && !text.empty() && text != LastTooltipText) {
        Tooltip->Show(text);
    }
    LastTooltipText = text;
}

void EventActiveByTimeButton::RefreshMedal() {
    if (!PlaceMedal) {
        return;
    }
    const Ref<engine::Sprite> medal = Delegate->GetPlaceMedal();
    PlaceMedal->GetSceneObject().SetActive(static_cast<bool>(medal));
    if (medal) {
        PlaceMedal->SetSprite(medal);
    }
}

void EventActiveByTimeButton::OpenEvent() {
    Open(Delegate);
}

void EventActiveByTimeButton::Open(const Ref<IDelegate>& delegate) {
    if (!delegate) {
        return;
    }
    // With no profile there is no server connection to ask, so the event opens directly.
    if (delegate->CanOpenOffline() || !HasProfile()) {
        OpenNow(delegate);
        return;
    }
    // The callback keeps its own reference to the delegate and none to the button, which may be
    // gone before the answer comes. Without a connection the event stays closed.
    Profile().Server().CheckInternetAndServerTime([delegate](bool connected) {
        if (connected) {
            OpenNow(delegate);
        }
    });
}

void EventActiveByTimeButton::OpenNow(const Ref<IDelegate>& delegate) {
    if (HasProfile()) {
        Profile().Time().UpdateActiveDay();
    }
    delegate->OpenEvent();
}

}
