// The small services the lab's world objects call on the controller: run-time drop items, rewards, the location
// title, the shop and pass windows, tagged spots, the global quest items and the door cutscene.
#include "battle/units/effects/Drop.h"
#include "engine/object/Log.h"
#include "engine/scene/SceneObject.h"
#include "meta/battlepass/BattlepassUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "modes/virus_lab/battlepass/VirusLabBattlePass.h"
#include "modes/virus_lab/battlepass/VirusLabPartBattlePass.h"
#include "modes/virus_lab/objects/chests/VirusLabDoor.h"
#include "modes/virus_lab/objects/loot/VirusLabCashDropItemConfig.h"
#include "modes/virus_lab/objects/loot/VirusLabCoinsDropItemConfig.h"
#include "modes/virus_lab/quests/focus/IVirusLabTaggedFocusSource.h"
#include "modes/virus_lab/quests/items/VirusLabGlobalQuestItems.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutscenes.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabDoorsStep.h"
#include "modes/virus_lab/shops/VirusLabShopUI.h"
#include "modes/virus_lab/state/VirusLabQuestItemConfig.h"
#include "modes/virus_lab/ui/hud/VirusLabLocationTitleUI.h"
#include "modes/virus_lab/ui/screens/VirusLabLockCutscenesWhileOpen.h"
#include "modes/virus_lab/ui/screens/VirusLabPauseWhileOpen.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {

// --- Floor coins and run-time drop items ----------------------------------------------------------------------------

void VirusLabBattle::HandleDropCreated(Drop& drop) {
    // Only coin drops are counted as floor coins; a drop with another kind of item passes through
    // without effect.
    if (const auto* coins = Cast<VirusLabCoinsDropItemConfig>(drop.Item.Get())) {
        VirusLab().AddFloorCoins(coins->Amount);
    }
}

// Returns a run-time copy of the cash item for this amount and weight, made once and then reused
// from a cache. Null means the config or its cash item is missing, so callers must check the
// result.
Ref<VirusLabCashDropItemConfig> VirusLabBattle::GetCashDropConfig(std::int32_t amount, std::int32_t weight) {
    const Ref<VirusLabConfig>& config = Config();
    if (!config || !config->CashItem) {
        Log::Error("VirusLabConfig has no CashItem assigned");
        return {};
    }
    const std::pair key{amount, weight};
    // Both numbers form the key: amount 5 with weight 1 and amount 5 with weight 2 are separate
    // entries. An entry whose item is null does not count as a hit.
    for (const auto& [cached, item] : CashDropConfigs) {
        if (cached == key && item) {
            return item;
        }
    }
    const Ref<VirusLabCashDropItemConfig> item =
        VirusLabCashDropItemConfig::CreateRuntime(*config->CashItem, amount, weight);
    // Reaching this line means that any entry with this key has an empty item, so it is removed
    // before the new one is added and the key stays unique.
    std::erase_if(CashDropConfigs, [&](const auto& entry) { return entry.first == key; });
    CashDropConfigs.emplace_back(key, item);
    return item;
}

// Works like GetCashDropConfig, but the amount alone is the key, since coins have no weight here.
Ref<VirusLabCoinsDropItemConfig> VirusLabBattle::GetCoinsDropConfig(std::int32_t amount) {
    const Ref<VirusLabConfig>& config = Config();
    if (!config || !config->CoinsItem) {
        Log::Error("VirusLabConfig has no CoinsItem assigned");
        return {};
    }
    for (const auto& [cached, item] : CoinsDropConfigs) {
        if (cached == amount && item) {
            return item;
        }
    }
    const Ref<VirusLabCoinsDropItemConfig> item =
        VirusLabCoinsDropItemConfig::CreateRuntime(*config->CoinsItem, amount);
    std::erase_if(CoinsDropConfigs, [&](const auto& entry) { return entry.first == amount; });
    CoinsDropConfigs.emplace_back(amount, item);
    return item;
}

// --- Rewards and windows --------------------------------------------------------------------------------------------

void VirusLabBattle::GiveRewards(const std::vector<Ref<IReward>>& rewards) {
    // The rewards are collected before the window is shown, so the player has them even if no
    // window opens.
    const Ref<ReceivedRewards> received = Profile()->Resources().CollectRewards(rewards, "VirusLabQuest", true);
    const Handle<SceneObject> window = UI::ShowRewards(received.Get(), {}, {}, false, {}, true);
    if (window) {
        // The pause is tied to the window through this component, so without a window nothing is
        // paused here.
        window->AddComponent<VirusLabPauseWhileOpen>();
    }
}

