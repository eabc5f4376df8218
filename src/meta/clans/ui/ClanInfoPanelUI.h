#pragma once

#include "meta/clans/ClanInfo.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <optional>

namespace game {

class ClanIconUI;
class ClanUI;
class Text;

/// A clan's name plate: emblem, name and level; a tap opens the clan's screen.
class ClanInfoPanelUI final : public BehaviourWithPlayerProfile {
public:
    Handle<ClanIconUI> Icon;   ///< Optional.
    Handle<game::Text> Name;   ///< Optional.
    Handle<game::Text> Level;  ///< Optional.
    Handle<game::ClanUI> ClanUI;
    bool ClanUIHideButtons = false;
    std::optional<ClanInfo> Info;

    /// None shows the no-clan picture.
    void Init(const ClanInfo* info);
    void OpenClanInfo();
};

}
