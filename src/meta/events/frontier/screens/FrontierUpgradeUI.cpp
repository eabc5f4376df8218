/*
 * Shows the frontier skills in two sections and leads from a tile to its upgrade popup. The skills
 * part holds one flat list with the common skills first; Refresh cuts it at CommonCount, fills a
 * pool of tiles for each half and sums up the progress. The upgrade popup calls back to redraw the
 * sections or to report missing coins, which is passed on to whoever opened this screen. The offer
 * button is refreshed on its own when a popup closes.
 */
#include "meta/events/frontier/screens/FrontierUpgradeUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/events/frontier/FrontierPartOffer.h"
#include "meta/events/frontier/FrontierPartSkills.h"
#include "meta/events/frontier/FrontierSkillConfig.h"
#include "meta/events/frontier/screens/FrontierOfferUI.h"
#include "meta/events/frontier/screens/FrontierSkillItemUI.h"
#include "meta/events/frontier/screens/FrontierSkillUpgradeUI.h"
#include "meta/menu/UI.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(FrontierUpgradeUI, Component) {
    FIELD(CommonSkillsParent);
    FIELD(HeroSkillsParent);
    FIELD(CommonProgressText);
    FIELD(HeroProgressText);
    FIELD(SkillUpgradeUI);
    FIELD(OfferButton);
    FIELD(OfferDailyIndicator).Optional();
    METHOD(OpenOffer);
    METHOD(Close);
}

void FrontierUpgradeUI::WhenCreated() {
    _common.Init(CommonSkillsParent);
    _hero.Init(HeroSkillsParent);
    OfferButton->onClick().Add(this, &FrontierUpgradeUI::OpenOffer);
    // A closing popup may have used up the offer or its gifts. The skills need no redraw here, as
    // the upgrade popup asks for it through its callback.
    UI::OnPopupClosed.Add(this, &FrontierUpgradeUI::RefreshOffer);
}

void FrontierUpgradeUI::WhenStarted() {
    Refresh();
}

void FrontierUpgradeUI::WhenDestroyed() {
    UI::OnPopupClosed.Remove(this, &FrontierUpgradeUI::RefreshOffer);
}

void FrontierUpgradeUI::Refresh() {
    if (!HasProfile()) {
        return;
    }
    FrontierPartSkills& skills = Profile().Frontier().Skills();
    // With 4 common skills of 7, this section takes indices 0 to 3 and the next one 4 to 6.
    FillSection(_common, 0, skills.CommonCount());
    FillSection(_hero, skills.CommonCount(), skills.Count());
    CommonProgressText->SetText(SectionProgress(0, skills.CommonCount()));
    HeroProgressText->SetText(SectionProgress(skills.CommonCount(), skills.Count()));
    RefreshOffer();
}

void FrontierUpgradeUI::FillSection(BehavioursPoolList<FrontierSkillItemUI>& pool, std::int32_t from, std::int32_t to) {
    const Handle<FrontierUpgradeUI> self(this);
    for (std::int32_t index = from; index < to; ++index) {
        // Pool slots start at 0 in both sections while the tile keeps the index in the whole list:
        // with from at 4, skill 5 sits in slot 1.
        pool.Get(index - from)->SetTo(index, [self](std::int32_t selected) {
            if (self) {
                self->OpenUpgrade(selected);
            }
        });
    }
    // Tiles beyond the section's size may remain from a longer fill.
    pool.DisableStartsWith(to - from);
}

std::string FrontierUpgradeUI::SectionProgress(std::int32_t from, std::int32_t to) const {
    FrontierPartSkills& skills = Profile().Frontier().Skills();
    std::int32_t levels = 0;
    std::int32_t maximum = 0;
    for (std::int32_t index = from; index < to; ++index) {
        levels += skills.LevelOf(index);
        // A skill without a config adds nothing to the maximum. Levels 2 and 3 with maximums of 5
        // and 5 read as "5/10".
        maximum += skills.At(index) ? skills.At(index)->MaxLevel : 0;
    }
    return engine::Format("{0}/{1}", levels, maximum);
}

void FrontierUpgradeUI::RefreshOffer() {
    if (!HasProfile()) {
        return;
    }
    FrontierPartOffer& offer = Profile().Frontier().Offer();
    OfferButton->GetSceneObject().SetActive(offer.GetActiveOffer() != nullptr);
    if (OfferDailyIndicator) {
        OfferDailyIndicator->SetActive(offer.ClaimableDailyGifts() > 0);
    }
}

void FrontierUpgradeUI::OpenOffer() {
    FrontierComponent& frontier = Profile().Frontier();
    const Ref<FrontierOfferConfig> offer = frontier.Offer().GetActiveOffer();
    if (!offer || !frontier.Config()->OfferUI) {
        return;
    }
    if (const Handle<FrontierOfferUI> popup = UI::ShowPopup(frontier.Config()->OfferUI)) {
        popup->SetTo(offer);
    }
}

void FrontierUpgradeUI::OpenUpgrade(std::int32_t index) {
    const Handle<FrontierSkillUpgradeUI> popup = UI::ShowPopup(SkillUpgradeUI);
    if (!popup) {
        return;
    }
    const Handle<FrontierUpgradeUI> self(this);
    // The popup keeps both callbacks, so they hold a handle to this screen and test it before use.
    popup->SetTo(
        index,
        [self] {
            if (self) {
                self->Refresh();
            }
        },
        [self] {
            if (self) {
                self->OnNotEnoughCoins();
            }
        });
}

void FrontierUpgradeUI::OnNotEnoughCoins() {
    // The action is set from outside and may be empty; calling an empty std::function throws.
    if (OnNotEnoughCoinsCallback) {
        OnNotEnoughCoinsCallback();
    }
}

void FrontierUpgradeUI::Close() {
    Destroy(GetSceneObject());
}

}
