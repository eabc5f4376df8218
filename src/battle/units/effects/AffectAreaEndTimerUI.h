#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Label;

}

namespace game {

class AffectArea;

/// Shows the whole seconds that an area has left. Unless it is given an area, it takes that of a trigger below it.
class AffectAreaEndTimerUI final : public Component {
public:
    Handle<Label> Text;
    bool DestroyWhenEnd = false;
    Ref<AffectArea> Area;

    void SetArea(Ref<AffectArea> area);

private:
    void WhenStarted() override;
    void EachFrame() override;
};

}
