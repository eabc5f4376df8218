/*
 * Drives a skill shop whose subclass supplies the skills, star and prices. Refresh redraws the
 * whole screen: when the shop is enabled, after Buy or UpgradeStar, and when the active battle
 * reports a change of cash or coins. A press in a row returns through the callback set in
 * RefreshRows to Buy, which records the purchase, lets the battle apply the skill and redraws. The
 * hero's level is noted on enable and compared on destruction.
 */
#include "modes/virus_lab/shops/VirusLabShopUI.h"

#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "meta/analytics/Analytics.h"
#include "modes/virus_lab/shops/VirusLabSkillConfig.h"
#include "modes/virus_lab/shops/VirusLabSkillPanelUI.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/Button.h"

#include "engine/format/Format.h"
#include <algorithm>

namespace game {

DESCRIBE(VirusLabShopUI, Component) {
    FIELD(SkillsRoot);
    FIELD(StarProgressBar).Optional();
    FIELD(StarProgressText).Optional();
    FIELD(UpgradeStarButton).Optional();
    FIELD(UpgradeStarPriceText).Optional();
    FIELD(UpgradeStarPriceTextContainer).Optional();
    FIELD(UpgradeStarContainer).Optional();
    FIELD(UpgradeArrowContainer).Optional();
    FIELD(UpgradeCurrentStarsContainer).Optional();
    FIELD(UpgradeNextStarsContainer).Optional();
    FIELD(UpgradeProgressContainer).Optional();
    FIELD(StarsCurrent).Optional();
    FIELD(StarsNext).Optional();
    FIELD(IconCurrent).Optional();
    FIELD(IconNext).Optional();
    FIELD(IconsByStar).Optional();
    FIELD(MaxLevelContainer).Optional();
    FIELD(CharLevelText);
    METHOD(UpgradeStar);
}

namespace {

void SetShown(const Handle<engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void SetStarSprite(const Handle<engine::Image>& image, const std::vector<Ref<engine::Sprite>>& sprites, int star) {
    if (!image || sprites.empty()) {
        return;
    }
    // A star past the end takes the last sprite: with 4 sprites, star 5 uses index 3. This lets
    // the caller pass star + 1 even at the highest star.
    image->SetSprite(sprites[std::clamp<std::size_t>(star, 0, sprites.size() - 1)]);
}

}

VirusLabComponent& VirusLabShopUI::VirusLab() {
    // Dereferences without a check, so call it only where a current profile is known to exist.
    // Refresh and WhenDestroyed establish that before they reach it.
    return *VirusLabComponent::Current();
}

const VirusLabConfig* VirusLabShopUI::Config() {
    const VirusLabComponent* lab = VirusLabComponent::Current();
    return lab ? lab->Config().Get() : nullptr;
}

void VirusLabShopUI::WhenCreated() {
    Rows.Init(SkillsRoot);
    if (UpgradeStarButton) {
        UpgradeStarButton->onClick().Add(this, &VirusLabShopUI::UpgradeStar);
    }
}

void VirusLabShopUI::WhenEnabled() {
    if (VirusLabComponent* lab = VirusLabComponent::Current()) {
        HeroLevelOnOpen = lab->HeroLevel();
    }
    if (VirusLabBattle::Active) {
        // Both currencies are watched because a change of either can alter what is affordable in
        // the rows or the star block. Each Add needs its matching Remove in WhenDisabled.
        VirusLabBattle::Active->OnCashChanged.Add(this, &VirusLabShopUI::Refresh);
        VirusLabBattle::Active->OnCoinsChanged.Add(this, &VirusLabShopUI::Refresh);
    }
    Refresh();
}

void VirusLabShopUI::WhenDisabled() {
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->OnCashChanged.Remove(this, &VirusLabShopUI::Refresh);
        VirusLabBattle::Active->OnCoinsChanged.Remove(this, &VirusLabShopUI::Refresh);
    }
}

// One level-up text and one analytics event for everything bought while the shop was open.
void VirusLabShopUI::WhenDestroyed() {
    VirusLabBattle* battle = VirusLabBattle::Active.Get();
    VirusLabComponent* lab = VirusLabComponent::Current();
    if (!battle || !lab) {
        return;
    }
    // Opened at level 4 and destroyed at level 7, the shop reports 3. The battle is told even a
    // gain of 0; the analytics event needs a real gain.
    const int gained = lab->HeroLevel() - HeroLevelOnOpen;
    battle->ShowHeroLevelUp(gained);
    if (gained > 0) {
        SendLevelUpAnalytics();
    }
}

Handle<VirusLabSkillPanelUI> VirusLabShopUI::GetSkillPanel(const Ref<VirusLabSkillConfig>& skill) const {
    const std::vector<Ref<VirusLabSkillConfig>>& skills = Skills();
    const auto found = std::ranges::find(skills, skill);
    if (!skill || found == skills.end()) {
        return nullptr;
    }
    // A skill's position in Skills is also its row's position, an order that RefreshRows keeps.
    // The size check below covers a skill whose row has not been made yet.
    const auto index = static_cast<std::size_t>(found - skills.begin());
    return index < Rows.Behaviours.size() ? Rows.Behaviours[index] : nullptr;
}

void VirusLabShopUI::Buy(const Ref<VirusLabSkillConfig>& skill) {
    // Tested again at the press, because the row's button only reflects the last refresh.
    if (!skill || !CanBuySkill(skill)) {
        return;
    }
    BuySkill(skill);
    // Comes after BuySkill, so that the battle applies a purchase already recorded. Without an
    // active battle the purchase still stands.
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->ApplySkillUpgrade(skill);
    }
    Refresh();
}

