#pragma once

#include "meta/clans/war/ClanWarMap.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class ModalWindow;

/// Asks before the player's hero moves to a free place of the war map; moving costs no attempt.
class ClanWarConfirmMoveUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::ModalWindow> Window;
    ClanWarMap::Point Point;

    void Init(const ClanWarMap::Point& point) { Point = point; }
    void Confirm();
    void Cancel();
};

}
