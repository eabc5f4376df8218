/*
 * Decides a quest condition by a repeatable draw. A seed getter turns some state, such as the
 * player, level, day or hour, into an integer, which starts a generator whose first number is
 * scaled and compared with Value. The answer therefore stays the same until the seed changes, and
 * Sum mixes several seeds into one.
 */
#include "meta/quests/tutorials/Probability.h"

#include "core/random/SubtractiveRandom.h"
#include "engine/format/DateTime.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/shop/OfferConfig.h"
#include "meta/shop/OffersComponent.h"

#include <chrono>
#include <cstdlib>
#include <limits>
#include <random>

namespace game {

DESCRIBE(QuestConditions::Probability, IQuestCondition) {
    FIELD(Value);
    FIELD(Seed).Optional();
}
DESCRIBE(QuestConditions::Probability::PlayerId, ISeedGetter) {}
DESCRIBE(QuestConditions::Probability::Constant, ISeedGetter) {
    FIELD(_seed);
}
DESCRIBE(QuestConditions::Probability::Level, ISeedGetter) {}
DESCRIBE(QuestConditions::Probability::Day, ISeedGetter) {}
DESCRIBE(QuestConditions::Probability::HourInDay, ISeedGetter) {}
DESCRIBE(QuestConditions::Probability::Sum, ISeedGetter) {
    FIELD(Seeds);
}
DESCRIBE(QuestConditions::Probability::OfferEndTime, ISeedGetter) {
    FIELD(Offer);
}

namespace {

/// 32-bit FNV-1a of the text: the same on every device and run.
int32_t TextHash(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (const char c : text) {
        // The cast matters because char may be signed: a byte above 127 would otherwise be
        // sign-extended and change the hash between platforms.
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

}

namespace QuestConditions {

int Probability::PlayerId::Seed() {
    return TextHash(IGetCurrentPlayer::PlayfabId());
}

int Probability::OfferEndTime::Seed() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return 0;
    }
    for (const Ref<OffersComponent::Offer>& offer : profile->Offers().GetActiveOffers()) {
        if (Offer && offer->Config() == Offer) {
            return offer->EndTimestamp;
        }
    }
    // A missing offer is logged and the player's own seed is used instead. A missing profile
    // returned 0 earlier, without a log entry.
    Log::Error("OfferEndTime offer not found " + (Offer ? std::string(Offer->AssetName()) : std::string()));
    return PlayerId().Seed();
}

Probability::Constant::Constant() {
    std::mt19937 clockSeeded(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // The mask clears the top bit, so the generated seed is never negative.
    _seed = static_cast<int32_t>(clockSeeded() & 0x7fffffffu);
}

int Probability::Level::Seed() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile ? profile->MainChain().Level() : 0;
}

int Probability::Day::Seed() {
    return TimeComponent::DayOfYear();
}

int Probability::HourInDay::Seed() {
    return TimeComponent::Now().Hour();
}

int Probability::Sum::Seed() {
    uint32_t sum = 0;
    for (const Ref<ISeedGetter>& seed : Seeds) {
        // Unsigned addition wraps on overflow, where signed overflow would be undefined. A null
        // entry adds 0, and order does not matter: 5 and 7 give 12 either way.
        sum += static_cast<uint32_t>(seed ? seed->Seed() : 0);
    }
    return static_cast<int32_t>(sum);
}

bool Probability::IsMet() const {
    if (!Seed) {
        return false;
    }
    // A new generator on every call makes repeated checks with one seed agree.
    SubtractiveRandom random(Seed->Seed());
    // The draw divided by the modulus, as a double, then narrowed: a seed decides the same way on every device.
    const double draw = static_cast<double>(random.Next()) / static_cast<double>(std::numeric_limits<int32_t>::max());
    const float sample = static_cast<float>(draw);
    // The comparison is strict: a sample of 0.25 is met at Value 0.5 but not at 0.25.
    return sample < Value;
}

}

}
