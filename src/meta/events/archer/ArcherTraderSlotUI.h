#pragma once

#include "engine/object/Event.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>

namespace engine {
class Image;
}

namespace game {

class ArcherMetaSkillConfig;
class ArcherSkillRarityImageSwitcher;
class Button;
class Text;
class TextWithButtonShowTooltip;

/// One slot of the archer's trader: its skill with a tooltip to sell it, an empty open slot, the next slot with its
/// price, or a locked one. In the battle's panel the same view shows with its buttons disabled.
class ArcherTraderSlotUI final : public BehaviourWithPlayerProfile {
public:
    Handle<SceneObject> HasSkillContainer;
    Handle<SceneObject> NoSkillContainer;
    Handle<SceneObject> AddSlotContainer;
    Handle<SceneObject> NoSlotContainer;
    Handle<engine::Image> Icon;
    Handle<ArcherSkillRarityImageSwitcher> BackSwitcher;
    Handle<Text> UnlockPriceText;
    Handle<game::Button> UnlockSlotButton;
    Handle<TextWithButtonShowTooltip> Tooltip;
    std::int32_t Slot = 0;
    Callback OnRefreshAction;
    bool DisableButtons = false;
    Ref<ArcherMetaSkillConfig> Skill;

    void SetTo(std::int32_t slot, Callback onRefresh, bool disableButtons);

private:
    void WhenCreated() override;
    void Unlock();
    void Sell();
    void ShowSkill();
};

}
