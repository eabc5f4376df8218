#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <string>

namespace engine {
class Image;
class Slider;
class Sprite;
}

namespace game {

class Button;
class EventTooltipUI;
class Text;

/// A timed event's button in the main menu. It knows nothing of the event: its delegate answers what the button shows
/// and does. Once it is visible it refreshes every second, and it removes itself when the event ends.
class EventActiveByTimeButton final : public BehaviourWithPlayerProfile {
public:
    /// One event's side of the button. Operations with a body have the answer most events give.
    class IDelegate : public virtual Object {
    public:
        /// Finishes a launch that is over and starts one that is due.
        virtual void RefreshEvent() = 0;
        virtual bool IsButtonVisible() = 0;
        /// Opens the event's screen or scene.
        virtual void OpenEvent() = 0;
        /// False: opening needs the internet and the server's time.
        virtual bool CanOpenOffline() { return true; }
        virtual std::string GetTimerText() = 0;
        /// None keeps the authored icon.
        virtual Ref<engine::Sprite> GetIcon() = 0;
        /// A template shown inside the button; none shows none.
        virtual Handle<SceneObject> GetView() { return nullptr; }
        virtual float GetProgressValue() = 0;
        virtual std::string GetProgressText() = 0;
        /// Empty: no tooltip.
        virtual std::string GetTooltipText() { return {}; }
        virtual Ref<engine::Sprite> GetPlaceMedal() { return nullptr; }
        virtual bool HasNotification() { return false; }
        virtual bool HasNotificationAds() { return false; }
    };

    Ref<IDelegate> Delegate;  ///< Set in the template, or given by Init.
    Handle<Text> TimerText;
    Handle<engine::Image> Icon;
    Handle<engine::Transform> ViewHolder;
    Handle<engine::Slider> Progress;
    Handle<Text> ProgressText;
    Handle<game::Button> Button;
    Handle<SceneObject> Notification;
    Handle<SceneObject> NotificationAds;
    Handle<EventTooltipUI> Tooltip;
    Handle<engine::Image> PlaceMedal;
    Handle<SceneObject> CurrentView;  ///< The template now shown inside ViewHolder.
    std::string LastTooltipText;

    /// Takes the delegate, refreshes, and keeps refreshing every second while its event's button is visible.
    void Init(Ref<IDelegate> delegate);
    void Refresh();
    void OpenEvent();
    /// Opens an event, first asking for the connection when the event cannot open offline.
    static void Open(const Ref<IDelegate>& delegate);
    /// Runs the day-change check of the profile, then opens the event.
    static void OpenNow(const Ref<IDelegate>& delegate);

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void RefreshView();
    void RefreshTooltip();
    void RefreshMedal();
};

}
