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

#include <limits>

namespace game {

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

void VirusLabEnemyHud::Init(const Handle<game::Unit>& unit, std::optional<VirusLabLootEntry> loot,
                            std::optional<VirusLabCoinsLootEntry> coins, const Handle<VirusLabSpawnPoint>& point) {
    Unit = unit;
    Loot = loot;
    Coins = coins;
    Point = point;
    if (!LootIcons.Inited()) {
        LootIcons.Init(LootIconsRoot);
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
    Hide();
}

void VirusLabEnemyHud::AlignToUnit() {
    if (!Unit || !Unit->Transform || !Unit->Transform->View) {
        return;
    }
    float top = std::numeric_limits<float>::lowest();
    bool found = false;
    for (const Handle<SpriteRenderer>& renderer : Unit->Transform->View->SpriteRenderers) {
        if (!renderer || !renderer->IsEnabled() || !renderer->Sprite) {
            continue;
        }
        top = std::max(top, renderer->WorldBounds().Max().Y);
        found = true;
    }
    if (!found) {
        return;
    }
    const float pointOffset = Point ? Point->HudHeightOffset : 0.0f;
    const Transform& measured = Holder ? Holder->GetTransform() : GetTransform();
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
        const std::int32_t cash = VirusLabBattle::Active->Inventory->GetBoostedCash(Loot->TotalCash());
        LootIcons.Get(lootIndex++)->Init(virusLab->GetCashIcon(), StringExtensions::ToCurrenyString(cash));
    }
    const std::vector<Ref<VirusLabQuestItemConfig>>* items = Point && Unit ? Point->GetUnitQuestItems(*Unit) : nullptr;
    if (items) {
        for (const Ref<VirusLabQuestItemConfig>& item : *items) {
            if (!item || !Point->IsQuestItemDropAvailable(*item)) {
                continue;
            }
            if (item->ShowPermanentEnemyMark) {
                ItemMarks.Get(markIndex++)->Init(item->Icon, "");
            } else {
                LootIcons.Get(lootIndex++)->Init(item->Icon, "1");
            }
        }
    }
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
    HealthSlider->SetMaxValue(Unit->Health->MaxHealth());
    HealthSlider->SetValueWithoutNotify(Unit->Health->Health);
}

void VirusLabEnemyHud::OnDamageReceived(const Damage&) {
    ShowTimeLeft = ShowTime;
    Holder->SetActive(true);
}

void VirusLabEnemyHud::OnHealthChanged(float) {
    RefreshHealth();
}

void VirusLabEnemyHud::EachFrame() {
    if (ShowTimeLeft <= 0.0f) {
        return;
    }
    ShowTimeLeft -= Time::Delta();
    const bool gone = !Unit || !Unit->Health || Unit->Health->IsDead;
    if (ShowTimeLeft <= 0.0f || gone) {
        Hide();
    }
}

void VirusLabEnemyHud::Hide() {
    ShowTimeLeft = 0.0f;
    Holder->SetActive(false);
}

void VirusLabEnemyHud::Dispose() {
    if (_subscribed && VirusLabBattle::Active) {
        VirusLabBattle& battle = *VirusLabBattle::Active;
        battle.OnQuestItemsChanged.Remove(this, &VirusLabEnemyHud::SetupLoot);
        if (battle.Quests) {
            battle.Quests->OnChanged.Remove(this, &VirusLabEnemyHud::SetupLoot);
        }
        battle.OnGeneMarksChanged.Remove(this, &VirusLabEnemyHud::RefreshGeneMark);
    }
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
