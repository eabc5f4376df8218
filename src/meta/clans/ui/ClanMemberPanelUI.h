#pragma once

#include "meta/clans/ClanInfo.h"
#include "meta/clans/ClanMember.h"
#include "meta/menu/players/PlayerPanelUI.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Image;
class Sprite;

}

namespace game {

class ClanMemberPanelContextMenuUI;
class ItemIconUI;

/// A member's row on the clan screen: the player's row with the member's rank or role, clan coins, place and the
/// place's season reward. A tap opens the member menu for the leader and officers of the clan, else the card.
class ClanMemberPanelUI final : public PlayerPanelUI {
public:
    Handle<engine::Image> StatusIcon;                  ///< Optional.
    Handle<game::Text> Points;                         ///< Optional.
    Handle<ClanMemberPanelContextMenuUI> ContextMenu;  ///< Optional: the menu template.
    Handle<ItemIconUI> TopRewardIcon;                  ///< Optional.
    Handle<SceneObject> PlaceArea;                     ///< Optional.
    Handle<game::Text> PlaceNumber;                    ///< Optional.
    Handle<engine::Image> PrizePlaceIcon;              ///< Optional.
    std::vector<Ref<Sprite>> PrizePlaceIcons;          ///< By place.
    game::ClanInfo ClanInfo;
    ClanMember Member;
    std::function<void()> RefreshUI;

    /// The member menu opened last, shared by every row.
    static inline Handle<ClanMemberPanelContextMenuUI> ActiveContextMenu;

    void InitClan(const game::ClanInfo& clan, const ClanMember& member, std::function<void()> refresh);
    /// The place from 0; -1 hides every place mark.
    void InitRewards(int placement);
    void OnPlayerInfo() override;

    /// Whether a tap on a member's row opens the member menu rather than the card.
    static bool OpensMenu(bool playerIsLeader, bool playerIsOfficer, bool rowInPlayersClan, bool rowIsPlayer,
                          ClanMemberStatus rowStatus);

private:
    bool MenuOpenOnThisRow() const;
    void OpenMenu();
};

}
