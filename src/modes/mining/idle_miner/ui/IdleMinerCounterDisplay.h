#pragma once

#include "engine/object/Event.h"
#include "meta/menu/RefreshableUI.h"

namespace game {

class IdleMinerComponent;
class Text;

/// A counter of the idle-miner screen: one text drawn from the mine's component again whenever its number changes.
class IdleMinerCounterDisplay : public RefreshableUI {
public:
    Handle<game::Text> ValueField;

protected:
    /// The component's event that tells of a new number.
    virtual engine::Event<>& Changed(IdleMinerComponent& component) = 0;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void Unsubscribe();
};

}
