#pragma once

#include "modes/virus_lab/quests/VirusLabCurrencyCost.h"

namespace game {

/// A price of a deliver objective: the event's cash.
class VirusLabCashCost final : public VirusLabCurrencyCost {
public:
    int Available() const override;
    void Spend() const override;
    engine::Subscription Subscribe(engine::Callback action) const override;
    void Unsubscribe(engine::Subscription subscription) const override;
};

}
