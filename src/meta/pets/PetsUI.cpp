/*
 * Draws the pets tab from the player's profile. Refresh is the redraw path: it runs when the tab
 * is enabled, when popups close and after a rename, and rebuilds the totals, the selected pet and
 * the list in turn. The selected pet's figure is a live copy of its battle view: ShowFigure
 * creates it and raises PlayUIAnimation, EachFrame ticks it, and EachLateFrame uses the flag up to
 * start the idle. The pets button at the end only switches its badges.
 */
#include "meta/pets/PetsUI.h"

#include "battle/units/UnitConfig.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/HeorStatsStringExtensions.h"
#include "battle/units/unit/HeroStatType.h"
#include "battle/units/unit/HeroStatsFromMeta.h"
#include "core/extensions/StringExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "meta/analytics/Analytics.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/PetConfig.h"
#include "meta/heroes/ResourceEquipmentItem.h"
#include "meta/heroes/screens/TraitsListView.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/ItemListUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/players/ChangeNameUI.h"
#include "meta/pets/PetInfoUI.h"
#include "meta/pets/PetsComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/kinds/ResourceReward.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

// The fields marked optional are tested before use in the methods below. The other widgets are
// dereferenced directly, so a layout must fill them.
DESCRIBE(PetsUI, Component) {
    FIELD(PetInfoUI);
    FIELD(PetsList);
    FIELD(ResourcesList).Optional();
    FIELD(PetName);
    FIELD(PetLevel);
    FIELD(Power);
    FIELD(Attack);
    FIELD(Health);
    FIELD(Defence);
    FIELD(PetPanel);
    FIELD(PetView);
    FIELD(NoPetPanel).Optional();
    FIELD(EmptyCollection).Optional();
    FIELD(Traits).Optional();
    FIELD(ChangeNameUI);
    METHOD(Refresh);
    METHOD(UpgradeAll);
    METHOD(EditName);
}

DESCRIBE(PetsButton, Component) {
    FIELD(Notifications).Optional();
}

namespace {

// Sums one stat over the whole collection, not just the selected pet, from each pet's rarity and
// level. An empty collection gives 0. The config is dereferenced here, so Refresh checks it first.
float TotalStat(const PetsComponent& pets, HeroStatType stat) {
    float total = 0;
    for (const Ref<PetItem>& pet : pets.Collection()) {
        total += pets.Config()->GetStat(static_cast<int32_t>(stat), pet->RarityUI(), pet->Level);
    }
    return total;
}

// Sorts a copy, so the collection in the profile keeps its own order. The sort is stable: pets A,
// B and C with rarities 1, 3 and 3 come out as B, C, A.
std::vector<Ref<PetItem>> ByRarityDescending(const std::vector<Ref<PetItem>>& items) {
    std::vector<Ref<PetItem>> sorted = items;
    std::ranges::stable_sort(sorted, [](const Ref<PetItem>& a, const Ref<PetItem>& b) {
        return static_cast<int>(a->RarityUI()) > static_cast<int>(b->RarityUI());
    });
    return sorted;
}

}

void PetsUI::WhenEnabled() {
    // Removing first keeps a single subscription if the tab is enabled again without having been
    // disabled. Otherwise one closing would redraw it twice.
    UI::OnPopupsClosed.Remove(this, &PetsUI::Refresh);
    UI::OnPopupsClosed.Add(this, &PetsUI::Refresh);
    Refresh();
}

void PetsUI::WhenDisabled() {
    UI::OnPopupsClosed.Remove(this, &PetsUI::Refresh);
}

void PetsUI::Refresh() {
    if (!HasProfile() || !Profile().Pets().Config()) {
        return;
    }
    RefreshTotals();
    RefreshSelected();
    RefreshList();
}

void PetsUI::RefreshTotals() {
    const PetsComponent& pets = Profile().Pets();
    Attack->SetText(StringExtensions::ToCurrenyString(TotalStat(pets, HeroStatType::Attack)));
    Health->SetText(StringExtensions::ToCurrenyString(TotalStat(pets, HeroStatType::Health)));
    Defence->SetText(StringExtensions::ToCurrenyString(TotalStat(pets, HeroStatType::Defence)));
    const Ref<HeroStatsFromMeta>& stats = Profile().Equip().Stats();
    // The hero's stats can be absent, in which case the pets' share of the power is shown as 0.
    Power->SetText(HeorStatsStringExtensions::ToPowerString(stats ? stats->PowerPets : 0));
}

void PetsUI::RefreshSelected() {
    // The old figure goes before the selection is examined, so deselecting a pet also empties the
    // stage.
    DestroyFigure();
    const Ref<PetItem> selected = Profile().Pets().Selected();
    PetPanel->SetActive(static_cast<bool>(selected));
    if (NoPetPanel) {
        NoPetPanel->SetActive(!selected);
    }
    if (!selected) {
        return;
    }
    // A nick is the player's own text: shown as typed, never as markup.
    PetName->SetMarkup(false);
    PetName->SetText(selected->DisplayName());
    PetLevel->SetText(Localized("common.level", selected->Level));
    if (Traits) {
        Traits->SetTo(*selected, nullptr);
    }
    ShowFigure(*selected);
}

void PetsUI::DestroyFigure() {
    for (engine::Transform* child : PetView->Children()) {
        Destroy(child->GetSceneObject());
    }
    // With View cleared, the two frame callbacks do nothing until ShowFigure makes a new figure.
    View = {};
    PlayUIAnimation = false;
}

