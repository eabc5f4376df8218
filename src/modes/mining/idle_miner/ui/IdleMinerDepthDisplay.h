#pragma once

#include "modes/mining/idle_miner/ui/IdleMinerCounterDisplay.h"

namespace game {

/// The idle-miner screen's depth counter: how deep the mine has been dug, by ores and by the dig button.
class IdleMinerDepthDisplay final : public IdleMinerCounterDisplay {
public:
    void Refresh() override;

private:
    engine::Event<>& Changed(IdleMinerComponent& component) override;
};

}
