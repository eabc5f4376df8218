/*
 * Keeps the levels of the season's hero skills, sells and refunds them for upgrade coins, and
 * builds the battle hero from the result. Skills share one index: the common ones come first, then
 * the season's own, and the levels in the frontier's state follow that order. Changing the number
 * of common skills therefore shifts which stored level belongs to which season skill. Prices are
 * lists indexed by the current level, used alike for the cost, the refund and the total spent.
 */
#include "meta/events/frontier/FrontierPartSkills.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/UltimatesConfig.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/HeroStatsFromMeta.h"
#include "battle/units/unit/HeroView.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/events/frontier/FrontierSkillConfig.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/EventCoinsRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"

#include <algorithm>

namespace game {

std::int32_t FrontierPartSkills::Coin() const {
    return _frontier.State().UpgradeCoin;
}

void FrontierPartSkills::AddCoin(std::int32_t amount) {
    _frontier.State().UpgradeCoin += amount;
    // Coins that arrive while the frontier is not visible are also added up apart from the
    // balance.
    if (!_frontier.IsVisible) {
        _notSeenCoin += amount;
    }
    OnCoinChanged();
}

std::int32_t FrontierPartSkills::CommonCount() const {
    const Ref<FrontierSeasonConfig> season = _frontier.Season();
    if (!season || !season->CommonSkills) {
        return 0;
    }
    return static_cast<std::int32_t>(season->CommonSkills->Skills.size());
}

std::int32_t FrontierPartSkills::Count() const {
    const Ref<FrontierSeasonConfig> season = _frontier.Season();
    if (!season) {
        return 0;
    }
    return CommonCount() + static_cast<std::int32_t>(season->Skills.size());
}

const FrontierSkillConfig* FrontierPartSkills::At(std::int32_t index) const {
    const Ref<FrontierSeasonConfig> season = _frontier.Season();
    if (!season || index < 0 || index >= Count()) {
        return nullptr;
    }
    const std::int32_t common = CommonCount();
    if (index < common) {
        return season->CommonSkills->Skills[static_cast<std::size_t>(index)].Get();
    }
    // Season skills follow the common ones: with 4 common skills, index 5 is the season's
    // Skills[1].
    return season->Skills[static_cast<std::size_t>(index - common)].Get();
}

std::int32_t FrontierPartSkills::LevelOf(std::int32_t index) const {
    const std::vector<std::int32_t>& levels = _frontier.State().SkillLevels;
    // The list grows only when a level is set, so a skill beyond its end is at level 0.
    if (index < 0 || index >= static_cast<std::int32_t>(levels.size())) {
        return 0;
    }
    return levels[static_cast<std::size_t>(index)];
}

const std::vector<std::int32_t>& FrontierPartSkills::PricesOf(std::int32_t index) const {
    // Static because the method returns a reference: a local list would be gone by the time the
    // caller read it.
    static const std::vector<std::int32_t> none;
    const FrontierSkillConfig* skill = At(index);
    if (skill && !skill->Prices.empty()) {
        // A skill's own price list replaces the default one as a whole; the two are not merged.
        return skill->Prices;
    }
    const Ref<FrontierConfig>& config = _frontier.Config();
    return config ? config->DefaultSkillPrices : none;
}

std::int32_t FrontierPartSkills::Cost(std::int32_t index) const {
    const std::vector<std::int32_t>& prices = PricesOf(index);
    const std::int32_t level = LevelOf(index);
    // The price at the current level buys the next one: with prices 10, 20, 30, a skill at level 1
    // costs 20. Past the end of the list the cost is 0, which leaves MaxLevel as the limit in
    // CanUpgrade.
    if (level < 0 || level >= static_cast<std::int32_t>(prices.size())) {
        return 0;
    }
    return prices[static_cast<std::size_t>(level)];
}

bool FrontierPartSkills::EnoughCoinsForUpgrade(std::int32_t index) const {
    return Coin() >= Cost(index);
}

bool FrontierPartSkills::CanUpgrade(std::int32_t index) const {
    const FrontierSkillConfig* skill = At(index);
    return skill && LevelOf(index) < skill->MaxLevel && EnoughCoinsForUpgrade(index);
}

void FrontierPartSkills::Upgrade(std::int32_t index) {
    if (!CanUpgrade(index)) {
        return;
    }
    // The cost must be taken before the level rises, since Cost reads the current level and would
    // then give the next step's price.
    _frontier.State().UpgradeCoin -= Cost(index);
    SetLevel(index, LevelOf(index) + 1);
    OnCoinChanged();
}

void FrontierPartSkills::SetLevel(std::int32_t index, std::int32_t level) {
    std::vector<std::int32_t>& levels = _frontier.State().SkillLevels;
    // Skills skipped by the growth start at level 0. The index must not be negative; Upgrade and
    // Refund have already ruled that out.
    if (static_cast<std::int32_t>(levels.size()) <= index) {
        levels.resize(static_cast<std::size_t>(index) + 1, 0);
    }
    levels[static_cast<std::size_t>(index)] = level;
}

std::int32_t FrontierPartSkills::RefundValue(std::int32_t index) const {
    const std::int32_t level = LevelOf(index);
    const std::vector<std::int32_t>& prices = PricesOf(index);
    if (level < 1 || static_cast<std::int32_t>(prices.size()) < level) {
        return 0;
    }
    // Gives back what the last step cost: with prices 10, 20, 30, a skill at level 2 refunds 20,
    // the amount paid to leave level 1.
    return prices[static_cast<std::size_t>(level - 1)];
}

Ref<ReceivedRewards> FrontierPartSkills::Refund(std::int32_t index) {
    const std::int32_t level = LevelOf(index);
    if (level < 1) {
        return nullptr;
    }
    // Read before the level drops, or the refund would be the price of the step below.
    const std::int32_t value = RefundValue(index);
    SetLevel(index, level - 1);
    const Ref<FrontierUpgradeCoinReward> coins = New<FrontierUpgradeCoinReward>();
    return _frontier.Player().Resources().CollectRewards(coins->WithAmount(value), "FrontierRefund");
}

std::int32_t FrontierPartSkills::CalcSpentCoin() const {
    std::int32_t spent = 0;
    for (std::int32_t index = 0; index < Count(); ++index) {
        const std::vector<std::int32_t>& prices = PricesOf(index);
        // Levels beyond the price list add nothing, which matches their cost of 0. With prices 10,
        // 20, 30, a skill at level 2 adds 30.
        const std::int32_t steps = std::min(LevelOf(index), static_cast<std::int32_t>(prices.size()));
        for (std::int32_t step = 0; step < steps; ++step) {
            spent += prices[static_cast<std::size_t>(step)];
        }
    }
    return spent;
}

float FrontierPartSkills::UltSkillValue(const std::string& skillId) const {
    for (std::int32_t index = 0; index < Count(); ++index) {
        const FrontierSkillConfig* skill = At(index);
        if (skill && skill->SkillId == skillId) {
            // The first skill with this id answers, even at level 0, where the value is whatever
            // its config gives for that level.
            return skill->GetValueForLevel(LevelOf(index));
        }
    }
    return 0.0f;
}

std::int32_t FrontierPartSkills::DrainCompensationGems() {
    const Ref<FrontierConfig>& config = _frontier.Config();
    // Held in 64 bits so that the product below is formed without a 32-bit wrap before it is
    // clamped.
    const std::int64_t perCoin = config ? config->GemsPerUpgradeCoin : 0;
    // A product past the payload's range is paid as the most it can carry rather than lost to a wrap.
    const std::int64_t gems = std::clamp<std::int64_t>(perCoin * _frontier.State().UpgradeCoin, 0, INT32_MAX);
    // Emptied once the gems are worked out, so a second call pays nothing for the same coins: 40
    // coins at 3 gems each give 120, then 0.
    _frontier.State().UpgradeCoin = 0;
    return static_cast<std::int32_t>(gems);
}

void FrontierPartSkills::ApplyToHero(Hero& hero) {
    const Ref<FrontierSeasonConfig> season = _frontier.Season();
    if (!season) {
        return;
    }
    // The hero is set up from a clone, not from the season's own BaseStats object; a season
    // without stats uses a default set.
    const Ref<HeroStatsFromMeta> stats = season->BaseStats ? season->BaseStats->Clone() : New<HeroStatsFromMeta>();
    hero.Init(*stats, nullptr);
    DressHero(hero);
    if (season->Weapon) {
        hero.AddWeapon(*season->Weapon, -1, true);
        hero.AddWeapon(*season->Weapon, -1, true);
    }
    // Skills go on after the stats and the weapon are in place, and the season's setup action
    // follows them, so it acts on a hero that already has its upgrades.
    for (std::int32_t index = 0; index < Count(); ++index) {
        const std::int32_t level = LevelOf(index);
        if (level > 0) {
            At(index)->ApplyToHero(hero, level);
        }
    }
    if (season->SetupAction) {
        season->SetupAction->Apply(hero, UnitActionContext{.Owner = Handle<Unit>(&hero)});
    }
    // The drop belongs to the battle, not the hero, so it is replaced only while a battle is
    // active.
    if (season->GoldDropInstead && Battle::Active) {
        Battle::Active->UltimateDrop = season->GoldDropInstead->Create();
    }
}

void FrontierPartSkills::DressHero(Hero& hero) const {
    const Ref<FrontierSeasonConfig> season = _frontier.Season();
    // A hero without a transform, or whose view is not a HeroView, is left undressed, and
    // ApplyToHero carries on.
    const Handle<HeroView> view = hero.Transform ? Cast<HeroView>(hero.Transform->View.Get()) : nullptr;
    if (!view) {
        return;
    }
    std::vector<Ref<IHeroWearSource>> wears;
    if (season->Hero) {
        wears.insert(wears.end(), season->Hero->Wears.begin(), season->Hero->Wears.end());
    }
    // The skin's pieces come after the hero's own, and both go to the view in one call.
    wears.insert(wears.end(), season->Skin.begin(), season->Skin.end());
    view->Apply(wears);
}

}
