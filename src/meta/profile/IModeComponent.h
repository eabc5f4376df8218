#pragma once

#include "engine/object/Object.h"

namespace game {

/// The profile component of a mode that has a scene of its own: the maze, the idle miner, the tower-defence event and
/// the virus lab. The modes stand above the meta-game, so Game reaches their components through their slots and this
/// interface.
class IModeComponent : public virtual Object {
public:
    /// Just before Game loads the mode's scene: the component counts the visit and refreshes what it shows.
    virtual void OnModeOpened() = 0;
};

}
