// The archer event's trader: its slots, its offer of meta skills and the rolls of that offer, and the mail that ends
// a launch. The rest of the component is in ArcherComponent.cpp.
#include "core/random/ProbabilityByRange.h"
#include "meta/analytics/Analytics.h"
#include "meta/events/TraderCoins.h"
#include "meta/events/archer/ArcherCompensationProvider.h"
#include "meta/events/archer/ArcherComponent.h"
#include "meta/events/archer/ArcherMetaSkillConfig.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/EventCoinsRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"

#include <algorithm>

namespace game {

// Turns archer coins into open slots and meta skills, rolls the skills on offer, and pays out what
// is left in a mail. Slots and offer are kept in the model as skill ids, which this lookup
// resolves through AllMetaSkillsById; an id absent from that map gives null and is treated as an
// empty place, so the map must be filled first. Offer lookups go through GetRolledSkill, which
// runs a due timed reroll, so even an affordability check can change the offer. Paid and timed
// rerolls meet in RerollMetaSkills, which chooses between a preset and a weighted draw.
Ref<ArcherMetaSkillConfig> ArcherComponent::SkillById(std::int32_t id) const {
    const auto found = AllMetaSkillsById.find(id);
    return found == AllMetaSkillsById.end() ? nullptr : found->second;
}

// The count of open slots is also the index of the next one to open. With prices 10, 20, 30 and
// one slot open the price is 20; past the end of the list the last price, 30, keeps applying.
std::int32_t ArcherComponent::GetSlotUnlockPrice() const {
    if (!Config() || Config()->SlotPrices.empty()) {
        return 0;
    }
    const std::vector<std::int32_t>& prices = Config()->SlotPrices;
    return prices[std::clamp<std::int32_t>(Data().UnlockedSlots, 0, static_cast<std::int32_t>(prices.size()) - 1)];
}

// An index out of range is clamped, so it yields the skill of the first or last slot, not null.
Ref<ArcherMetaSkillConfig> ArcherComponent::GetSlotSkill(std::int32_t slot) const {
    const std::vector<std::int32_t>& slots = Data().Slots;
    if (slots.empty()) {
        return nullptr;
    }
    return SkillById(slots[std::clamp<std::int32_t>(slot, 0, static_cast<std::int32_t>(slots.size()) - 1)]);
}

Ref<ArcherMetaSkillConfig> ArcherComponent::GetRolledSkill(std::int32_t index) {
    // Must run before the offer is read, or the caller would get a skill that is about to be
    // replaced.
    RerollMetaSkillsByTimeIfNeeded();
    const std::vector<std::int32_t>& rolled = Data().Rolled;
    if (index < 0 || index >= static_cast<std::int32_t>(rolled.size())) {
        return nullptr;
    }
    return SkillById(rolled[index]);
}

bool ArcherComponent::EnoughCoinsToBuyMetaSkill(std::int32_t index) {
    const Ref<ArcherMetaSkillConfig> skill = GetRolledSkill(index);
    return skill && Coins() >= skill->Price;
}

bool ArcherComponent::EnoughCoinsToBuyAnyRolledMetaSkill() {
    for (std::int32_t index = 0; index < RollCount(); ++index) {
        if (EnoughCoinsToBuyMetaSkill(index)) {
            return true;
        }
    }
    return false;
}

std::int32_t ArcherComponent::GetEmptySlotForMetaSkill() const {
    // The saved count may exceed the saved vector, so the smaller of the two bounds the loop. With
    // slots 5, -1, -1, two of them open and 5 a known skill, the result is 1.
    const std::int32_t open =
        std::min<std::int32_t>(Data().UnlockedSlots, static_cast<std::int32_t>(Data().Slots.size()));
    for (std::int32_t slot = 0; slot < open; ++slot) {
        if (!SkillById(Data().Slots[slot])) {
            return slot;
        }
    }
    return -1;
}

ArcherSkillRarity ArcherComponent::LowestOwnedRarity() const {
    // Stays the result when no open slot holds a known skill.
    ArcherSkillRarity lowest = ArcherSkillRarity::Supreme;
    const std::int32_t open =
        std::min<std::int32_t>(Data().UnlockedSlots, static_cast<std::int32_t>(Data().Slots.size()));
    for (std::int32_t slot = 0; slot < open; ++slot) {
        if (const Ref<ArcherMetaSkillConfig> skill = SkillById(Data().Slots[slot])) {
            lowest = std::min(lowest, skill->Rarity);
        }
    }
    return lowest;
}

bool ArcherComponent::CanBuyAnyRolledMetaSkillBetterThanExisted() {
    // Taken once, since a timed reroll inside the loop replaces the offer but leaves the slots
    // alone. A skill of equal rarity does not count as better.
    const ArcherSkillRarity bar = LowestOwnedRarity();
    for (std::int32_t index = 0; index < RollCount(); ++index) {
        const Ref<ArcherMetaSkillConfig> skill = GetRolledSkill(index);
        if (skill && Coins() >= skill->Price && skill->Rarity > bar) {
            return true;
        }
    }
    return false;
}

bool ArcherComponent::EnoughCoinsToRerollMetaSkills() const {
    return Config() && Coins() >= Config()->RerollPrice;
}

std::int32_t ArcherComponent::GetRerollRemainTime() const {
    return std::max(0, Data().RollTime - Timestamp());
}

void ArcherComponent::UnlockSlotByPrice() {
    if (!EnoughCoinsToUnlockSlot()) {
        return;
    }
    // Read before UnlockedSlots grows, because the price depends on that count and would otherwise
    // be that of the following slot.
    const std::int32_t price = GetSlotUnlockPrice();
    Data().Coins -= price;
    Data().ConsumedCoins += price;
    Data().UnlockedSlots += 1;
    Analytics::SendEvent("ArcherTraderBuySlot",
                         Json::MakeObject({{"Stage", Data().Stage}, {"WaterBought", Data().InAppCoins}}));
}

void ArcherComponent::BuyMetaSkill(std::int32_t index) {
    // Looked up first, as this may reroll the offer; the checks and the payment then concern the
    // skill now on offer. A non-null skill also proves that index is within Rolled.
    const Ref<ArcherMetaSkillConfig> skill = GetRolledSkill(index);
    const std::int32_t slot = GetEmptySlotForMetaSkill();
    if (!skill || Coins() < skill->Price || slot < 0) {
        return;
    }
    Data().Coins -= skill->Price;
    Data().ConsumedCoins += skill->Price;
    Data().Slots[slot] = skill->Id;
    // The place is blanked, not erased, so the other places keep their indices.
    Data().Rolled[index] = -1;
}

Ref<ReceivedRewards> ArcherComponent::SellSlotSkill(std::int32_t slot) {
    if (slot < 0 || slot >= static_cast<std::int32_t>(Data().Slots.size())) {
        return nullptr;
    }
    const Ref<ArcherMetaSkillConfig> skill = SkillById(Data().Slots[slot]);
    if (!skill) {
        return nullptr;
    }
    // The slot is emptied before the refund is granted, so the same skill cannot be sold twice.
    Data().Slots[slot] = -1;
    Data().ConsumedCoins -= skill->Price;
    const Ref<IReward> refund = ArcherCoinsReward().WithAmount(skill->Price);
    return Owner().Resources().CollectRewards(refund, "ArcherSellSkill");
}

void ArcherComponent::RerollMetaSkillsByCoins() {
    if (!EnoughCoinsToRerollMetaSkills()) {
        return;
    }
    // Paid only after the affordability check, which also guarantees that Config() is not null
    // here.
    TraderCoins::PayReroll(Data(), Config()->RerollPrice);
    RerollMetaSkills();
}

void ArcherComponent::RerollMetaSkillsByTimeIfNeeded() {
    if (GetRerollRemainTime() < 1) {
        RerollMetaSkillsByTime();
    }
}

void ArcherComponent::RerollMetaSkillsByTime() {
    ActualizeRollTime();
    RerollMetaSkills();
}

std::int32_t ArcherComponent::RerollPeriod() const {
    // A period below a second would never move the clock on; it is taken as one second.
    return Config() ? std::max(Config()->RerollTime, 1) : 1;
}

void ArcherComponent::ActualizeRollTime() {
    const std::int32_t now = Timestamp();
    const std::int32_t period = RerollPeriod();
    // A clock that is not yet due stays put, though RerollMetaSkillsByTime still rerolls when
    // called directly.
    if (now < Data().RollTime) {
        return;
    }
    // Jumps over all missed periods at once, so a long absence costs one reroll, not one per
    // period. With RollTime 1000, period 3600 and now 8300, 7300 / 3600 + 1 is 3 and the next time
    // is 11800. The + 1 puts it strictly after now, even when now equals RollTime.
    const std::int64_t periods = (static_cast<std::int64_t>(now) - Data().RollTime) / period + 1;
    Data().RollTime = static_cast<std::int32_t>(Data().RollTime + periods * period);
}

void ArcherComponent::RerollMetaSkills() {
    const std::int32_t presets = Config() ? static_cast<std::int32_t>(Config()->PresetRolls.size()) : 0;
    // RollNum counts paid and timed rolls alike, so both use up the presets. With two presets,
    // rolls 0 and 1 take them and roll 2 onwards is random.
    if (Data().RollNum < presets) {
        RerollMetaSkillsFromPreset(Data().RollNum);
    } else {
        RerollMetaSkillsRandomly();
    }
    Data().RollNum += 1;
}

void ArcherComponent::RerollMetaSkillsFromPreset(std::int32_t presetIndex) {
    const std::vector<ArcherConfig::PresetSkills>& presets = Config()->PresetRolls;
    const ArcherConfig::PresetSkills& preset =
        presets[std::clamp<std::int32_t>(presetIndex, 0, static_cast<std::int32_t>(presets.size()) - 1)];
    Data().Rolled.clear();
    for (std::int32_t place = 0; place < RollCount(); ++place) {
        // A preset shorter than the offer, or with a null entry, leaves -1 there: two skills for
        // three places give a, b, -1.
        const bool has = place < static_cast<std::int32_t>(preset.Skills.size()) && preset.Skills[place];
        Data().Rolled.push_back(has ? preset.Skills[place]->Id : -1);
    }
}

float ArcherComponent::SkillWeight(const ArcherMetaSkillConfig& skill) const {
    // Weight 10 with 2 per stage gives 16 on stage 3, stages counting from 0.
    return skill.Weight + skill.WeightPerStage * static_cast<float>(Data().Stage);
}

/// Fresh skills first, those of the last offer only to fill up; owned skills never.
void ArcherComponent::RerollMetaSkillsRandomly() {
    if (!Config()) {
        return;
    }
    std::vector<std::int32_t> owned;
    const std::int32_t open =
        std::min<std::int32_t>(Data().UnlockedSlots, static_cast<std::int32_t>(Data().Slots.size()));
    for (std::int32_t slot = 0; slot < open; ++slot) {
        if (SkillById(Data().Slots[slot])) {
            owned.push_back(Data().Slots[slot]);
        }
    }
    // Copied before Rolled is cleared below; afterwards nothing would tell repeated skills from
    // fresh ones.
    std::vector<std::int32_t> previous;
    for (const std::int32_t id : Data().Rolled) {
        if (SkillById(id)) {
            previous.push_back(id);
        }
    }
    const auto contains = [](const std::vector<std::int32_t>& ids, std::int32_t id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    std::vector<std::int32_t> fresh;
    std::vector<std::int32_t> repeated;
    for (const Ref<ArcherMetaSkillConfig>& skill : Config()->AllMetaSkills) {
        // Requiring a known id here is what lets DrawSkills dereference the lookup without a
        // check.
        if (!skill || !SkillById(skill->Id) || contains(owned, skill->Id)) {
            continue;
        }
        (contains(previous, skill->Id) ? repeated : fresh).push_back(skill->Id);
    }
    Data().Rolled.clear();
    // The order gives fresh skills priority. With three places, two fresh and two repeated
    // candidates, both fresh ones enter and one repeated fills the last place.
    DrawSkills(fresh);
    DrawSkills(repeated);
}

/// Appends weighted draws without replacement until the offer is full or the candidates are gone.
void ArcherComponent::DrawSkills(const std::vector<std::int32_t>& ids) {
    ProbabilityByRange<std::int32_t> table;
    for (const std::int32_t id : ids) {
        table.Add(id, SkillWeight(*SkillById(id)));
    }
    // Rolled may end up shorter than RollCount() when candidates run out; GetRolledSkill answers
    // null for the missing places.
    while (table.Count() > 0 && static_cast<std::int32_t>(Data().Rolled.size()) < RollCount()) {
        Data().Rolled.push_back(table.GetAndRemove());
    }
}

// --- The end of a launch --------------------------------------------------------------------------------------------

void ArcherComponent::SendCompensation() {
    Model& model = Data();
    // Without a configuration coins convert to nothing, but uncollected rewards are still mailed.
    const std::int32_t perCoin = Config() ? Config()->GemsPerCoinCompensation : 0;
    std::int32_t gems = 0;
    if (perCoin >= 1 && model.Coins >= 1) {
        // A product past the payload's range is paid as the most it can carry rather than lost to a wrap.
        const std::int64_t product = static_cast<std::int64_t>(model.Coins) * perCoin;
        // 1,500,000,000 coins at 2 gems each make 3,000,000,000, which is cut to 2,147,483,647.
        gems = static_cast<std::int32_t>(std::min<std::int64_t>(product, INT32_MAX));
    }
    // No mail when there are neither gems to pay nor earned rewards left to collect; the model is
    // then left as it is.
    if (gems < 1 && model.CollectedCount >= model.CompletedCount) {
        return;
    }
    MailboxComponent& mailbox = Owner().Mailbox();
    Ref<MailboxComponent::Mail> mail = New<MailboxComponent::Mail>();
    mail->Id = mailbox.GetNextId();
    mail->Date = TimeComponent::Timestamp();
    mail->Sender = "mail_ui.team";
    mail->Header = "archer.mail.header";
    mail->Text = "archer.mail.text";
    mail->Reciever = "archer.mail.receiver";
    // Built before the fields are reset below, since it carries the stage and both counts as they
    // stand now.
    const std::string payload =
        ArcherCompensationProvider::Data::ToJsonFrom(gems, model.Stage, model.CompletedCount, model.CollectedCount);
    mail->Rewards.push_back({.Id = ArcherCompensationProvider::Id, .Payload = payload});
    mailbox.AddMail(mail);
    // Clearing these makes a second call stop at the check above, so the same coins and rewards
    // are not mailed twice.
    model.Coins = 0;
    model.CompletedCount = 0;
    model.CollectedCount = 0;
}

}
