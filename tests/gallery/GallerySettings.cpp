/*
 * Connects switches to the mute states of music and sound, and reloads the scene in a chosen
 * language. The mute states aren't copied here: each toggle flips the state at its owner and then
 * redraws both switches from there, as enabling the component does.
 */
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "presentation/audio/Music.h"
#include "presentation/audio/Sounds.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/ButtonSwitch.h"

namespace game {

/// The gallery's switches for language, music and sound.
class GallerySettings final : public Component {
public:
    Handle<ButtonSwitch> MusicSwitch;
    Handle<ButtonSwitch> SoundSwitch;

    void ToggleMusic() {
        Music::SetMute(!Music::Mute());
        Refresh();
    }

    void ToggleSound() {
        Sounds::SetMute(!Sounds::Mute());
        Refresh();
    }

    void ChooseLanguage(SystemLanguage language) { StartRoutine(ChangeLanguage(language)); }

private:
    void WhenEnabled() override { Refresh(); }

    void Refresh() {
        MusicSwitch->TurnOn(!Music::Mute());
        SoundSwitch->TurnOn(!Sounds::Mute());
    }

    Routine ChangeLanguage(SystemLanguage language) {
        const Ref<LocaleRequest> request = Localization::LoadLocaleAsync(language);
        // Without a request there is nothing to wait for; otherwise this looks once a frame until
        // loading is done.
        while (request && !request->IsDone) {
            co_yield NextFrame;
        }
        Localization::SetLanguage(language);
        // Comes after the switch, so that the previous language no longer counts as used. The
        // reload comes last, so the scene's texts are built in the new language.
        Localization::UnloadUnusedLocales();
        Scenes::LoadAsync(Scenes::CurrentName());
    }
};

DESCRIBE(GallerySettings, Component) {
    FIELD(MusicSwitch);
    FIELD(SoundSwitch);
    METHOD(ToggleMusic);
    METHOD(ToggleSound);
    METHOD(ChooseLanguage);
}

}
