#pragma once

#include "engine/scene/Component.h"

namespace game {

class Button;
class Text;

/// The panel shown when an arena of the idle miner is dug out: its number, the depth reached, and whether another
/// arena follows. It lies hidden in the scene and shows itself.
class IdleMinerArenaCompletedPopup final : public Component {
public:
    static Handle<IdleMinerArenaCompletedPopup> Instance;

    Handle<game::Text> TitleText;
    Handle<game::Text> DepthText;
    Handle<game::Text> MessageText;
    Handle<game::Button> ContinueButton;
    Handle<game::Button> CloseButton;
    int CompletedArenaIndex = 0;

    void Show(int arenaIndex, int finalDepth);
    static bool HasNextArena(int arenaIndex);
    void OnContinueClicked();
    void Close();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
};

}
