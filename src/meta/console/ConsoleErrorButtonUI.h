#pragma once

#include "core/services/Console.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

#include <functional>

namespace engine {

class Label;
class RectTransform;

}

namespace game {

class Button;

/// The floating button that counts captured errors and warnings and opens the console when tapped. It can be dragged
/// anywhere inside its root, keeps its place across runs, and a drag is never taken for a tap.
class ConsoleErrorButtonUI final : public Component, public Console::IErrorButton, public engine::IDragHandler {
public:
    static constexpr const char* TemplateName = "ConsoleErrorButton";
    static constexpr const char* PositionXKey = "ConsoleErrorButtonX";
    static constexpr const char* PositionYKey = "ConsoleErrorButtonY";

    Handle<game::Button> Button;
    Handle<engine::Label> ErrorsText;
    Handle<engine::Label> WarningsText;
    Handle<game::Button> BugReportButton;
    std::function<void()> ClickAction;  ///< Opens the console.
    bool Dragged = false;

    /// Makes the button under the console.
    static Ref<Console::IErrorButton> Create(Console& console);

    void Init(std::function<void()> clickAction, std::function<void()> reportAction) override;
    void SetCounts(int errors, int warnings) override;
    void SetVisible(bool visible) override;

    void OnPotentialDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;
    /// Keeps the whole button inside the root, when the root is large enough for it.
    void Clamp();

private:
    void OnClicked();
    void OnReportClicked();
    void WhenStarted() override;
    void WhenRectChanged() override;
    engine::RectTransform& ButtonRect() const;

    std::function<void()> _reportAction;
};

}
