#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"

namespace game {

/// Spawns what the menus' popups need: the game's managers with the back key's handler, and the interface root
/// "Interface" that popups open under.
inline void SpawnMenuInterface() {
    engine::Instantiate(engine::Templates::Parse(R"({ "GameManagers": {}, "AndroidBackButton": {} })"));
    engine::Instantiate(engine::Templates::Parse(R"({ "Name": "Interface", "Rect": "Fill", "Canvas": {}, "UI": {} })"));
}

}
