#pragma once

#include "engine/scene/Component.h"

namespace game {

class Button;

/// Opens the event's battle pass; shown only while the pass is unlocked.
class VirusLabBattlePassButton final : public Component {
public:
    Handle<game::Button> Button;

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void Refresh();
    void Open();
};

}
