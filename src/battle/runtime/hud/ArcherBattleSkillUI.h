#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
}

namespace game {

class ArcherBattleSkillConfig;
class Button;

/// One of the archer's skills, with the button that buys its next level.
class ArcherBattleSkillUI final : public Component {
public:
    Handle<Label> Title;
    Handle<Image> Icon;
    Handle<Label> ValueText;
    Handle<Button> UpgradeButton;
    Handle<Label> UpgradePrice;
    Ref<ArcherBattleSkillConfig> Skill;
    Callback OnUpgraded;

    void SetTo(const Ref<ArcherBattleSkillConfig>& skill, Callback onUpgraded);

private:
    void WhenCreated() override;
    void EachFrame() override;

    void Upgrade();
};

}