/// The pet's battle figure under the stage, moved and scaled by the pet's menu placement.
void PetsUI::ShowFigure(const PetItem& pet) {
    const Ref<PetConfig> config = pet.GetConfig();
    const Ref<UnitConfig> unit = config && config->Unit ? config->Unit.Get() : nullptr;
    const Handle<UnitView> original = unit ? unit->GetUnitView() : Handle<UnitView>{};
    // The config, its unit or the unit's view may each be absent. The stage then stays empty while
    // the name, level and traits are still shown.
    if (!original) {
        return;
    }
    // A figure in a menu takes nothing from the draws of a seeded battle.
    const engine::Random::Aside aside;
    View = Instantiate(original, PetView);
    View->GetTransform().SetLocalPosition({config->UIOffset.X, config->UIOffset.Y, 0.0f});
    View->GetTransform().SetLocalScale(Vector3::One * config->UIScale);
    View->CollectTickables();
    PlayUIAnimation = true;
}

void PetsUI::EachFrame() {
    if (View) {
        // Ticking the figure is kept apart from the seeded draws for the same reason as creating
        // it.
        const engine::Random::Aside aside;
        View->UpdateTickables(Time::UnscaledDelta());
    }
}

/// The figure starts its menu idle once it has lived through the frame it was made in.
void PetsUI::EachLateFrame() {
    if (!PlayUIAnimation || !View) {
        return;
    }
    // Lowered before the animator is looked up, so a figure without an animator or without this
    // state is tried once and not again every frame.
    PlayUIAnimation = false;
    const Handle<engine::Animator> animator = View->GetComponent<engine::Animator>();
    if (animator && animator->HasState(IdleAnimation)) {
        animator->Play(IdleAnimation);
    }
}

void PetsUI::RefreshList() {
    PetsComponent& pets = Profile().Pets();
    const std::vector<Ref<PetItem>> sorted = ByRarityDescending(pets.Collection());
    // Same pets in the same order under the interface the list takes, so index i means the same
    // pet in sorted and in the list's items.
    const std::vector<Ref<IIconUIData>> items(sorted.begin(), sorted.end());
    // The list keeps the callback, so it holds a handle that is tested on each tap instead of a
    // bare this.
    const Handle<PetsUI> self(this);
    PetsList->Init(items, [self](const Ref<IIconUIData>& pet) {
        if (self) {
            self->ShowInfo(pet);
        }
    });
    if (EmptyCollection) {
        EmptyCollection->SetActive(sorted.empty());
    }
    const Ref<PetItem> selected = pets.Selected();
    // Bounded by both sizes, so neither a shorter nor a longer list of icons is read past its end.
    for (size_t i = 0; i < sorted.size() && i < PetsList->Items.size(); ++i) {
        // Compares references, not contents: two pets of the same kind are told apart, and with
        // nothing selected no icon is marked.
        PetsList->Items[i]->SetSelected(sorted[i] == selected);
        PetsList->Items[i]->SetUpgrade(pets.CanUpgrade(*sorted[i]));
    }
    if (ResourcesList) {
        std::vector<Ref<IIconUIData>> held;
        for (const Ref<ResourceEquipmentItem>& item : Profile().Resources().AsItemsForPets()) {
            // Held resources are wrapped as rewards because the list draws icon data. The wrapper
            // is for display and nothing is granted here.
            held.push_back(New<ResourceReward>(item->Resource, static_cast<float>(item->Count)));
        }
        ResourcesList->Init(held);
    }
}

void PetsUI::ShowInfo(const Ref<IIconUIData>& pet) {
    const Ref<PetItem> item = Cast<PetItem>(pet);
    if (!item) {
        return;
    }
    // Inside the class the field hides the type of the same name, so PetInfoUI here is the popup
    // template and the type needs its game:: prefix.
    const Handle<game::PetInfoUI> popup = UI::ShowPopup(PetInfoUI);
    if (popup) {
        popup->Init(item, true);
    }
}

void PetsUI::UpgradeAll() {
    // A true result redraws through the shared UI refresh instead of this tab's own. False means
    // nothing was raised, and the player gets the message about missing resources.
    if (Profile().Pets().UpgradeAll()) {
        UI::Refresh();
        return;
    }
    UI::ShowGlobalMessage(Localized("common.no_res"));
}

void PetsUI::EditName() {
    const Ref<PetItem> selected = Profile().Pets().Selected();
    if (!selected) {
        return;
    }
    const Handle<game::ChangeNameUI> popup = UI::ShowPopup(ChangeNameUI);
    if (!popup) {
        return;
    }
    const Handle<PetsUI> self(this);
    // The callback holds the pet itself, so the new name goes to the pet that was selected when
    // the popup opened, even if the selection has changed since. The tab may be gone by then; the
    // name is stored anyway.
    popup->Init(selected->Nick, [self, selected](const std::string& name) {
        // Must run before the assignment below, which would make the two names equal. Confirming
        // an unchanged name sends no event.
        if (name != selected->Nick) {
            Analytics::SendEvent("PetChangeName", engine::Json::MakeObject({{"PetId", selected->Name}}));
        }
        selected->Nick = name;
        if (self) {
            self->Refresh();
        }
    });
}

void PetsButton::Refresh() {
    if (!HasProfile()) {
        return;
    }
    // Asked once and applied to every badge, so they all agree.
    const bool shown = Profile().Pets().NeedShowNotification();
    for (const Handle<SceneObject>& badge : Notifications) {
        if (badge) {
            badge->SetActive(shown);
        }
    }
}

}
