#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <string>

namespace engine {

class Label;

}

namespace game {

class Button;
class ButtonSwitch;
class SwitchLanguageUI;

/// The settings of the main menu: the switches of the device (sound, music, haptics), the language, and the version
/// line. Each switch shows a value that its owner keeps and stores.
class GameSettingsPopup final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    Handle<ButtonSwitch> SoundButtonSwitch;
    Handle<ButtonSwitch> MusicButtonSwitch;
    Handle<ButtonSwitch> HapticButtonSwitch;
    Handle<game::Button> LocalizationButton;
    Handle<Label> LocalizationButtonText;
    Handle<game::SwitchLanguageUI> SwitchLanguageUI;
    Handle<Label> VersionText;
    std::string VersionTextKey = "GameSettingsPopup_VersionText";

    static std::string Version();

    void Close() override;
    void RefreshLocalizationContent();
    void OnSoundButtonClick();
    void OnMusicButtonClick();
    void OnHapticButtonClick();
    void OnLocalizationButtonClick();

private:
    void ShowSwitches();

    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
};

}
