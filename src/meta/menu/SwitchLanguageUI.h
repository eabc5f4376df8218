#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/localisation/LocalizationConfig.h"

#include <vector>

namespace game {

class Button;

/// The list of the game's languages. Choosing one loads its texts, makes it current and closes the list; the opener
/// then rebuilds the menu in it.
class SwitchLanguageUI final : public BehaviourWithPlayerProfile {
public:
    /// Copied once a language, then hidden.
    Handle<game::Button> Button;
    int SelectedSkin = 2;
    int UnselectedSkin = 0;
    std::vector<Handle<game::Button>> Buttons;
    Callback OnSwitchLanguage;

    /// Every button stays locked from the first choice on.
    Routine SwitchLanguage(SystemLanguage language);

private:
    void AddButton(const LocalizationConfig::Locale& locale);

    void WhenCreated() override;
};

}
