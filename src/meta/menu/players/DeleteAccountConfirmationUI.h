#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <string>

namespace engine {

class TextInput;

}

namespace game {

class Button;

/// The last question before the account goes: the player types the word, the server and the cloud forget the
/// player, and the game starts again on this device as a new player.
class DeleteAccountConfirmationUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    static constexpr const char* Delete = "DELETE";

    Handle<TextInput> Input;
    Handle<game::Button> ConfirmButton;

    /// The confirm button answers only to the whole word, in capitals.
    void OnChanged(const std::string& text);
    void OnConfirm();
    void Close() override;
    void OnClose();

    /// Wipes everything this device keeps and boots again from the loading scene.
    static void DeleteLocal();

private:
    static void OnDeleted(bool save, bool server);

    void WhenCreated() override;
    void WhenDestroyed() override;
};

}
