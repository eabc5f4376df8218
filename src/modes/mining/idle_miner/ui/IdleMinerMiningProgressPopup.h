#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <string>

namespace engine {
class Image;
class Slider;
}

namespace game {

class Button;
class MiningProcess;
class Text;

/// The popup of an ore being mined: how far the work is and how long it still takes, refreshed every second, with
/// buttons to finish it now for coins or to stop it.
class IdleMinerMiningProgressPopup final : public Component {
public:
    Handle<game::Text> TitleText;
    Handle<game::Text> WorkerLevelText;
    Handle<game::Text> TimeRemainingText;
    Handle<engine::Image> ObjectIcon;
    Handle<engine::Slider> ProgressSlider;
    Handle<engine::Image> ProgressFill;  ///< Left to the slider.
    Color NotEnoughPriceColor{1.0f, 0.0f, 0.0f, 1.0f};
    Handle<game::Button> SpeedUpButton;
    Handle<game::Text> SpeedUpButtonText;
    Handle<game::Text> SpeedUpCostText;
    Handle<game::Button> StopButton;
    Handle<game::Button> CloseButton;

    Ref<MiningProcess> CurrentProcess() const { return _currentProcess; }
    int CurrentSpeedUpCost() const { return _currentSpeedUpCost; }
    Color OriginalPriceColor() const { return _originalPriceColor; }
    /// Coins a minute of remaining time; 0 without a configuration.
    static float SpeedUpCostPerMinute();

    void Show(Ref<MiningProcess> process);
    void UpdateProgress();
    bool CanAffordSpeedUp() const;
    void OnSpeedUpClicked();
    void OnStopClicked();
    void SaveOriginalPriceColor();
    static std::string FormatTime(float seconds);
    void Close();

private:
    void WhenCreated() override;
    static Routine RefreshEverySecond(Handle<IdleMinerMiningProgressPopup> popup);

    Ref<MiningProcess> _currentProcess;
    int _currentSpeedUpCost = 0;
    Color _originalPriceColor{0.0f, 0.0f, 0.0f, 0.0f};
    RoutineHandle _refresh;
};

}
