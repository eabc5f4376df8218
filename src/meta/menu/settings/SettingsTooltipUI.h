#pragma once

#include "meta/menu/RefreshableUI.h"

namespace game {

class DiaryNotification;
class SaveProgressNotification;

/// The settings button of the top bar and the panel it pops out. The button carries one badge for everything behind
/// the panel: unread mail, the event calendar, the diary and the save-progress reminder. While the panel is open the
/// back key folds it.
class SettingsTooltipUI final : public RefreshableUI {
public:
    Handle<SceneObject> Notification;
    Handle<SceneObject> Panel;
    Handle<SceneObject> CalendarButton;  ///< Optional: hidden while the calendar is locked.
    Ref<game::DiaryNotification> DiaryNotification;
    Ref<game::SaveProgressNotification> SaveProgressNotification;

    SettingsTooltipUI();

    /// The button was tapped: the panel opens, or closes when it was open.
    void OnTap();
    /// The back key folds an open panel.
    void ClosePanel();
    void Refresh() override;

protected:
    void WhenDisabled() override;
    void WhenDestroyed() override;

private:
    void SetPanelOpen(bool open);
    bool NeedShowNotification();
};

}
