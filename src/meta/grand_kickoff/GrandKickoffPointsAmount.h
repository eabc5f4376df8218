#pragma once

#include "meta/menu/ResourcesFlyRecieverUI.h"

namespace game {

/// The Grand Kickoff points counter that kickoff points fly to: it counts the event's points and moves the open
/// window's bar and chests as each point lands.
class GrandKickoffPointsAmount final : public ResourcesFlyRecieverUI::IGetAmount {
public:
    std::int64_t Amount() override;
    void UpdateAmount(std::int64_t shown, bool receive) override;
};

}
