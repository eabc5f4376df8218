#pragma once

#include "meta/modes/rollback/RollbackChainConfig.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>
#include <vector>

namespace engine {
class Image;
}

namespace game {

class Button;
class RollbackBuildPanel;
class Text;

/// The choice of the build before the first battle of a run, with a paid reroll of the offer.
class RollbackSelectBuild final : public BehaviourWithPlayerProfile {
public:
    using BuildType = RollbackChainConfig::BuildType;

    std::vector<Handle<RollbackBuildPanel>> BuildPanels;  ///< At least one.
    Handle<game::Button> RerollButton;                    ///< Optional.
    Handle<engine::Image> RerollPriceIcon;                ///< Optional.
    Handle<Text> RerollPriceText;                         ///< Optional.
    std::function<void(const BuildType*)> OnSelect;
    std::vector<const BuildType*> CurrentBuilds;
    Ref<IPrice> RerollPrice;

    void Init(std::function<void(const BuildType*)> onSelect);
    void SetTo(const std::vector<const BuildType*>& builds);
    void OnReroll();

private:
    void WhenCreated() override;
    Handle<RollbackBuildPanel> PanelAt(int index);
};

}
