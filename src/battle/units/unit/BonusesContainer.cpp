/*
 * Keeps three separate lists of bonus rules and adds up what the damage and defence rules grant
 * for a hit. Crit chance rules are stored and removed here but not summed; callers read them
 * through the list getter.
 */
#include "battle/units/unit/BonusesContainer.h"

#include "battle/behaviours/vocabulary/ICritChanceBonus.h"
#include "battle/behaviours/vocabulary/IDamageBonus.h"
#include "battle/behaviours/vocabulary/IDefenceBonus.h"

namespace game {

namespace {

// Shared by the three removers. A rule whose own id is empty can't be removed this way and stays
// until ReturnToPool. The remaining rules keep their order.
template <class Rule>
void RemoveById(std::vector<Ref<Rule>>& rules, std::string_view id) {
    if (!id.empty()) {
        std::erase_if(rules, [id](const Ref<Rule>& rule) { return rule->GetId() == id; });
    }
}

}

void BonusesContainer::AddDamageBonus(const Ref<IDamageBonus>& bonus) {
    DamageBonuses.push_back(bonus);
}

void BonusesContainer::AddDefenceBonus(const Ref<IDefenceBonus>& bonus) {
    DefenceBonuses.push_back(bonus);
}

void BonusesContainer::AddCritChanceBonus(const Ref<ICritChanceBonus>& bonus) {
    CritChanceBonuses.push_back(bonus);
}

void BonusesContainer::RemoveDamageBonus(std::string_view id) {
    RemoveById(DamageBonuses, id);
}

void BonusesContainer::RemoveDefenceBonus(std::string_view id) {
    RemoveById(DefenceBonuses, id);
}

void BonusesContainer::RemoveCritChanceBonus(std::string_view id) {
    RemoveById(CritChanceBonuses, id);
}

// Each rule judges the hit for itself and the results are added, not multiplied: 0.1 and 0.2 give
// 0.3. An empty list gives 0.
float BonusesContainer::GetDamageBonuses(DamageType damageType, Unit* receiver, Unit* dealer,
                                         Vector2 attackPoint) const {
    float sum = 0.0f;
    for (const Ref<IDamageBonus>& bonus : DamageBonuses) {
        sum += bonus->GetBonus(damageType, receiver, dealer, attackPoint);
    }
    return sum;
}

float BonusesContainer::GetDefenceBonuses(const Damage& damage, Unit& receiver) const {
    float sum = 0.0f;
    for (const Ref<IDefenceBonus>& bonus : DefenceBonuses) {
        sum += bonus->GetBonus(damage, receiver);
    }
    return sum;
}

// Drops the references to the rules, so that the next user of the container does not inherit them.
void BonusesContainer::ReturnToPool() {
    DamageBonuses.clear();
    DefenceBonuses.clear();
    CritChanceBonuses.clear();
}

}
