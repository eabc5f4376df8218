#pragma once

#include "engine/reflect/Asset.h"
#include "meta/payments/RuPaymentProvider.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// Which payment provider serves which player: the weighted choice for new players, the provider of players assigned
/// later, migrations that move shares of players, the fallbacks when a provider cannot serve, and the VAT code of
/// card receipts.
class RuPaymentConfig final : public Asset {
public:
    struct ProviderWeight {
        RuPaymentProvider Provider = RuPaymentProvider::Yookassa;
        float Weight = 1;
    };

    /// Moves Percent of the players of From to To, once per player.
    struct Migration {
        std::string Id;
        RuPaymentProvider From = RuPaymentProvider::Yookassa;
        RuPaymentProvider To = RuPaymentProvider::RuStore;
        int32_t Percent = 0;
        bool PayersOnly = false;
        bool Enabled = true;

        bool IsValid() const;
    };

    /// The receipt VAT codes of the card payment API, switching at a moment of the player's clock.
    struct Vat {
        static constexpr int32_t NoVat = 1;
        static constexpr int32_t Vat5 = 7;

        int32_t Code = NoVat;
        int32_t CodeAfterSwitch = Vat5;
        int32_t SwitchTimestamp = 0;  ///< 0: no switch.

        int32_t Resolve(int32_t timestamp) const;
    };

    std::vector<ProviderWeight> NewPlayers{ProviderWeight{}};
    RuPaymentProvider ExistingPlayers = RuPaymentProvider::Yookassa;
    std::vector<Migration> Migrations;
    std::vector<RuPaymentProvider> Fallback{RuPaymentProvider::Yookassa, RuPaymentProvider::RuStore,
                                            RuPaymentProvider::Xsolla};
    Vat YookassaVat;

    static bool IsPickable(const ProviderWeight& entry);
    /// ExistingPlayers, or Yookassa when it names none.
    RuPaymentProvider Existing() const;
    RuPaymentProvider PickForNewPlayer(uint32_t bucket) const;
};

}
