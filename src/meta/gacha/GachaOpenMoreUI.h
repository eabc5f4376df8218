#pragma once

#include "meta/gacha/GachaConfig.h"
#include "meta/menu/IOpenMoreRewards.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace engine {
class Image;
}

namespace game {

class Button;
class PriceIconUI;
class Text;

/// The open-again block inside a reward screen: the price of one more opening, or the safes held and how many open at
/// once. One tap opens again; a second does nothing.
class GachaOpenMoreUI final : public BehaviourWithPlayerProfile {
public:
    Handle<SceneObject> Container;
    Handle<game::Button> Button;
    Handle<PriceIconUI> Price;           ///< Optional.
    Handle<engine::Image> ResourceIcon;  ///< Optional.
    Handle<Text> ResourceAmount;         ///< Optional.
    Handle<Text> OpenCount;              ///< Optional.

    bool IsActive() const;
    /// Nothing without item or action. The tap runs onOpenMore with savedOnClose, then close.
    void Init(const GachaConfig::Item* item, IOpenMoreRewards::OpenMoreAction onOpenMore, Callback savedOnClose,
              Callback close);
    void OnClick();

    Callback OpenMoreAction;  ///< Runs once, on the first tap; empty until Init.

private:
    void WhenCreated() override;
    static bool HasActiveTutorialQuest();
};

}
