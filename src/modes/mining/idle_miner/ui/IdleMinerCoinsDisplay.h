#pragma once

#include "modes/mining/idle_miner/ui/IdleMinerCounterDisplay.h"

namespace game {

/// The idle-miner screen's coin counter, in the short currency form.
class IdleMinerCoinsDisplay final : public IdleMinerCounterDisplay {
public:
    void Refresh() override;

private:
    engine::Event<>& Changed(IdleMinerComponent& component) override;
};

}
