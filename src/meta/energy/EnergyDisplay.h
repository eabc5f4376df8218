#pragma once

#include "meta/menu/RefreshableUI.h"

namespace game {

class Button;
class Text;

/// The player's energy on the top bar: the amount against the cap and, while it restores, the minutes and seconds to
/// the next point; while energy is unlimited, the time that it stays so. A mark shows while a free pack is left
/// today, else an ads mark while a pack for an ad is; a tap opens the energy packs. The figures are redrawn each
/// second.
class EnergyDisplay final : public RefreshableUI {
public:
    Handle<Text> ValueField;
    Handle<Text> Timer;
    Handle<SceneObject> TimerBack;  ///< Holds the timer.
    Handle<SceneObject> Infinity;   ///< Optional: shown while energy is unlimited.
    Handle<game::Button> BuyButton;
    Handle<SceneObject> Notification;
    Handle<SceneObject> NotificationAds;

    /// The marks, then the figures.
    void Refresh() override;
    /// The amount, the cap and the timer, from the energy as it stands now.
    void UpdateValue();
    void OnBuyEnergy();

private:
    void WhenStarted() override;
    /// Returns whether the unlimited energy took the display.
    bool ShowInfinity(int seconds);
    void ShowRestoring();

    static Routine UpdateEachSecond(Handle<EnergyDisplay> display);
};

}
