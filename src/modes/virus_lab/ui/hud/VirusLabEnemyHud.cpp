/*
 * Drives the display above one enemy: its health bar, the loot it carries and its item, quest and
 * gene marks. Init binds it to a unit and subscribes to the battle, the quests and the unit's
 * health; Dispose undoes that and also runs on destruction. Damage shows the holder for ShowTime
 * seconds and enters the display in a static list shared by all of them, and Hide takes it out
 * again when the time ends or the unit dies. Late in the frame, one listed display moves
 * overlapping bars apart for the whole list.
 */
#include "modes/virus_lab/ui/hud/VirusLabEnemyHud.h"

#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/Unit.h"
#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Slider.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/virus_lab/objects/enemies/VirusLabGeneMarks.h"
#include "modes/virus_lab/objects/enemies/VirusLabSpawnPoint.h"
#include "modes/virus_lab/objects/loot/VirusLabCoinsDropItemConfig.h"
#include "modes/virus_lab/objects/loot/VirusLabInventory.h"
#include "modes/virus_lab/quests/VirusLabQuests.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabQuestItemConfig.h"
#include "modes/virus_lab/ui/hud/VirusLabEnemyQuestMarkUI.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace game {

namespace {

/// Between a bar and the one it climbs over, as a share of a bar's height.
constexpr float StackGapShare = 0.15f;

// Takes corners 0 and 2 as the opposite minimum and maximum, which holds for a box that isn't
// rotated.
Rect WorldBox(const engine::RectTransform& rect) {
    const std::array<Vector3, 4> corners = rect.WorldCorners();
    return Rect::FromMinMax(corners[0].XY(), corners[2].XY());
}

}

DESCRIBE(VirusLabEnemyHud, Component) {
    FIELD(Holder);
    FIELD(HealthSlider);
    FIELD(LootIconsRoot);
    FIELD(QuestMark).Optional();
    FIELD(GeneMark).Optional();
    FIELD(ItemMarksRoot);
    FIELD(ShowTime);
    FIELD(HeightOffset);
}

// Dispose must run before a second Init: it removes the health handlers from the unit held in
// Unit, which Init overwrites.
void VirusLabEnemyHud::Init(const Handle<game::Unit>& unit, std::optional<VirusLabLootEntry> loot,
                            std::optional<VirusLabCoinsLootEntry> coins, const Handle<VirusLabSpawnPoint>& point) {
    Unit = unit;
    Loot = loot;
    Coins = coins;
    Point = point;
    if (!LootIcons.Inited()) {
        LootIcons.Init(LootIconsRoot);
        // Read only once, before stacking has ever lifted the holder. Reading it again while
        // lifted would make the lift permanent. It must also be set before the Hide call below,
        // which writes it back.
        _holderPlace = Holder->GetTransform().LocalPosition();
    }
    if (!ItemMarks.Inited()) {
        ItemMarks.Init(ItemMarksRoot);
    }
    AlignToUnit();
    if (QuestMark) {
        if (Point) {
            QuestMark->SetTo(Point, Unit);
        } else {
            QuestMark->GetSceneObject().SetActive(false);
        }
    }
    SetupLoot();
    RefreshGeneMark();
    if (VirusLabBattle::Active && !_subscribed) {
        VirusLabBattle& battle = *VirusLabBattle::Active;
        // SetupLoot rebuilds all the icons from the current state, so one handler can serve both
        // the quest items and the quests.
        battle.OnQuestItemsChanged.Add(this, &VirusLabEnemyHud::SetupLoot);
        if (battle.Quests) {
            battle.Quests->OnChanged.Add(this, &VirusLabEnemyHud::SetupLoot);
        }
        battle.OnGeneMarksChanged.Add(this, &VirusLabEnemyHud::RefreshGeneMark);
        _subscribed = true;
    }
    RefreshHealth();
    if (Unit && Unit->Health) {
        Unit->Health->OnDamageReceived.Add(this, &VirusLabEnemyHud::OnDamageReceived);
        Unit->Health->OnHealthChanged.Add(this, &VirusLabEnemyHud::OnHealthChanged);
    }
    // The display starts hidden, with its content already filled in for the first hit.
    Hide();
}

