#pragma once

#include "engine/ui/Graphic.h"

namespace game {

/// Draws nothing and catches pointers over its rectangle.
class RaycastTarget : public Graphic {};

}