void VirusLabShopUI::UpgradeStar() {
    if (!CanUpgradeStar()) {
        return;
    }
    DoUpgradeStar();
    Refresh();
}

void VirusLabShopUI::Refresh() {
    // The rows and the hero level dereference the current lab; a configuration here proves that
    // there is one.
    if (!Config()) {
        return;
    }
    RefreshRows();
    RefreshStarBlock();
    RefreshHeroLevel();
}

void VirusLabShopUI::RefreshRows() {
    const std::vector<Ref<VirusLabSkillConfig>>& skills = Skills();
    int shown = 0;
    for (const Ref<VirusLabSkillConfig>& skill : skills) {
        const Handle<VirusLabSkillPanelUI> row = Rows.Get(shown);
        // Counted before the null test, so an empty entry still uses up a row, which is hidden.
        // Skills A, none, B take rows 0, 1 and 2, and GetSkillPanel's index stays right.
        ++shown;
        if (!skill) {
            row->SetActive(false);
            continue;
        }
        // The callback holds a handle and tests it when pressed, so a shop that is gone by then is
        // not called.
        row->SetTo(skill, Star(), CanBuySkill(skill), SkillLevelRequirement(),
                   [shop = Handle<VirusLabShopUI>(this)](const Ref<VirusLabSkillConfig>& bought) {
                       if (shop) {
                           shop->Buy(bought);
                       }
                   });
    }
    Rows.DisableStartsWith(shown);
}

void VirusLabShopUI::RefreshStarBlock() {
    const int upgraded = StarUpgradedCount();
    const int required = StarMaxCount();
    const bool atMax = AtMaxStar();
    const int star = Star();
    if (StarProgressBar) {
        StarProgressBar->SetMaxValue(static_cast<float>(required));
        StarProgressBar->SetValue(static_cast<float>(upgraded));
    }
    if (StarProgressText) {
        StarProgressText->SetText(Format("{0}/{1}", upgraded, required));
    }
    if (UpgradeStarPriceText) {
        UpgradeStarPriceText->SetText(StringExtensions::ToCurrenyString(StarPrice()));
    }
    // The price appears once enough upgrades are bought, affordable or not: hidden at 3/5, shown
    // at 5/5. CanUpgradeStar decides separately whether the button responds.
    SetShown(UpgradeStarPriceTextContainer, upgraded >= required);
    if (UpgradeStarButton) {
        UpgradeStarButton->SetInteractable(CanUpgradeStar());
    }
    SetShown(UpgradeStarContainer, !atMax);
    SetShown(UpgradeArrowContainer, !atMax);
    SetShown(UpgradeCurrentStarsContainer, !atMax);
    SetShown(UpgradeNextStarsContainer, !atMax);
    SetShown(UpgradeProgressContainer, !atMax);
    SetShown(MaxLevelContainer, atMax);
    for (std::size_t k = 0; k < StarsCurrent.size(); ++k) {
        // Stars count from 0, so star 0 shows one picture and star 2 shows indices 0 to 2. The
        // next-star row shows one more.
        SetShown(StarsCurrent[k], star >= static_cast<int>(k));
        if (k < StarsNext.size()) {
            SetShown(StarsNext[k], star + 1 >= static_cast<int>(k));
        }
    }
    SetStarSprite(IconCurrent, IconsByStar, star);
    SetStarSprite(IconNext, IconsByStar, star + 1);
}

void VirusLabShopUI::RefreshHeroLevel() {
    CharLevelText->SetText(LocalizationExtensions::Localized("viruslab.shop.hero_level", VirusLab().HeroLevel()));
}

void VirusLabShopUI::SendLevelUpAnalytics() {
    VirusLabComponent& lab = VirusLab();
    // The coin and cash figures are the lab's running totals, not the amounts spent during this
    // visit.
    Analytics::SendEvent("VirusLabLevelUp", Json::MakeObject({{"Currency", AnalyticsCurrency()},
                                                              {"NewLevel", lab.HeroLevel()},
                                                              {"BoughtGold", lab.InAppCoins()},
                                                              {"GoldConsumed", lab.SpentCoins()},
                                                              {"CashConsumed", lab.SpentCash()}}));
}

}
