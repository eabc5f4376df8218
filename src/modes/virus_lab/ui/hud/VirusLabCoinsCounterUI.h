#pragma once

#include "engine/scene/Component.h"

namespace game {

class Text;

/// The event coins held, abbreviated; refreshed when the scene starts and whenever they change.
class VirusLabCoinsCounterUI final : public Component {
public:
    Handle<Text> Value;

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void Refresh();
};

}
