#pragma once

#include "battle/runtime/arena/BattleType.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace engine {
class ScrollView;
}

namespace game {

class ModalWindow;

/// The modes list: a panel for every shown entry, in the configured order, scrolled where the player left it.
class AlternativeModesUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::ModalWindow> ModalWindow;
    Handle<engine::Transform> PanelsParent;
    Handle<engine::ScrollView> Scroll;

    /// Where the list was scrolled when it last closed; 1 is the top.
    static inline float ScrollPosition = 1.0f;

    /// Opens the list through the profile's modes component; none when it did not open.
    static Handle<AlternativeModesUI> Open(BattleType battleType);
    void ScrollTo(float position);

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void RestoreScroll();
};

}
