/*
 * Runs the trader's popup: its slots, its offers, the paid reroll and the countdown to the timed
 * one. RefreshAll redraws everything and is also the callback given to each slot and product, so
 * an unlock, a sale or a purchase updates the whole popup. Between redraws, Tick watches the
 * countdown and compares it with PrevRemainTime.
 */
#include "meta/events/archer/ArcherTraderUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/events/archer/ArcherComponent.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

#include <string>

namespace game {

DESCRIBE(ArcherTraderUI, Component) {
    FIELD(SlotsContainer);
    FIELD(ProductsContainer);
    FIELD(RerollButton);
    FIELD(RerollPriceText);
    FIELD(RerollTimeText);
    METHOD(Close);
}

void ArcherTraderUI::WhenCreated() {
    SlotUis.Init(SlotsContainer);
    ProductUis.Init(ProductsContainer);
    RerollButton->onClick().Add(this, &ArcherTraderUI::Reroll);
}

void ArcherTraderUI::WhenStarted() {
    // The first draw also sets PrevRemainTime, which Tick needs for its comparison.
    RefreshAll();
    CallRepeating(0.25f, 0.25f, &ArcherTraderUI::Tick);
}

void ArcherTraderUI::RefreshAll() {
    ArcherComponent& archer = Profile().Archer();
    // A due reroll is made before the offers are read, so the products below show the new roll.
    archer.RerollMetaSkillsByTimeIfNeeded();
    // The child views store this callback, so it holds a handle and does nothing once the popup is
    // gone.
    const Handle<ArcherTraderUI> self(this);
    const Callback refresh = [self] {
        if (self) {
            self->RefreshAll();
        }
    };
    for (std::int32_t slot = 0; slot < archer.SlotsCount(); ++slot) {
        SlotUis.Get(slot)->SetTo(slot, refresh, false);
    }
    // Pooled views beyond the current count are hidden, here and for the products.
    SlotUis.DisableStartsWith(archer.SlotsCount());
    for (std::int32_t place = 0; place < archer.RollCount(); ++place) {
        ProductUis.Get(place)->SetTo(place, refresh);
    }
    ProductUis.DisableStartsWith(archer.RollCount());
    RerollPriceText->SetText(std::to_string(archer.Config() ? archer.Config()->RerollPrice : 0));
    RefreshTimer();
    UI::RefreshUI();
}

/// A due timed reroll, or one made elsewhere, redraws everything; otherwise only the countdown moves.
void ArcherTraderUI::Tick() {
    const std::int32_t remain = Profile().Archer().GetRerollRemainTime();
    // The remaining time normally falls, so a rise means the timer was restarted: after 40, a
    // reading of 39 only updates the text, while 300 redraws everything.
    if (remain < 1 || remain > PrevRemainTime) {
        RefreshAll();
        return;
    }
    RefreshTimer();
}

void ArcherTraderUI::RefreshTimer() {
    const std::int32_t remain = Profile().Archer().GetRerollRemainTime();
    RerollTimeText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain));
    // Each redraw ends up here too, so a restarted timer becomes the new baseline and does not
    // trigger a redraw on every tick.
    PrevRemainTime = remain;
}

void ArcherTraderUI::Reroll() {
    ArcherComponent& archer = Profile().Archer();
    // Without enough coins the discount pack opens and the current offers stay.
    if (!archer.EnoughCoinsToRerollMetaSkills()) {
        UI::OpenArcherDiscount();
        return;
    }
    archer.RerollMetaSkillsByCoins();
    RefreshAll();
}

void ArcherTraderUI::Close() {
    UI::ClosePopup(GetSceneObject());
}

}
