#pragma once

#include "meta/halloffame/HallOfFameComponent.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class ClanIconUI;
class ClanUI;
class PlayerIconUI;
class PlayerInfoUI;
class Text;

/// One season of the hall of fame: its number, the winner's name and avatar and the clan; a tap opens the winner's
/// card.
class HallOfFameRecordUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::Text> Season;
    Handle<game::Text> Name;  ///< Optional.
    Handle<game::Text> Clan;
    Handle<PlayerIconUI> Icon;                ///< Optional.
    Handle<ClanIconUI> ClanIcon;              ///< Optional.
    Handle<game::ClanUI> ClanUI;              ///< Optional: without it the clan opens nothing.
    Handle<game::PlayerInfoUI> PlayerInfoUI;  ///< Optional: without it the row opens nothing.
    HallOfFameComponent::Record Record;

    void Init(const HallOfFameComponent::Record& record, int offset);
    void ShowPlayerInfo();
    void ShowClanInfo();
};

}
