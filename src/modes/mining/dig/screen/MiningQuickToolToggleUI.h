#pragma once

#include "engine/scene/Component.h"
#include "meta/rewards/cosmetic/MiningToolType.h"

#include <functional>
#include <string>

namespace game {

class Button;
class Text;

/// A tool that a quick-mining run may spend, switched on and off in the quick-mining popup, with the most of it
/// one run may spend now.
class MiningQuickToolToggleUI final : public Component {
public:
    Handle<game::Button> Button;
    Handle<engine::SceneObject> Selected;
    MiningToolType Tool = MiningToolType::Shovel;
    Handle<Text> CountText;

    const std::function<void(MiningToolType, bool)>& OnToggleAction() const { return _onToggleAction; }
    /// Passes its tool and the opposite of its marker.
    void OnClicked();
    void SetToggleAction(std::function<void(MiningToolType, bool)> onToggle);
    void SetSelected(bool selected);
    void SetCount(const std::string& count);

private:
    std::function<void(MiningToolType, bool)> _onToggleAction;

    void WhenCreated() override;
};

}
