#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace engine {

class Dropdown;
class Label;
class TextInput;

}

namespace game {

class Button;
class ModalWindow;

/// The item cheat window, which release builds do not offer: it reports itself and goes away at once.
class CheatAddItemPopup final : public BehaviourWithPlayerProfile {
public:
    Handle<ModalWindow> ModalWindow;
    Handle<engine::Dropdown> ConfigDropdown;
    Handle<engine::TextInput> AmountInput;
    Handle<engine::TextInput> RankInput;
    Handle<Button> AddButton;
    Handle<engine::Label> SelectionLabel;

private:
    void WhenCreated() override;
};

/// The button that would open the item cheat window; it does nothing.
class CheatAddItemPopupButton final : public Component {
public:
    Handle<game::Button> Button;
};

}
