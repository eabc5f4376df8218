#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <string>

namespace game {

class ClanMemberPanelUI;
class Text;

/// A member's row offered for a choice in the war: choosing closes the clan window around it.
class ClanWarMemberSelectUI final : public BehaviourWithPlayerProfile {
public:
    Handle<Text> Moves;                                 ///< Optional.
    Handle<game::ClanMemberPanelUI> ClanMemberPanelUI;  ///< Optional.
    std::string PlayfabId;

    void OnSelect();
};

}
