#pragma once

#include "meta/clans/ClanInfo.h"
#include "meta/clans/ClanMember.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace engine {

class ScrollView;
class Slider;

}

namespace game {

class ClanCreateUI;
class ClanIconUI;
class ClanMemberPanelUI;
class Text;

/// The screen of one clan: name, description, emblem, level and points towards the next, entry rules, and the
/// members ranked by their clan coins with the top places marked. From it the player joins, leaves, edits (leader) or
/// recruits (leader); a member row opens the member's card or, for the leader and officers, the member menu.
class ClanUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::ClanMemberPanelUI> ClanMemberPanelUI;  ///< The row template.
    Handle<game::ClanCreateUI> ClanCreateUI;            ///< The edit popup.
    Handle<Text> Name;
    Handle<Text> Description;
    Handle<Text> Type;
    Handle<Text> ClanLevel;
    Handle<Text> Level;
    Handle<Text> MebmersCount;
    Handle<Text> ClanPoints;
    Handle<engine::Slider> ClanPointsSlider;
    Handle<ClanIconUI> ClanIcon;
    Handle<SceneObject> TimerPanel;  ///< Optional.
    Handle<Text> Timer;              ///< Optional: the coin contest's time left.
    Handle<SceneObject> EditButton;
    Handle<SceneObject> EnterButton;
    Handle<SceneObject> LeaveButton;
    Handle<SceneObject> RecruitButton;    ///< Optional.
    Handle<engine::ScrollView> Scroller;  ///< The members' list.

    bool HideButtons = false;
    game::ClanInfo ClanInfo;
    std::vector<ClanMember> Members;  ///< In the order shown.
    bool MyClan = false;

    /// Shows a clan; without one the screen closes. Members may be none: the list fills when the server answers.
    void Init(const game::ClanInfo* info, const std::vector<ClanMember>* members, bool hideButtons);
    void Refresh();
    void UpdateTimer();

    void OnEdit();
    void OnEnter();
    void OnRecruit();
    void OnLeave();

    /// Highest coins first; equal coins keep their order.
    static void SortByCoins(std::vector<ClanMember>& members);

private:
    void RequestMembers();
    void RequestInfo();
    void RefreshButtons();
    void RefreshTexts();
    void RefreshRows();
    bool CanRecruit() const;
    void LeaveConfirmed();

    std::vector<Handle<game::ClanMemberPanelUI>> _rows;
};

}
