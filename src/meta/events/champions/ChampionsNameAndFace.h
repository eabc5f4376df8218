#pragma once

#include "engine/object/Handle.h"

#include <cstdint>
#include <string>

namespace game {

class PlayerIconUI;
class PlayerProfile;
class Text;

/// How the champions battle shows one of its eight: the name as plain text, never as markup, and the face. A view
/// that a screen leaves out shows nothing.
namespace ChampionsNameAndFace {

void Show(const Handle<Text>& name, const Handle<PlayerIconUI>& face, const std::string& text, std::int32_t avatar);

/// The player's own name and face, as the server knows them; blank while it knows nothing.
void ShowPlayer(PlayerProfile& profile, const Handle<Text>& name, const Handle<PlayerIconUI>& face);

}

}
