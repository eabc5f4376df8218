#pragma once

#include "engine/scene/Component.h"
#include "meta/modes/rollback/RollbackChainConfig.h"

#include <functional>

namespace engine {
class Image;
}

namespace game {

class Button;
class Text;

/// One build on offer: its title, description and icon, and the button that picks it.
class RollbackBuildPanel final : public Component {
public:
    Handle<Text> Title;           ///< Optional.
    Handle<Text> Description;     ///< Optional.
    Handle<engine::Image> Icon;   ///< Optional.
    Handle<game::Button> Button;  ///< Optional.
    std::function<void()> OnSelectAction;

    void SetTo(const RollbackChainConfig::BuildType& build, std::function<void()> onSelect);
    void Select();

private:
    void WhenCreated() override;
};

}
