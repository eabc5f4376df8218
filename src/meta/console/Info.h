#pragma once

#include "core/services/SubModuleBase.h"
#include "meta/profile/IGetCurrentPlayer.h"

namespace game {

/// The console module every player has: prints the device's and the services' state whenever the modules start.
class Info final : public Console::SubModuleBase, public IGetCurrentPlayer {
public:
    void OnStartLate() override;

private:
    void AddValue(const std::string& label, const std::string& value);
};

}
