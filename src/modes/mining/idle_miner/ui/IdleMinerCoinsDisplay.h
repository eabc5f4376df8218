#pragma once

#include "meta/menu/RefreshableUI.h"

namespace game {

class Text;

/// The idle-miner screen's coin counter, in the short currency form.
class IdleMinerCoinsDisplay final : public RefreshableUI {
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
