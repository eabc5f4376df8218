#pragma once

#include "meta/menu/RefreshableUI.h"

namespace game {

class Text;

/// The idle-miner screen's depth counter: how deep the mine has been dug, by ores and by the dig button.
class IdleMinerDepthDisplay final : public RefreshableUI {
public:
    Handle<game::Text> ValueField;

    void Refresh() override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void Unsubscribe();
};

}
