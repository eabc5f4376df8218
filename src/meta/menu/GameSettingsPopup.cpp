#include "meta/menu/GameSettingsPopup.h"

#include "core/services/HapticService.h"
#include "engine/build_info/BuildInfo.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "meta/menu/SwitchLanguageUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/Game.h"
#include "presentation/audio/Music.h"
#include "presentation/audio/Sounds.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/ButtonSwitch.h"

namespace game {

DESCRIBE(GameSettingsPopup, BehaviourWithPlayerProfile) {
    FIELD(SoundButtonSwitch);
    FIELD(MusicButtonSwitch);
    FIELD(HapticButtonSwitch);
    FIELD(LocalizationButton);
    FIELD(LocalizationButtonText);
    FIELD(SwitchLanguageUI);
    FIELD(VersionText);
    FIELD(VersionTextKey);
    METHOD(Close);
}

std::string GameSettingsPopup::Version() {
    return engine::BuildInfo::Version();
}

void GameSettingsPopup::Close() {
    Destroy(GetSceneObject());
}

void GameSettingsPopup::RefreshLocalizationContent() {
    VersionText->SetText(Localized(VersionTextKey, Version()));
    if (const auto locale = Localization::GetLocale()) {
        LocalizationButtonText->SetText(locale->Title);
    }
}

void GameSettingsPopup::OnSoundButtonClick() {
    Sounds::SetMute(!Sounds::Mute());
    SoundButtonSwitch->TurnOn(!Sounds::Mute());
}

void GameSettingsPopup::OnMusicButtonClick() {
    Music::SetMute(!Music::Mute());
    MusicButtonSwitch->TurnOn(!Music::Mute());
}

void GameSettingsPopup::OnHapticButtonClick() {
    HapticService::SetIsEnabled(!HapticService::IsEnabled());
    HapticButtonSwitch->TurnOn(HapticService::IsEnabled());
}

/// After a choice the main menu is made anew in the new language, with these settings open again over it.
void GameSettingsPopup::OnLocalizationButtonClick() {
    const Handle<game::SwitchLanguageUI> list = UI::ShowPopup(SwitchLanguageUI);
    const Handle<GameSettingsPopup> self = this;
    list->OnSwitchLanguage = [self] {
        Game::OpenMainMenu(nullptr, true);
        if (self) {
            self->Close();
        }
    };
}

void GameSettingsPopup::ShowSwitches() {
    SoundButtonSwitch->TurnOn(!Sounds::Mute());
    MusicButtonSwitch->TurnOn(!Music::Mute());
    HapticButtonSwitch->TurnOn(HapticService::IsEnabled());
}

void GameSettingsPopup::WhenCreated() {
    SoundButtonSwitch->onClick().Add(this, &GameSettingsPopup::OnSoundButtonClick);
    MusicButtonSwitch->onClick().Add(this, &GameSettingsPopup::OnMusicButtonClick);
    HapticButtonSwitch->onClick().Add(this, &GameSettingsPopup::OnHapticButtonClick);
    LocalizationButton->onClick().Add(this, &GameSettingsPopup::OnLocalizationButtonClick);
    // TODO(feature): notifications, privacy, the support mail and the account screens join the settings once they
    // exist.
}

void GameSettingsPopup::WhenStarted() {
    RefreshLocalizationContent();
    ShowSwitches();
}

void GameSettingsPopup::WhenDestroyed() {
    SoundButtonSwitch->onClick().Remove(this, &GameSettingsPopup::OnSoundButtonClick);
    MusicButtonSwitch->onClick().Remove(this, &GameSettingsPopup::OnMusicButtonClick);
    HapticButtonSwitch->onClick().Remove(this, &GameSettingsPopup::OnHapticButtonClick);
    LocalizationButton->onClick().Remove(this, &GameSettingsPopup::OnLocalizationButtonClick);
}

}
