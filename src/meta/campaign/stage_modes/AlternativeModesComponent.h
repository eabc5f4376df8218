#pragma once

#include "battle/runtime/arena/BattleType.h"
#include "meta/campaign/stage_modes/AlternativeModesConfig.h"
#include "meta/profile/ProfileComponentBase.h"

namespace game {

/// Carries the modes list's configuration, and opens the list.
class AlternativeModesComponent final : public ProfileComponentWithConfig<AlternativeModesConfig> {
public:
    /// The first entry, whose gate is the list's; none with an empty list.
    const IAlternativeModeInfo* FirstMode() const;
    /// The list is open to the player.
    bool IsUnlocked() const;
    /// Opens the list, and with a battle type the start popup of the mode of that type, and returns the list. A locked
    /// list or mode shows its locked description instead, and none is returned.
    Handle<AlternativeModesUI> Open(BattleType battleType);
    /// Back from a battle of one of the listed modes, the list opens again, so that the mode's panel can offer the
    /// next battle.
    void OnMainMenuLoaded() override;

private:
    bool ListsBattleType(BattleType battleType) const;
};

}
