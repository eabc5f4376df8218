/*
 * Mirrors the active battle's inventory on screen: a row of icons with amounts, a weight slider
 * and a progress text. EachFrame waits for the battle and its inventory, subscribes once to bag
 * and quest item changes, and from then on those events drive Refresh. The fill colour has two
 * writers: Refresh sets the plain colour while there is room, and EachFrame animates it while the
 * bag is full.
 */
#include "modes/virus_lab/ui/hud/VirusLabInventoryUI.h"

#include "core/extensions/StringExtensions.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "modes/virus_lab/objects/loot/VirusLabInventory.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabQuestItemConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

#include <cmath>

namespace game {

DESCRIBE(VirusLabInventoryUI, Component) {
    FIELD(ItemsRoot);
    FIELD(Slider);
    FIELD(SliderFill);
    FIELD(ProgressText);
    FIELD(NotFullColor);
    FIELD(FullColorMin);
    FIELD(FullColorMax);
    FIELD(BlinkSpeed);
}

// The sine swings from -1 to 1 and is mapped to a blend of 0 to 1 between the two colours. At game
// time 0 the blend is 0.5, so red values of 0.5 and 1.0 give 0.75. A speed of 4 makes one full
// blink last about 1.57 seconds.
Color VirusLabInventoryUI::BlinkColor(const Color& min, const Color& max, float blinkSpeed, float gameTime) {
    const float t = Math::Clamp01((std::sin(gameTime * blinkSpeed) + 1.0f) / 2.0f);
    return {min.R + (max.R - min.R) * t, min.G + (max.G - min.G) * t, min.B + (max.B - min.B) * t,
            min.A + (max.A - min.A) * t};
}

void VirusLabInventoryUI::WhenCreated() {
    Items.Init(ItemsRoot);
}

void VirusLabInventoryUI::EachFrame() {
    const Ref<VirusLabBattle>& battle = VirusLabBattle::Active;
    if (!battle || !battle->Inventory) {
        return;
    }
    // Subscribing happens here, not on creation, because the battle or its inventory may not be
    // there yet. The direct Refresh shows what was in the bag before the first event.
    if (!Subscribed) {
        battle->Inventory->OnChanged.Add(this, &VirusLabInventoryUI::Refresh);
        battle->OnQuestItemsChanged.Add(this, &VirusLabInventoryUI::Refresh);
        Subscribed = true;
        Refresh();
    }
    if (battle->Inventory->IsFull()) {
        SliderFill->SetColor(BlinkColor(FullColorMin, FullColorMax, BlinkSpeed, Time::Now()));
    }
}

void VirusLabInventoryUI::WhenDestroyed() {
    const Ref<VirusLabBattle>& battle = VirusLabBattle::Active;
    if (!Subscribed || !battle) {
        return;
    }
    if (battle->Inventory) {
        battle->Inventory->OnChanged.Remove(this, &VirusLabInventoryUI::Refresh);
    }
    battle->OnQuestItemsChanged.Remove(this, &VirusLabInventoryUI::Refresh);
}

void VirusLabInventoryUI::Refresh() {
    const Ref<VirusLabBattle>& battle = VirusLabBattle::Active;
    if (!battle || !battle->Inventory) {
        return;
    }
    const VirusLabInventory& inventory = *battle->Inventory;
    RefreshItems();
    Slider->SetMaxValue(static_cast<float>(inventory.Capacity()));
    Slider->SetValueWithoutNotify(static_cast<float>(inventory.Weight()));
    // A full bag returns before the fill colour is set, since EachFrame repaints it every frame.
    if (inventory.IsFull()) {
        ProgressText->SetText(Localized("viruslab.inventory.full"));
        return;
    }
    ProgressText->SetText(Localized("viruslab.inventory.progress", inventory.Weight(), inventory.Capacity()));
    SliderFill->SetColor(NotFullColor);
}

// Reads the battle and its inventory without checks, so Refresh must test both first.
void VirusLabInventoryUI::RefreshItems() {
    VirusLabBattle& battle = *VirusLabBattle::Active;
    VirusLabComponent& virusLab = battle.VirusLab();
    // Counts the icons in use, so skipped items leave no gaps. With cash and two useful items,
    // icons 0 to 2 are filled and 3 goes to DisableStartsWith.
    int index = 0;
    if (battle.Inventory->Cash() >= 1) {
        Items.Get(index++)->Init(virusLab.GetCashIcon(), StringExtensions::ToCurrenyString(battle.Inventory->Cash()));
    }
    if (virusLab.Config()) {
        for (const Ref<VirusLabQuestItemConfig>& item : virusLab.Config()->AllQuestItems) {
            if (!item) {
                continue;
            }
            const std::int32_t count = virusLab.GetQuestItemCount(item->ItemId);
            if (count > 0 && battle.IsQuestItemUseful(item)) {
                Items.Get(index++)->Init(item->Icon, StringExtensions::ToCurrenyString(count));
            }
        }
    }
    Items.DisableStartsWith(index);
}

}
