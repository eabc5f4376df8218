#pragma once

#include "meta/halloffame/HallOfFameComponent.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>

namespace game {

class Button;
class HallOfFameRecordUI;
class TabBarUI;
class Text;

/// The hall of fame: a tab of clan seasons and a tab of player seasons, each with its last winner on top and every
/// earlier one below, the gift of each kind, and a hint of how a season is won.
class HallOfFameUI final : public BehaviourWithPlayerProfile {
public:
    /// One tab's column.
    struct Info {
        Handle<HallOfFameRecordUI> LastSeason;
        Handle<HallOfFameRecordUI> RecordElement;  ///< The row to copy.
        Handle<SceneObject> NoRecords;
    };

    Handle<game::Button> ClanGift;
    Handle<game::Button> PlayerGift;
    Handle<SceneObject> ClanGiftNotification;
    Handle<SceneObject> PlayerGiftNotification;
    Handle<SceneObject> PlayerLocked;
    Info ClanElements;
    Info PlayerElements;
    std::int32_t ClanOffset = 0;
    std::int32_t PlayerOffset = 0;
    Handle<game::Text> TextShowTooltip;  ///< The hint under the tabs.
    Handle<game::TabBarUI> TabBarUI;
    bool ClanSelected = false;

    void Init(const HallOfFameComponent::Records& records, int tab);
    bool OnSelect(int index);
    void CollectClanGift();
    void CollectPlayersGift();
    void Refresh();

private:
    void WhenCreated() override;

    static void FillColumn(Info& column, const std::vector<HallOfFameComponent::Record>& records, int offset);
};

}
