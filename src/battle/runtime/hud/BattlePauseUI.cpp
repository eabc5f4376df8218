/*
 * Holds the game still for as long as the screen is enabled, and lets the player switch sound and
 * music, open the exit panel or leave for the main menu. Creation wires up the references that are
 * set; enabling and disabling then take and release the pause.
 */
#include "battle/runtime/hud/BattlePauseUI.h"

#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/hud/ArenaFeaturesListUI.h"
#include "core/services/TimeController.h"
#include "engine/reflect/Describe.h"
#include "presentation/audio/Music.h"
#include "presentation/audio/Sounds.h"
#include "presentation/widgets/ButtonSwitch.h"

namespace game {

DESCRIBE(BattlePauseUI, Component) {
    FIELD(SoundButtonSwitch).Optional();
    FIELD(MusicButtonSwitch).Optional();
    FIELD(ExitPanel).Optional();
    FIELD(ArenaFeaturesList).Optional();
    METHOD(Close);
    METHOD(OnHome);
    METHOD(OpenMainMenu);
}

void BattlePauseUI::Close() {
    // Raised before the destruction, so that listeners still find a living screen; BattleUI drops
    // its handle to it here.
    OnClose();
    Destroy(GetSceneObject());
}

void BattlePauseUI::OnHome() {
    ExitPanel->SetActive(true);
}

void BattlePauseUI::OpenMainMenu() {
    Battle::Config->Meta->OpenMainMenu();
}

void BattlePauseUI::WhenCreated() {
    if (SoundButtonSwitch) {
        SoundButtonSwitch->onClick().Add(this, &BattlePauseUI::ToggleSound);
        // The switch shows "on" for sound that is audible, hence the negated mute flag.
        SoundButtonSwitch->TurnOn(!Sounds::Mute());
    }
    if (MusicButtonSwitch) {
        MusicButtonSwitch->onClick().Add(this, &BattlePauseUI::ToggleMusic);
        MusicButtonSwitch->TurnOn(!Music::Mute());
    }
    if (ArenaFeaturesList && Battle::Active && Battle::Active->Arena) {
        ArenaFeaturesList->SetTo(*Battle::Active->Arena->Config);
    }
}

void BattlePauseUI::WhenEnabled() {
    // The same owner is passed here and in WhenDisabled, so that the release matches this request.
    TimeController::Instance().Pause(this);
}

void BattlePauseUI::WhenDisabled() {
    TimeController::Instance().Unpause(this);
}

// Subscribed to by WhenCreated when the switch exists, so the switch needs no check here.
void BattlePauseUI::ToggleSound() {
    Sounds::SetMute(!Sounds::Mute());
    SoundButtonSwitch->TurnOn(!Sounds::Mute());
}

void BattlePauseUI::ToggleMusic() {
    Music::SetMute(!Music::Mute());
    MusicButtonSwitch->TurnOn(!Music::Mute());
}

}
