#pragma once

#include "engine/scene/Component.h"

namespace game {

class Text;

/// The label of a remaining time on a mode's panel. It does nothing by itself: the panel that counts the time writes
/// it into Text.
class TimeControllerTextUI final : public Component {
public:
    Handle<game::Text> Text;
};

}
