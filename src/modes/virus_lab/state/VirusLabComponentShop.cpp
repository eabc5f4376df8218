// The shop progression of the virus lab and the hero level it makes: skill levels capped by the shop's star, stars
// bought with coins once enough levels were bought in their shop.
#include "meta/leagues/LeagueComponent.h"
#include "meta/server_client/LeaderboardMessages.h"
#include "modes/virus_lab/shops/VirusLabSkillConfig.h"
#include "modes/virus_lab/state/VirusLabComponent.h"

#include <algorithm>

namespace game {

// --- Skills ---------------------------------------------------------------------------------------------------------

std::int32_t VirusLabComponent::GetSkillLevel(const VirusLabSkillConfig* skill) const {
    // A null skill is level 0, the same as one never bought. Levels of both shops live in one map
    // keyed by SkillId, so an id used in both would share its level.
    if (!skill) {
        return 0;
    }
    const std::int32_t* level = Data().SkillLevels.Find(skill->SkillId);
    return level ? *level : 0;
}

std::int32_t VirusLabComponent::GetSkillUpgradePrice(const VirusLabSkillConfig* skill) const {
    if (!skill) {
        return 0;
    }
    // The price asked for is that of the level about to be bought: a skill at level 0 is priced
    // for level 1.
    return skill->GetPrice(GetSkillLevel(skill) + 1);
}

// The cap is looked up by star index, clamped to the ends of the list. With caps 0, 5, 10, star 1
// gives 5 and star 3 still gives 10. The clamp matters because a shop's star can outgrow the list.
std::int32_t VirusLabComponent::GetSkillMaxLevel(const VirusLabSkillConfig* skill, std::int32_t star) const {
    if (!skill || skill->MaxLevelByStar.empty()) {
        return 0;
    }
    const std::int32_t last = static_cast<std::int32_t>(skill->MaxLevelByStar.size()) - 1;
    return skill->MaxLevelByStar[static_cast<size_t>(std::clamp(star, 0, last))];
}

// A cap of 0 is how the content locks a skill at a given star.
bool VirusLabComponent::IsSkillUnlocked(const VirusLabSkillConfig* skill, std::int32_t star) const {
    return GetSkillMaxLevel(skill, star) > 0;
}

// Also true for a locked or null skill, since level 0 already reaches a cap of 0. Use
// IsSkillUnlocked to tell locked from finished.
bool VirusLabComponent::IsSkillMax(const VirusLabSkillConfig* skill, std::int32_t star) const {
    return GetSkillLevel(skill) >= GetSkillMaxLevel(skill, star);
}

std::int32_t VirusLabComponent::GetSkillMaxTotalLevel(const VirusLabSkillConfig* skill) const {
    if (!skill || skill->MaxLevelByStar.empty()) {
        return 0;
    }
    // Takes the last entry as the final cap, which holds as long as caps do not fall from one star
    // to the next.
    return skill->MaxLevelByStar.back();
}

// Finds the first star whose cap exceeds the given level. With caps 0, 5, 5, 10, level 5 gives
// star 3, while level 10 gives 4, the list's size, meaning that no star allows more.
std::int32_t VirusLabComponent::GetSkillNextUpgradeAtStar(const VirusLabSkillConfig* skill, std::int32_t level) const {
    if (!skill) {
        return 0;
    }
    const std::vector<std::int32_t>& caps = skill->MaxLevelByStar;
    for (size_t star = 0; star < caps.size(); ++star) {
        if (caps[star] > level) {
            return static_cast<std::int32_t>(star);
        }
    }
    return static_cast<std::int32_t>(caps.size());
}

bool VirusLabComponent::CanUpgradeCashSkill(const VirusLabSkillConfig* skill) const {
    const std::int32_t maxLevel = GetSkillMaxLevel(skill, Data().CashStar);
    // The cap test also keeps out a null skill, whose price of 0 would otherwise look affordable.
    return maxLevel > 0 && GetSkillLevel(skill) < maxLevel && Data().Cash >= GetSkillUpgradePrice(skill);
}

// Mirrors the cash check, but with the coins shop's own star and the coins balance.
bool VirusLabComponent::CanUpgradeCoinsSkill(const VirusLabSkillConfig* skill) const {
    const std::int32_t maxLevel = GetSkillMaxLevel(skill, Data().CoinsStar);
    return maxLevel > 0 && GetSkillLevel(skill) < maxLevel && Data().Coins >= GetSkillUpgradePrice(skill);
}

// Raises the level without checking the cap or taking the price, so callers need
// CanUpgradeCashSkill and the payment around it. CheatMaxShop relies on this to upgrade without
// paying.
void VirusLabComponent::UpgradeCashSkill(const VirusLabSkillConfig* skill) {
    if (!skill) {
        return;
    }
    // Read before the counters change, because HeroLevel is computed from them and the old value
    // could not be had afterwards.
    const std::int32_t previousLevel = HeroLevel();
    Data().SkillLevels[skill->SkillId] = GetSkillLevel(skill) + 1;
    // The per-skill level and the shop-wide total must rise together: the level drives caps and
    // prices, the total drives stars and the hero level.
    Data().CashUpgrades += 1;
    OnShopChanged.Raise();
    NotifyHeroLevelChanged(previousLevel);
}

void VirusLabComponent::UpgradeCoinsSkill(const VirusLabSkillConfig* skill) {
    if (!skill) {
        return;
    }
    const std::int32_t previousLevel = HeroLevel();
    Data().SkillLevels[skill->SkillId] = GetSkillLevel(skill) + 1;
    Data().CoinsUpgrades += 1;
    OnShopChanged.Raise();
    NotifyHeroLevelChanged(previousLevel);
}

// --- Stars ----------------------------------------------------------------------------------------------------------

namespace {

// The upgrade counter runs on across stars, so the requirement of the previous star is taken off
// to get progress within the current one. If the requirements are 10 for star 0 and 25 for star 1,
// then 18 upgrades at star 1 count as 8.
std::int32_t UpgradedCount(const std::vector<VirusLabConfig::StageUpgrade>& stars, std::int32_t star,
                           std::int32_t upgrades) {
    return upgrades - VirusLabConfig::GetRequiredUpgrades(stars, star - 1);
}

// The size of the current star's step. With the same requirements, star 1 needs 25 - 10 = 15
// upgrades, so progress shows as 8 of 15.
std::int32_t MaxCount(const std::vector<VirusLabConfig::StageUpgrade>& stars, std::int32_t star) {
    return VirusLabConfig::GetRequiredUpgrades(stars, star) - VirusLabConfig::GetRequiredUpgrades(stars, star - 1);
}

// The entry at the current star holds the price of leaving it. Once the last star is bought the
// index equals the list's size, and the price is 0.
std::int32_t StarPrice(const std::vector<VirusLabConfig::StageUpgrade>& stars, std::int32_t star) {
    if (star < 0 || star >= static_cast<std::int32_t>(stars.size())) {
        return 0;
    }
    return stars[static_cast<size_t>(star)].Price;
}

const std::vector<VirusLabConfig::StageUpgrade>& NoStars() {
    // Static, so the returned reference stays valid for callers that bind it when there is no
    // config.
    static const std::vector<VirusLabConfig::StageUpgrade> none;
    return none;
}

}

std::int32_t VirusLabComponent::GetCashUpgradedCount() const {
    const auto& stars = Config() ? Config()->CashStars : NoStars();
    return UpgradedCount(stars, Data().CashStar, Data().CashUpgrades);
}

std::int32_t VirusLabComponent::GetCashMaxCount() const {
    const auto& stars = Config() ? Config()->CashStars : NoStars();
    return MaxCount(stars, Data().CashStar);
}

std::int32_t VirusLabComponent::CashStarUpgradePrice() const {
    const auto& stars = Config() ? Config()->CashStars : NoStars();
    return StarPrice(stars, Data().CashStar);
}

bool VirusLabComponent::CanUpgradeCashStar() const {
    const auto& stars = Config() ? Config()->CashStars : NoStars();
    // The size test comes first: past the last star the price is 0 and must not make another star
    // look available. The cash shop's star is paid in coins too, not in cash.
    return Data().CashStar < static_cast<std::int32_t>(stars.size()) && GetCashUpgradedCount() >= GetCashMaxCount() &&
           Data().Coins >= CashStarUpgradePrice();
}

// Only moves the star and tells listeners. The upgrade total is not reset, because UpgradedCount
// subtracts the earlier requirement itself. The hero level does not depend on stars, so it needs
// no notice.
void VirusLabComponent::UpgradeCashStar() {
    Data().CashStar += 1;
    OnShopChanged.Raise();
}

std::int32_t VirusLabComponent::GetCoinsUpgradedCount() const {
    const auto& stars = Config() ? Config()->CoinsStars : NoStars();
    return UpgradedCount(stars, Data().CoinsStar, Data().CoinsUpgrades);
}

std::int32_t VirusLabComponent::GetCoinsMaxCount() const {
    const auto& stars = Config() ? Config()->CoinsStars : NoStars();
    return MaxCount(stars, Data().CoinsStar);
}

std::int32_t VirusLabComponent::CoinsStarUpgradePrice() const {
    const auto& stars = Config() ? Config()->CoinsStars : NoStars();
    return StarPrice(stars, Data().CoinsStar);
}

bool VirusLabComponent::CanUpgradeCoinsStar() const {
    const auto& stars = Config() ? Config()->CoinsStars : NoStars();
    return Data().CoinsStar < static_cast<std::int32_t>(stars.size()) &&
           GetCoinsUpgradedCount() >= GetCoinsMaxCount() && Data().Coins >= CoinsStarUpgradePrice();
}

void VirusLabComponent::UpgradeCoinsStar() {
    Data().CoinsStar += 1;
    OnShopChanged.Raise();
}

// --- Summaries ------------------------------------------------------------------------------------------------------

bool VirusLabComponent::CanUpgradeAnySkill(const std::vector<Ref<VirusLabSkillConfig>>& skills,
                                           const std::function<bool(const VirusLabSkillConfig*)>& predicate) {
    // Stops at the first skill that passes, and an empty list gives false. Null entries reach the
    // predicate as nullptr, which both shop checks answer with false.
    return std::any_of(skills.begin(), skills.end(),
                       [&](const Ref<VirusLabSkillConfig>& skill) { return predicate(skill.Get()); });
}

bool VirusLabComponent::CanUpgradeAnyCashSkill() const {
    if (!Config()) {
        return false;
    }
    return CanUpgradeAnySkill(Config()->CashSkills,
                              [this](const VirusLabSkillConfig* skill) { return CanUpgradeCashSkill(skill); });
}

bool VirusLabComponent::CanUpgradeAnyCoinsSkill() const {
    if (!Config()) {
        return false;
    }
    return CanUpgradeAnySkill(Config()->CoinsSkills,
                              [this](const VirusLabSkillConfig* skill) { return CanUpgradeCoinsSkill(skill); });
}

bool VirusLabComponent::CanUpgradeAnything() const {
    return CanUpgradeAnyCashSkill() || CanUpgradeAnyCoinsSkill() || CanUpgradeCashStar() || CanUpgradeCoinsStar();
}

// --- Hero level -----------------------------------------------------------------------------------------------------

std::int32_t VirusLabComponent::HeroLevel() const {
    const std::int32_t cashLevels = Config() ? Config()->CashLevelsPerUpgrade : 1;
    const std::int32_t coinsLevels = Config() ? Config()->CoinsLevelsPerUpgrade : 3;
    // Without a config, 4 cash and 2 coins upgrades give 1 + 4 * 1 + 2 * 3 = 11.
    return 1 + Data().CashUpgrades * cashLevels + Data().CoinsUpgrades * coinsLevels;
}

void VirusLabComponent::NotifyHeroLevelChanged(std::int32_t previousLevel) {
    const std::int32_t level = HeroLevel();
    // An upgrade worth 0 levels in the config leaves the hero level as it was, and then neither
    // the league nor listeners are told.
    if (level == previousLevel) {
        return;
    }
    // The league value is set before the event, so a handler that looks at the league finds the
    // new level there.
    Owner().League().SetValue(LeaderboardType::VirusLab, level);
    OnHeroLevelChanged.Raise();
}

// --- Developer operation --------------------------------------------------------------------------------------------

void VirusLabComponent::CheatMaxShops() {
    if (!Config()) {
        return;
    }
    // Held in a local because the skill and star lists are passed on by reference and have to stay
    // in place through all the upgrades.
    const Ref<VirusLabConfig> config = Config();
    // The ordinary upgrade methods are passed in, so totals, events and the hero level follow as
    // with real purchases, only without payment.
    CheatMaxShop(
        config->CashSkills, config->CashStars, [this] { return Data().CashStar; },
        [this](const VirusLabSkillConfig* skill) { UpgradeCashSkill(skill); }, [this] { UpgradeCashStar(); });
    CheatMaxShop(
        config->CoinsSkills, config->CoinsStars, [this] { return Data().CoinsStar; },
        [this](const VirusLabSkillConfig* skill) { UpgradeCoinsSkill(skill); }, [this] { UpgradeCoinsStar(); });
}

// Alternates between filling each skill to the cap of the current star and buying the next star.
// With two stars, starting from 0, the skills are filled at stars 0, 1 and 2. It ends only if
// upgradeSkill raises the skill's level and upgradeStar moves what currentStar returns.
void VirusLabComponent::CheatMaxShop(const std::vector<Ref<VirusLabSkillConfig>>& skills,
                                     const std::vector<VirusLabConfig::StageUpgrade>& stars,
                                     const std::function<std::int32_t()>& currentStar,
                                     const std::function<void(const VirusLabSkillConfig*)>& upgradeSkill,
                                     const std::function<void()>& upgradeStar) {
    while (true) {
        const std::int32_t star = currentStar();
        for (const Ref<VirusLabSkillConfig>& skill : skills) {
            while (GetSkillMaxLevel(skill.Get(), star) > 0 &&
                   GetSkillLevel(skill.Get()) < GetSkillMaxLevel(skill.Get(), star)) {
                upgradeSkill(skill.Get());
            }
        }
        // Tested after the skills, so the caps opened by the last star are filled too before
        // leaving.
        if (star >= static_cast<std::int32_t>(stars.size())) {
            return;
        }
        upgradeStar();
    }
}

}
