/*
 * Describes one shared loot in words and lets the player collect it. Init does all the drawing
 * from a copy of the loot, and Collect claims that copy and runs Init again, so the buttons follow
 * its Collected flag.
 */
#include "meta/clans/ui/ClanLootPanelUI.h"

#include "battle/runtime/arena/ArenaConfig.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/campaign/main_chain/MainLevelGeneratorComponent.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(ClanLootPanelUI, BehaviourWithPlayerProfile) {
    FIELD(Description);
    FIELD(Timer);
    FIELD(Collected);
    FIELD(CollectButton);
    METHOD(Collect);
}

void ClanLootPanelUI::Init(const ClanLoot& loot) {
    Loot = loot;
    std::string name;
    if (!Loot.Sender.empty()) {
        // The name stays empty when the loot has no sender or the sender's card is not at hand;
        // both cases use the text without a name.
        const Ref<PublicPlayerInfo> card = Profile().Server().Players().GetShortPlayerInfo(Loot.Sender);
        name = card ? card->Name : std::string();
    }
    const std::string enemy = EnemyText(Profile().MainLevelGenerator().GetLevel(Loot.Level), Loot.Level);
    // The text contains a player's name, so markup is off and tags in a name appear as typed.
    Description->SetMarkup(false);
    Description->SetText(name.empty() ? Localized("clan_gift_ui.loot_description_no_name", enemy)
                                      : Localized("clan_gift_ui.loot_description", name, enemy));
    CollectButton->SetActive(!Loot.Collected);
    Collected->SetActive(Loot.Collected);
    Timer->SetText({});
}

// Only the first arena counts. A level 12 with no arenas, or whose first enemy localises to an
// empty text, is described by the number 12.
std::string ClanLootPanelUI::EnemyText(const std::vector<ArenaInfo>& arenas, int level) {
    const std::string enemy = arenas.empty() ? std::string() : Localized(arenas.front().Enemy);
    return enemy.empty() ? Localized("clan_gift_ui.loot_boss_of_level", level) : enemy;
}

void ClanLootPanelUI::Collect() {
    const Ref<ReceivedRewards> received = Profile().Clan().CollectLoot(Loot);
    UI::ShowRewards(received.Get());
    // The argument is the panel's own Loot, so the assignment at the start of Init is a
    // self-assignment. The redraw comes before OnCollected, which may be unset.
    Init(Loot);
    if (OnCollected) {
        OnCollected();
    }
}

}
