#pragma once

#include "engine/scene/Component.h"
#include "presentation/widgets/CloseButton.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

class Label;
class TextInput;

}

namespace game {

class Button;

/// A prompt for one line of text. Confirming gives the text; closing gives none, which callers take as cancelled.
class InputPopup final : public Component, public CloseButton::IHandler {
public:
    using Confirmed = std::function<void(const std::optional<std::string>&)>;

    Handle<TextInput> Input;
    Handle<Label> Title;        ///< Optional.
    Handle<Label> Description;  ///< Optional.
    Handle<game::Button> ConfirmButton;
    Confirmed OnConfirmed;

    /// Opens the game's prompt as a popup.
    static Handle<InputPopup> Show(const std::string& title, const std::string& defaultValue, Confirmed onConfirmed,
                                   const std::string& description = {});

    /// An empty description hides its label.
    InputPopup& Init(const std::string& title, const std::string& defaultValue, Confirmed onConfirmed,
                     const std::string& description = {});
    void OnConfirm();
    void Close() override;
};

}
