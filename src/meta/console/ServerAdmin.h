#pragma once

#include "engine/reflect/Asset.h"
#include "meta/profile/IGetCurrentPlayer.h"

namespace game {

/// The configuration of the server's administrator tools; the game itself reads nothing from it yet.
class ServerAdmin final : public Asset, public IGetCurrentPlayer {};

}
