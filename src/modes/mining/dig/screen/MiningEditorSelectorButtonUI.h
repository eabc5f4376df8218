#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace game {

class Button;

/// A selector button of a field editor; nothing in the game creates one.
class MiningEditorSelectorButtonUI final : public Component {
public:
    Handle<game::Button> Button;
    Handle<engine::SceneObject> Selected;

    const std::function<void(MiningEditorSelectorButtonUI&)>& ClickAction() const { return _clickAction; }
    /// The owner calls it; the button never does.
    const std::function<void()>& SelectAction() const { return _selectAction; }

    void SetTo(std::function<void(MiningEditorSelectorButtonUI&)> clickAction, std::function<void()> selectAction);
    void SetSelected(bool selected);
    void OnButtonClicked();

private:
    std::function<void(MiningEditorSelectorButtonUI&)> _clickAction;
    std::function<void()> _selectAction;

    void WhenCreated() override;
};

}