// Shows the title at once if its widget exists, otherwise keeps the text for the widget to take
// later. Only one text is kept: a second call before it is taken replaces the first.
void VirusLabBattle::ShowLocationTitle(const std::string& text) {
    if (VirusLabLocationTitleUI::Active) {
        VirusLabLocationTitleUI::Active->Show(text);
        return;
    }
    PendingLocationTitle = text;
}

// Hands over the waiting title and clears it, so it is taken once. An empty text stands for
// nothing waiting, in which case the output is emptied and the answer is false.
bool VirusLabBattle::TryTakePendingLocationTitle(std::string& text) {
    text = PendingLocationTitle;
    PendingLocationTitle.clear();
    return !text.empty();
}

void VirusLabBattle::OpenCashShop() {
    if (Config()) {
        UI::ShowPopup(Config()->CashShopUI);
    }
}

void VirusLabBattle::OpenCoinsShop() {
    if (Config()) {
        UI::ShowPopup(Config()->CoinsShopUI);
    }
}

void VirusLabBattle::OpenBattlePass() {
    const Ref<VirusLabConfig>& config = Config();
    if (!config || !config->BattlePass) {
        return;
    }
    // The sale is marked as viewed before the popup is requested, so it counts as viewed even if
    // no window comes up.
    VirusLab().BattlePass().MarkSaleViewed();
    const Handle<BattlepassUI> window = UI::ShowPopup(config->BattlePassUI);
    if (!window) {
        return;
    }
    // The pass model is kept in a member as well as given to the window, so the controller can
    // refer to the pass that was opened last.
    OpenedBattlePass = New<VirusLabBattlePass>();
    window->Init(OpenedBattlePass);
    // The lock is added only once a window exists, since the component is attached to that window.
    window->GetSceneObject().AddComponent<VirusLabLockCutscenesWhileOpen>();
}

// --- Tagged spots ---------------------------------------------------------------------------------------------------

bool VirusLabBattle::TryGetSourceTransform(const Ref<VirusLabTagConfig>& tag,
                                           Handle<engine::Transform>& transform) const {
    // The output is emptied first, so a failed search leaves no transform from an earlier call.
    transform = {};
    if (!tag) {
        return false;
    }
    const auto found = FocusSources.FocusSourcesByTag.find(tag.Get());
    if (found == FocusSources.FocusSourcesByTag.end()) {
        return false;
    }
    // Takes the first source of the tag that is also a scene component. It compares neither
    // distance nor rank, unlike a focus query, so with several sources the order in the list
    // decides.
    for (const Handle<IVirusLabTaggedFocusSource>& source : found->second) {
        const auto* component = Cast<Component>(source.Get());
        if (component) {
            transform = &component->GetTransform();
            return true;
        }
    }
    return false;
}

// Gives the position of the source found by TryGetSourceTransform, and the zero vector together
// with false when there is none. The result must be tested, because the origin is also a valid
// position.
bool VirusLabBattle::TryGetSourcePosition(const Ref<VirusLabTagConfig>& tag, Vector2& position) const {
    Handle<engine::Transform> transform;
    if (!TryGetSourceTransform(tag, transform)) {
        position = Vector2{};
        return false;
    }
    position = transform->Position2D();
    return true;
}

// --- Quest-item drops -------------------------------------------------------------------------------------------

void VirusLabBattle::RegisterSavedQuestItemDrop(Drop& drop) {
    const Ref<VirusLabQuestItemConfig> item = Cast<VirusLabQuestItemConfig>(drop.Item);
    RegisterSavedQuestItemDrop(drop, item);
}

void VirusLabBattle::RegisterSavedQuestItemDrop(Drop& drop, const Ref<VirusLabQuestItemConfig>& item) {
    // An empty item creates neither a saved record nor a link, so the later lookups simply find
    // nothing for this drop.
    if (!item) {
        return;
    }
    SavedQuestItemDrops[Handle<Drop>(&drop)] = VirusLab().AddDroppedQuestItem(item->ItemId);
}

// --- Global quest items and the door cutscene -----------------------------------------------------------------------

void VirusLabBattle::DistributeGlobalQuestItems(bool withChestKeys) {
    // The spawn points are the places that receive the items, so InitSpawnPoints must have filled
    // the list before this call.
    GlobalQuestItems->Distribute(SpawnPointsList, withChestKeys);
}

// Plays the opening of the waiting doors once no other cutscene runs and the hero is able to
// watch. Until then the doors stay queued, so this is meant to be called again.
void VirusLabBattle::UpdateDoorsCutscene() {
    if (DoorsToOpen.empty() || !Cutscenes->IsIdle() || !CanStartCutscene()) {
        return;
    }
    // One step receives the whole queue, so doors that became ready together share a cutscene. The
    // queue is not emptied here; RemoveOpenedDoorsToOpen takes doors out after they open.
    Cutscenes->PlayStep(New<VirusLabDoorsStep>(DoorsToOpen));
}

}
