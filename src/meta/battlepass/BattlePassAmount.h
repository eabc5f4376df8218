#pragma once

#include "meta/menu/ResourcesFlyRecieverUI.h"

namespace game {

class BattlepassButton;

/// The amount behind the pass button's fly receiver: the pass's points. Arriving points run up the button's bar.
class BattlePassAmount final : public ResourcesFlyRecieverUI::IGetAmount {
public:
    Handle<game::BattlepassButton> BattlepassButton;  ///< Optional.

    std::int64_t Amount() override;
    void Start(int added) override;
};

}
