#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Label;
class TextInput;
}

namespace game {

/// The popup in which the emulated social network asks for a user id. Confirming answers the text; cancelling or
/// closing it answers none.
class EmulatedLoginPopupUI final : public Component {
public:
    static constexpr const char* TemplateName = "Social/EmulatedLogin";

    Handle<Label> Title;
    Handle<TextInput> Input;

    /// Opens the popup over the menus.
    static void Ask(const std::string& title, const std::string& defaultText,
                    std::function<void(std::optional<std::string>)> onAnswer);

    void Confirm();
    void Cancel();

private:
    void Answer(std::optional<std::string> text);
    void WhenDestroyed() override;

    std::function<void(std::optional<std::string>)> _onAnswer;
};

}
