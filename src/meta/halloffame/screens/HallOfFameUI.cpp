/*
 * Shows the records in two columns and lets the player collect the gifts. Init fills both columns
 * from the records it is given, while Refresh reads the gift and lock state afresh from the
 * component, so it runs again after each tab change and each collection. ClanSelected is the state
 * they share: OnSelect sets it, and Refresh picks the hint and the badges by it.
 */
#include "meta/halloffame/screens/HallOfFameUI.h"

#include "core/extensions/TransformExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/halloffame/screens/HallOfFameRecordUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/server_client/ShardSeasons.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/TabBarUI.h"

#include <algorithm>

namespace game {

DESCRIBE(HallOfFameUI::Info) {
    FIELD(LastSeason);
    FIELD(RecordElement);
    FIELD(NoRecords);
}

DESCRIBE(HallOfFameUI, BehaviourWithPlayerProfile) {
    FIELD(ClanGift);
    FIELD(PlayerGift);
    FIELD(ClanGiftNotification);
    FIELD(PlayerGiftNotification);
    FIELD(PlayerLocked);
    FIELD(ClanElements);
    FIELD(PlayerElements);
    FIELD(ClanOffset).Optional();
    FIELD(PlayerOffset).Optional();
    FIELD(TextShowTooltip);
    FIELD(TabBarUI);
    METHOD(CollectClanGift);
    METHOD(CollectPlayersGift);
}

namespace {

// These are the indexes the tab bar passes to OnSelect, and they equal the values of
// HallOfFameButton::TabType, which reaches Init as a plain int.
constexpr int ClansTab = 0;
constexpr int PlayersTab = 1;

}

void HallOfFameUI::WhenCreated() {
    const Handle<HallOfFameUI> self(this);
    TabBarUI->OnSelect = [self](int index) { return self && self->OnSelect(index); };
    Refresh();
}

void HallOfFameUI::Init(const HallOfFameComponent::Records& records, int tab) {
    FillColumn(ClanElements, records.Clans, ClanOffset + ShardSeasons::ClanShift());
    FillColumn(PlayerElements, records.Players, PlayerOffset + ShardSeasons::PlayerShift());
    // A tab of -1, the button's TabType::None, leaves the tab bar's own choice alone.
    if (tab != -1) {
        TabBarUI->Select(tab, false);
    }
}

/// The last known winner on top, then every known one from the newest down.
void HallOfFameUI::FillColumn(Info& column, const std::vector<HallOfFameComponent::Record>& records, int offset) {
    // The records must run from the oldest to the newest. With seasons 4, 5 and 6 where 6 has no
    // winner yet, season 5 goes on top and the rows below are 5 and 4.
    const auto last =
        std::ranges::find_if(records.rbegin(), records.rend(),
                             [](const HallOfFameComponent::Record& record) { return record.IsInitialized(); });
    const bool any = last != records.rend();
    column.NoRecords->SetActive(!any);
    column.LastSeason->GetSceneObject().SetActive(any);
    if (any) {
        column.LastSeason->Init(*last, offset);
    }
    Transform& list = *column.RecordElement->GetTransform().Parent();
    // Rows from an earlier call go first, so a second Init does not double the list; the template
    // is passed along to be spared, as the new rows are copied from it.
    TransformExtensions::DestroyAllChilds(list, &column.RecordElement->GetTransform());
    // The template is active only while it is copied, so that the copies start active and the
    // template itself stays hidden.
    column.RecordElement->SetActive(true);
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        if (record->IsInitialized()) {
            Instantiate(column.RecordElement, &list)->Init(*record, offset);
        }
    }
    column.RecordElement->SetActive(false);
}

bool HallOfFameUI::OnSelect(int index) {
    // Refusing here leaves ClanSelected and the hint as they were; false tells the tab bar that
    // the switch did not happen.
    if (index == PlayersTab && Profile().HallOfFame().IsPlayerLocked()) {
        UI::ShowGlobalMessage(Localized("hall_of_fame.player_locked"));
        return false;
    }
    ClanSelected = index == ClansTab;
    Refresh();
    return true;
}

void HallOfFameUI::Refresh() {
    if (!HasProfile()) {
        return;
    }
    const HallOfFameComponent& hall = Profile().HallOfFame();
    TextShowTooltip->SetText(Localized(ClanSelected ? "hall_of_fame.info" : "hall_of_fame.info_players"));
    ClanGift->GetSceneObject().SetActive(hall.HasClanGift());
    PlayerGift->GetSceneObject().SetActive(hall.HasPlayersGift());
    PlayerLocked->SetActive(hall.IsPlayerLocked());
    // A badge marks a gift on the tab that is not open; the open tab already shows its gift
    // button.
    ClanGiftNotification->SetActive(!ClanSelected && hall.HasClanGift());
    PlayerGiftNotification->SetActive(ClanSelected && hall.HasPlayersGift());
}

void HallOfFameUI::CollectClanGift() {
    UI::ShowRewards(Profile().HallOfFame().CollectClanGift().Get());
    Refresh();
}

void HallOfFameUI::CollectPlayersGift() {
    UI::ShowRewards(Profile().HallOfFame().CollectPlayersGift().Get());
    Refresh();
}

}
