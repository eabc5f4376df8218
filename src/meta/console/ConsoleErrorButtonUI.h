#pragma once

#include "core/services/Console.h"
#include "engine/scene/Component.h"

#include <functional>

namespace engine {

class Label;

}

namespace game {

class Button;

/// The floating button that counts captured errors and warnings and opens the console when tapped.
class ConsoleErrorButtonUI final : public Component, public Console::IErrorButton {
public:
    static constexpr const char* TemplateName = "ConsoleErrorButton";
    static constexpr const char* PositionXKey = "ConsoleErrorButtonX";
    static constexpr const char* PositionYKey = "ConsoleErrorButtonY";

    Handle<game::Button> Button;
    Handle<engine::Label> ErrorsText;
    Handle<engine::Label> WarningsText;
    Handle<game::Button> BugReportButton;
    bool Dragged = false;

    /// Makes the button under the console.
    static Ref<Console::IErrorButton> Create(Console& console);

    void Init(std::function<void()> clickAction, std::function<void()> reportAction) override;
    void SetCounts(int errors, int warnings) override;
    void SetVisible(bool visible) override;

private:
    std::function<void()> _clickAction;
};

}