void VirusLabEnemyHud::AlignToUnit() {
    if (!Unit || !Unit->Transform || !Unit->Transform->View) {
        return;
    }
    // Starts from the lowest float rather than 0, so that units standing below the world's origin
    // are measured correctly.
    float top = std::numeric_limits<float>::lowest();
    bool found = false;
    for (const Handle<SpriteRenderer>& renderer : Unit->Transform->View->SpriteRenderers) {
        if (!renderer || !renderer->IsEnabled() || !renderer->Sprite) {
            continue;
        }
        top = std::max(top, renderer->WorldBounds().Max().Y);
        found = true;
    }
    // With no visible sprite there is no top to align to, and the display stays where it is.
    if (!found) {
        return;
    }
    const float pointOffset = Point ? Point->HudHeightOffset : 0.0f;
    const Transform& measured = Holder ? Holder->GetTransform() : GetTransform();
    // The holder is what gets measured, but the display's own transform is moved by the
    // difference. With a sprite top at 3.0, offsets of 0.2 and 0.1 and the holder at 1.0, the rise
    // is 2.3.
    const float rise = HeightOffset + pointOffset + top - measured.Position().Y;
    Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + Vector3{0.0f, rise, 0.0f});
}

void VirusLabEnemyHud::SetupLoot() {
    int lootIndex = 0;
    int markIndex = 0;
    const VirusLabComponent* virusLab = VirusLabComponent::Current();
    const Ref<VirusLabConfig> config = virusLab ? virusLab->Config() : Ref<VirusLabConfig>{};
    if (Coins && config && config->CoinsItem && config->CoinsItem->Icon && Coins->CoinsAmount > 0) {
        LootIcons.Get(lootIndex++)
            ->Init(config->CoinsItem->Icon, StringExtensions::ToCurrenyString(Coins->TotalCoins()));
    }
    if (Loot && Loot->CashAmount > 0 && virusLab && VirusLabBattle::Active && VirusLabBattle::Active->Inventory) {
        // The label shows the cash after the inventory's boost, not the entry's raw total.
        const std::int32_t cash = VirusLabBattle::Active->Inventory->GetBoostedCash(Loot->TotalCash());
        LootIcons.Get(lootIndex++)->Init(virusLab->GetCashIcon(), StringExtensions::ToCurrenyString(cash));
    }
    const std::vector<Ref<VirusLabQuestItemConfig>>* items = Point && Unit ? Point->GetUnitQuestItems(*Unit) : nullptr;
    if (items) {
        for (const Ref<VirusLabQuestItemConfig>& item : *items) {
            if (!item || !Point->IsQuestItemDropAvailable(*item)) {
                continue;
            }
            // Items with a permanent mark go to their own row, while the others join the loot
            // icons as a single piece.
            if (item->ShowPermanentEnemyMark) {
                ItemMarks.Get(markIndex++)->Init(item->Icon, "");
            } else {
                LootIcons.Get(lootIndex++)->Init(item->Icon, "1");
            }
        }
    }
    // The index is now the first slot this pass didn't use: 2 after two icons. It clears what a
    // longer earlier list left behind.
    LootIcons.DisableStartsWith(lootIndex);
    ItemMarks.DisableStartsWith(markIndex);
    if (QuestMark && Point) {
        QuestMark->Refresh();
    }
}

void VirusLabEnemyHud::RefreshGeneMark() {
    if (!GeneMark) {
        return;
    }
    const bool marked = VirusLabBattle::Active && Unit && VirusLabBattle::Active->GeneMarks->IsMarked(*Unit);
    GeneMark->SetActive(marked);
}

void VirusLabEnemyHud::RefreshHealth() {
    if (!Unit || !Unit->Health) {
        return;
    }
    // The maximum goes first, so that the value is set against the current range.
    HealthSlider->SetMaxValue(Unit->Health->MaxHealth());
    HealthSlider->SetValueWithoutNotify(Unit->Health->Health);
}

void VirusLabEnemyHud::OnDamageReceived(const Damage&) {
    // Each hit restarts the full time instead of adding to it.
    ShowTimeLeft = ShowTime;
    Holder->SetActive(true);
    Register();
}

void VirusLabEnemyHud::OnHealthChanged(float) {
    // Healing moves the slider but doesn't bring up a hidden bar; only damage does.
    RefreshHealth();
}

void VirusLabEnemyHud::EachFrame() {
    if (ShowTimeLeft <= 0.0f) {
        return;
    }
    ShowTimeLeft -= Time::Delta();
    // A dead or vanished unit hides the bar at once, whatever time is left.
    const bool gone = !Unit || !Unit->Health || Unit->Health->IsDead;
    if (ShowTimeLeft <= 0.0f || gone) {
        Hide();
    }
}

void VirusLabEnemyHud::Hide() {
    ShowTimeLeft = 0.0f;
    Holder->SetActive(false);
    // Undoes any lift from stacking, so the next showing starts from the authored place.
    Holder->GetTransform().SetLocalPosition(_holderPlace);
    Unregister();
}

