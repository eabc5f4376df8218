/*
 * Fills the pet popup from one PetItem and passes the player's choices on to PetsComponent. Init
 * stores the pet, writes the parts that do not change while the popup is open and calls RefreshUI
 * for the rest. RefreshUI runs again after a paid level and whenever UI::OnPopupClosed fires, so
 * it must be safe to repeat. Selecting or deselecting destroys the popup instead of redrawing it.
 */
#include "meta/pets/PetInfoUI.h"

#include "battle/units/unit/HeroStatType.h"
#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/EnumInfo.h"
#include "meta/heroes/screens/RaritySwitcher.h"
#include "meta/heroes/screens/TagListView.h"
#include "meta/heroes/screens/TraitsListView.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/PriceIconUI.h"
#include "meta/menu/UI.h"
#include "meta/pets/PetsComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/shop/IPrice.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

DESCRIBE(PetInfoUI, Component) {
    FIELD(Icon).Optional();
    FIELD(Name).Optional();
    FIELD(Description).Optional();
    FIELD(Level).Optional();
    FIELD(Rarity).Optional();
    FIELD(Attack).Optional();
    FIELD(HP).Optional();
    FIELD(Defence).Optional();
    FIELD(LevelContainer).Optional();
    FIELD(ControlsContainer).Optional();
    FIELD(SelectButton).Optional();
    FIELD(DeselectButton).Optional();
    FIELD(LevelUpNotification).Optional();
    FIELD(LevelUpPrice).Optional();
    FIELD(Traits).Optional();
    FIELD(Tags).Optional();
    FIELD(RaritySwitchers).Optional();
    METHOD(Select);
    METHOD(Deselect);
    METHOD(UpgadeLevel);
    METHOD(Delete);
    METHOD(Close);
}

namespace {

// The widgets are optional in the description, so an unassigned label is skipped and one layout
// may leave out what another shows.
void SetText(const Handle<Text>& label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

void SetShown(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// The stat is looked up by rarity and level, not by the pet's kind, so two pets of equal rarity
// and level show the same numbers.
std::string StatText(const PetsConfig& config, HeroStatType stat, const PetItem& pet) {
    return StringExtensions::ToCurrenyString(config.GetStat(static_cast<int32_t>(stat), pet.RarityUI(), pet.Level));
}

}

void PetInfoUI::Init(Ref<PetItem> pet, bool showControls) {
    _pet = std::move(pet);
    _showControls = showControls;
    // The pet is stored before this check, so a null one also clears the earlier pet and turns
    // later refreshes into no-ops.
    if (!_pet) {
        return;
    }
    if (Icon) {
        Icon->Init(_pet);
    }
    if (Name) {
        // A nick is the player's own text: shown as typed, never as markup.
        Name->SetMarkup(false);
        Name->SetText(_pet->DisplayName());
    }
    SetText(Description, _pet->DescriptionUI());
    RefreshUI();
}

void PetInfoUI::RefreshUI() {
    // The popup event can arrive while no pet is set or no profile is available, and both are
    // needed below.
    if (!_pet || !HasProfile()) {
        return;
    }
    const PetsComponent& pets = Profile().Pets();
    SetShown(LevelContainer, _showControls);
    SetShown(ControlsContainer, _showControls);
    if (const Ref<PetsConfig>& config = pets.Config()) {
        SetText(Attack, StatText(*config, HeroStatType::Attack, *_pet));
        SetText(HP, StatText(*config, HeroStatType::Health, *_pet));
        SetText(Defence, StatText(*config, HeroStatType::Defence, *_pet));
        const std::vector<Ref<IPrice>> prices = config->GetPriceForLevel(*_pet);
        if (LevelUpPrice) {
            LevelUpPrice->Init(&prices);
        }
        // Set only when the pets' configuration exists; without it the stats, the price and this
        // mark keep their previous state.
        SetShown(LevelUpNotification, pets.CanUpgrade(*_pet));
    }
    SetText(Level, Localized("common.level", _pet->Level));
    // Compares the item itself, not its name, so a pet that is not the very object in the
    // collection shows the select button.
    const bool selected = pets.Selected() == _pet;
    SetShown(SelectButton, !selected);
    SetShown(DeselectButton, selected);
    SetText(Rarity, Localized(EnumName(_pet->RarityUI())));
    for (const Handle<RaritySwitcher>& switcher : RaritySwitchers) {
        if (switcher) {
            switcher->SetTo(_pet->RarityUI());
        }
    }
    if (Traits) {
        Traits->SetTo(*_pet, nullptr);
    }
    if (Tags) {
        Tags->SetTo(*_pet);
    }
}

void PetInfoUI::Select() {
    Profile().Pets().Select(_pet);
    Destroy(GetSceneObject());
}

void PetInfoUI::Deselect() {
    Profile().Pets().Select(nullptr);
    Destroy(GetSceneObject());
}

void PetInfoUI::UpgadeLevel() {
    // A refused upgrade leaves the level unchanged, so nothing is redrawn here. The true argument
    // has the hero's stats recalculated at once.
    if (Profile().Pets().UpgradePetLevel(_pet, true)) {
        RefreshUI();
    }
}

void PetInfoUI::Delete() {}

void PetInfoUI::Close() {
    Destroy(GetSceneObject());
}

void PetInfoUI::WhenCreated() {
    UI::OnPopupClosed.Add(this, &PetInfoUI::RefreshUI);
}

void PetInfoUI::WhenDestroyed() {
    // Must mirror the subscription made in WhenCreated; otherwise the event would go on calling a
    // destroyed popup.
    UI::OnPopupClosed.Remove(this, &PetInfoUI::RefreshUI);
}

}
