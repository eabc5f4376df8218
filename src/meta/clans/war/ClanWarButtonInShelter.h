#pragma once

#include "meta/events/CalendarLaunch.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>

namespace game {

class Button;
class Text;

/// The shelter's door to the clan war: the time until the season starts, or the war's name with a badge while
/// attempts are left; a tap syncs the war and opens its scene.
class ClanWarButtonInShelter final : public BehaviourWithPlayerProfile {
public:
    Handle<game::Button> Button;
    int ButtonSkinEnabled = 1;
    int ButtonSkinDisabled = 0;
    Handle<game::Text> Text;
    Handle<SceneObject> Notification;  ///< Optional.

    /// The clan war is unlocked and its season is one of the shard's.
    static bool ClanWarAvailable();
    /// Syncs the war and opens its scene while one runs; otherwise tells why not.
    static void Open(std::function<void()> onSynced, std::function<void()> onSeasonEnded);

    void Refresh();
    void ShowClanWar();
    void ShowDisabledSkin();

private:
    void WhenCreated() override;
    void RepeatRefresh() { Refresh(); }
};

/// The calendar's opener of the clan-war row.
class CalendarOpenClanWar final : public ICalendarOpen {
public:
    void Open() override;
};

}
