#pragma once

#include "engine/scene/Component.h"

namespace game {

class Text;

/// The cash deposited at the base, abbreviated; refreshed when the scene starts and whenever it changes.
class VirusLabCashCounterUI final : public Component {
public:
    Handle<Text> Value;

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void Refresh();
};

}
