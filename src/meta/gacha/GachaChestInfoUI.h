#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <string>
#include <vector>

namespace game {

class IReward;
class TextWithIconUI;

/// The contents popup of a chest type whose ways to open are reward chests: a panel per way, with the odds of each
/// thing its chest may hold.
class GachaChestInfoUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    /// The odds of one way to open the chest type.
    struct ChestPanel {
        std::vector<Handle<TextWithIconUI>> Items;
    };

    std::string GachaId;
    std::vector<ChestPanel> Panels;

    void Close() override;

private:
    void WhenCreated() override;
    static void Fill(const ChestPanel& panel, const IReward& reward);
};

}
