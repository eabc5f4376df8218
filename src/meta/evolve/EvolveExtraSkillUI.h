#pragma once

#include "engine/scene/Component.h"

namespace game {

class Button;
class EvolveSkillTooltipUI;

/// A tile of the evolve tab that tells of an extra skill when tapped.
class EvolveExtraSkillUI final : public Component {
public:
    Handle<game::Button> Button;
    Handle<EvolveSkillTooltipUI> Tooltip;

    void OnTap();

private:
    void WhenCreated() override;
};

}
