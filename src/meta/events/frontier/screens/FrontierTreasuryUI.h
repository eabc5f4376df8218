#pragma once

#include "core/pools/BehavioursPoolList.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <cstdint>

namespace engine {
class ScrollView;
class Slider;
}

namespace game {

class Button;
class FrontierTreasuryItemUI;
class Text;

/// The frontier treasury: a column of rewards by level with the bar of levels won; the waiting rewards are taken
/// before the screen can be left.
class FrontierTreasuryUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    Handle<engine::ScrollView> ScrollView;
    Handle<game::Button> CollectButton;
    Handle<game::Button> CloseButton;
    Handle<engine::Slider> ProgressSlider;
    Handle<Text> LevelText;

    void Refresh();
    void ScrollToFirstAvailable();
    void Collect(std::int32_t index);
    void CollectUnlocked();
    void Close() override;

private:
    BehavioursPoolList<FrontierTreasuryItemUI> _items;

    void WhenCreated() override;
    void WhenStarted() override;
    void ShowItem(std::int32_t index, bool firstWaiting);
};

}
