#pragma once

#include "engine/scene/Component.h"
#include "presentation/lists/ListIndexed.h"

namespace game {

class Battle;

/// Something that the battle ticks in every physics half, while it is in Battle::Behaviours.
class IBattleBehaviourWithUpdate : public IListIndexedElement {
public:
    virtual void Update(float time) = 0;

    int Index() const final { return _index; }
    void SetIndex(int index) final { _index = index; }

protected:
    /// Both do nothing without an active battle, or when it is in the list, or out of it, already.
    void JoinBattle();
    void LeaveBattle();

private:
    int _index = -1;
};

/// A component that the battle ticks while it is enabled, provided that the battle existed when it was enabled.
class BattleBehaviourWithUpdate : public Component, public IBattleBehaviourWithUpdate {
public:
    void Update(float time) override { DoUpdate(time); }

protected:
    void WhenEnabled() override { JoinBattle(); }
    void WhenDisabled() override { LeaveBattle(); }
    virtual void DoUpdate(float time) = 0;
};

/// A component of the battle scene.
class BattleBehaviour : public Component {
public:
    /// The active battle, or none.
    const Ref<game::Battle>& Battle() const;
};

}