void VirusLabEnemyHud::EachLateFrame() {
    // The first shown bar of the frame stacks them all.
    static int stackedFrame = -1;
    // The frame number is shared by all displays: on frame 120 the first one stores 120, and the
    // rest find it equal and skip.
    if (_registered && stackedFrame != Time::FrameCount()) {
        stackedFrame = Time::FrameCount();
        StackShownBars();
    }
}

void VirusLabEnemyHud::StackShownBars() {
    std::vector<Rect> bars;
    for (VirusLabEnemyHud* hud : Shown()) {
        Transform& holder = hud->Holder->GetTransform();
        // Every holder returns to its own place before it is measured. Otherwise last frame's lift
        // would count as its position, and a bar could not sink back once its neighbour is gone.
        holder.SetLocalPosition(hud->_holderPlace);
        const Handle<engine::RectTransform> rect = Cast<engine::RectTransform>(&holder);
        // A holder without a rectangle is treated as an empty box at its position.
        bars.push_back(rect ? WorldBox(*rect) : Rect::FromCenter(holder.Position().XY(), {}));
    }
    const float gap = bars.empty() ? 0.0f : bars.front().Height * StackGapShare;
    const std::vector<float> rises = StackRises(bars, gap);
    for (size_t i = 0; i < rises.size(); ++i) {
        if (rises[i] > 0.0f) {
            // The index fits both lists because nothing joins or leaves Shown() during this call.
            // Rises are world distances, hence the world position here.
            Transform& holder = Shown()[i]->Holder->GetTransform();
            holder.SetPosition(holder.Position() + Vector3{0.0f, rises[i], 0.0f});
        }
    }
}

// Returns how far each bar must climb, in the order of the input. With a gap of 0.15, three bars
// of height 1 in one column at Y 0, 0.5 and 0.8 rise by 0, 0.65 and 1.5: the third climbs to 1.15,
// meets the second there and goes on to 2.3.
std::vector<float> VirusLabEnemyHud::StackRises(const std::vector<Rect>& bars, float gap) {
    std::vector<size_t> order(bars.size());
    std::iota(order.begin(), order.end(), 0);
    // Lower bars are placed first and so keep their place. The stable sort leaves bars of equal
    // height in input order, so they don't swap from frame to frame.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return bars[a].Y < bars[b].Y; });
    std::vector<float> rises(bars.size(), 0.0f);
    std::vector<Rect> placed;
    for (const size_t index : order) {
        Rect bar = bars[index];
        // Each climb lands above one bar already placed, so it ends after as many climbs as there are of them.
        for (size_t climb = 0; climb <= placed.size(); ++climb) {
            const auto met =
                std::find_if(placed.begin(), placed.end(), [&](const Rect& other) { return other.Overlaps(bar); });
            if (met == placed.end()) {
                break;
            }
            bar.Y = met->YMax() + gap;
        }
        rises[index] = bar.Y - bars[index].Y;
        placed.push_back(bar);
    }
    return rises;
}

// The list holds plain pointers and owns nothing, so a display must unregister before it is
// destroyed; WhenDestroyed sees to that through Dispose.
std::vector<VirusLabEnemyHud*>& VirusLabEnemyHud::Shown() {
    static std::vector<VirusLabEnemyHud*> shown;
    return shown;
}

void VirusLabEnemyHud::Register() {
    // Repeated hits call this while the bar is already shown, and a second entry would make the
    // bar stack against itself.
    if (!_registered) {
        Shown().push_back(this);
        _registered = true;
    }
}

void VirusLabEnemyHud::Unregister() {
    if (_registered) {
        std::erase(Shown(), this);
        _registered = false;
    }
}

void VirusLabEnemyHud::Dispose() {
    Unregister();
    if (_subscribed && VirusLabBattle::Active) {
        VirusLabBattle& battle = *VirusLabBattle::Active;
        battle.OnQuestItemsChanged.Remove(this, &VirusLabEnemyHud::SetupLoot);
        if (battle.Quests) {
            battle.Quests->OnChanged.Remove(this, &VirusLabEnemyHud::SetupLoot);
        }
        battle.OnGeneMarksChanged.Remove(this, &VirusLabEnemyHud::RefreshGeneMark);
    }
    // Cleared even when the battle is already gone, so that a later Init subscribes to the new
    // one.
    _subscribed = false;
    if (Unit && Unit->Health) {
        Unit->Health->OnDamageReceived.Remove(this, &VirusLabEnemyHud::OnDamageReceived);
        Unit->Health->OnHealthChanged.Remove(this, &VirusLabEnemyHud::OnHealthChanged);
    }
    if (QuestMark) {
        QuestMark->Dispose();
    }
}

void VirusLabEnemyHud::WhenDestroyed() {
    Dispose();
}

}
