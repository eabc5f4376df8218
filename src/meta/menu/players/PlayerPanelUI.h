#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

}

namespace game {

class Button;
class ClanIconUI;
class PlayerIconUI;
class PublicPlayerInfo;
class Text;

/// A player's row in the scrolling lists of players: avatar, name, clan, level and when last seen, refreshed from
/// the server's short card. Tapping it opens the player's card; an optional action button acts on the player.
/// Rows are recycled, so a late card of the row's former player is dropped.
class PlayerPanelUI : public BehaviourWithPlayerProfile {
public:
    Handle<PlayerIconUI> Avatar;
    Handle<game::Text> Name;
    Handle<game::Text> Clan;
    Handle<ClanIconUI> ClanIcon;        ///< Optional.
    Handle<game::Text> Level;           ///< Optional.
    Handle<game::Button> ActionButton;  ///< Optional.
    Handle<game::Text> LastSeen;        ///< Optional.
    Handle<SceneObject> OnlineBudge;    ///< Optional.
    std::vector<Handle<SceneObject>> Interactable;
    std::vector<Handle<SceneObject>> NonInteractable;
    Handle<game::Text> MutualFriends;  ///< Optional.
    Handle<SceneObject> MePanel;       ///< Optional.
    Ref<PublicPlayerInfo> Info;
    std::function<void(const std::string&)> Action;

    virtual void Init(const Ref<PublicPlayerInfo>& card, std::function<void(const std::string&)> action,
                      bool interactable);
    virtual void SetPlayerInfo(const Ref<PublicPlayerInfo>& card);
    /// Where the card says the player was seen, for a report.
    virtual std::string ReportSource() const { return "PlayerPanel"; }
    /// The row was tapped: the player's card opens.
    virtual void OnPlayerInfo();
    void OnAction();

private:
    void RefreshInteractableObjects();
    std::string SeenAgoText(int lastSeen) const;
    static void ShowPlain(const Handle<game::Text>& label, const std::string& text);
};

}
