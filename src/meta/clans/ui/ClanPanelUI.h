#pragma once

#include "engine/ui/RecyclingList.h"
#include "meta/clans/ClanInfo.h"
#include "meta/profile/IGetCurrentPlayer.h"

#include <functional>
#include <string>

namespace game {

class ClanIconUI;
class ClanUI;
class Text;

/// One clan in the search and in the join offer: emblem, name, level, members and points, with join and info buttons.
class ClanPanelUI final : public engine::ListCell, public IGetCurrentPlayer {
public:
    static constexpr const char* DefaultSource = "ClanUI";

    Handle<game::Text> Name;
    Handle<game::Text> Level;
    Handle<game::Text> Members;
    Handle<game::Text> Points;
    Handle<ClanIconUI> Icon;
    Handle<game::ClanUI> ClanUI;
    game::ClanInfo ClanInfo;
    std::function<void()> CloseParent;
    std::string Source = DefaultSource;
    bool ReplaceCurrentClan = false;  ///< Joining leaves the player's clan first.

    void Init(const game::ClanInfo& clan, std::function<void()> closeParent, const std::string& source,
              bool replaceCurrentClan);
    void OnInfo();
    void OnJoin();
    void Join();

private:
    void DismissSearchHint();
};

}
