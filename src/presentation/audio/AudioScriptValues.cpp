// What scenarios can hear.

#include "engine/script/ScriptCommands.h"
#include "presentation/audio/Music.h"
#include "presentation/audio/Sounds.h"

namespace game {

namespace {

// Keeps the order of the names; without names the script gets an empty list.
Json ListOf(const std::vector<std::string>& names) {
    return Json::MakeArray({names.begin(), names.end()});
}

}

// Holds two names while one track replaces another.
SCRIPT_VALUE("music") {
    return ListOf(Music::GetPlayingMusics());
}

// Follows the order of the throttle's slots, not of the starts.
SCRIPT_VALUE("sounds") {
    return ListOf(Sounds::GetPlayingSounds());
}

}
