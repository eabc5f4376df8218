/*
 * Rebuilds a text in each frame from the names that Music and Sounds report, and shows it in a
 * label. SwitchVisible finds the screen through Instance, so it can also bring back a screen that
 * is switched off.
 */
#include "presentation/audio/SoundsDebugScreen.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "presentation/audio/Music.h"
#include "presentation/audio/Sounds.h"

namespace game {

DESCRIBE(SoundsDebugScreen, Component) {
    FIELD(View);
}

Handle<SoundsDebugScreen> SoundsDebugScreen::Instance;

ON_RESET {
    SoundsDebugScreen::Instance = {};
}

void SoundsDebugScreen::SwitchVisible() {
    if (Instance) {
        Instance->SetActive(!Instance->GetSceneObject().IsActiveSelf());
    }
}

void SoundsDebugScreen::WhenCreated() {
    // Stored before the screen hides itself, so that SwitchVisible can find it later.
    Instance = this;
    SetActive(false);
}

void SoundsDebugScreen::EachFrame() {
    // The same string is refilled each time, which lets it reuse its memory.
    _output.clear();
    AppendList("Music:", Music::GetPlayingMusics());
    _output += '\n';
    AppendList("Sounds:", Sounds::GetPlayingSounds());
    View->SetText(_output);
}

void SoundsDebugScreen::AppendList(std::string_view title, const std::vector<std::string>& names) {
    _output += title;
    _output += '\n';
    for (std::size_t index = 0; index < names.size(); ++index) {
        // Numbers start at 1, so the first name "Theme" gives "   1. Theme".
        _output += Format("   {0}. {1}\n", index + 1, names[index]);
    }
}

}
