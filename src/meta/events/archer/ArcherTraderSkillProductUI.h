#pragma once

#include "engine/object/Event.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>

namespace engine {
class Image;
}

namespace game {

class ArcherSkillRarityImageSwitcher;
class Button;
class Text;

/// One place of the archer trader's offer: the skill's title, icon, rarity and price, and its buy button.
class ArcherTraderSkillProductUI final : public BehaviourWithPlayerProfile {
public:
    Handle<SceneObject> ItemContainer;
    Handle<game::Text> Title;
    Handle<engine::Image> Icon;
    Handle<ArcherSkillRarityImageSwitcher> BackSwitcher;
    Handle<game::Text> Price;
    Handle<game::Button> BuyButton;
    std::int32_t RolledIndex = 0;
    Callback OnRefreshAction;

    void SetTo(std::int32_t rolledIndex, Callback onRefresh);

private:
    void WhenCreated() override;
    void Buy();
};

}
