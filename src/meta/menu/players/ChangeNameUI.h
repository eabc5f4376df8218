#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <functional>
#include <string>

namespace engine {

class TextInput;

}

namespace game {

/// Asks for a new name and gives it back only once the game's name check lets it through; a refused name leaves the
/// popup open with the text as typed.
class ChangeNameUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    using Changed = std::function<void(const std::string&)>;

    Handle<TextInput> NameInput;
    Changed OnChanged;

    void Init(const std::string& currentName, Changed onChanged);
    void OnConfirm();
    void Close() override;
    void OnClose();

private:
    void WhenCreated() override;
};

}
