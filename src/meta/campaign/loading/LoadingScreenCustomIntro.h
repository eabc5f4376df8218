#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Marks the object that a wave shows before it as the level's own introduction: the loading screen then leaves the
/// battle's presentation out.
class LoadingScreenCustomIntro final : public Component {};

}
