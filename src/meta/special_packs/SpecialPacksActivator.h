#pragma once

#include "meta/menu/RefreshableUI.h"

namespace game {

/// Lies on the main tab: when the tab shows with no popup and no tutorial over it, it tries to start a special-packs
/// category and opens the popup on it, then clears the not-enough flags that pack conditions read. The first such
/// refresh after it is created only arms it.
class SpecialPacksActivator final : public RefreshableUI {
public:
    /// The profile preferences that other features raise to 1 for the packs' conditions to read.
    static constexpr const char* NotEnoughFlags[] = {"NotEnoughGemsOffer", "NotEnoughGoldOffer", "NotEnoughKeysOffer",
                                                     "NotEnoughEggsOffer", "NotEnoughSafesOffer"};

    void Refresh() override;

private:
    bool _skip = true;
};

}
