#pragma once

#include <cstdint>

namespace game {

/// How the player drives the lab: the stick moves the hero, or taps send it along a path and drags scroll the view.
enum class VirusLabInputMode : std::int32_t { Battle = 0, Scrolling = 1 };

}
