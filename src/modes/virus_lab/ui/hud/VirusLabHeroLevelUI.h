#pragma once

#include "engine/scene/Component.h"

namespace game {

class Text;

/// The hero level of the run; refreshed when the scene starts and whenever the level changes.
class VirusLabHeroLevelUI final : public Component {
public:
    Handle<Text> Value;

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void Refresh();

    bool _subscribed = false;
};

}
