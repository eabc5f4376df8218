/*
 * Answers hero lookups at once and refreshes them in batches. GetHeroInfo takes the record from
 * CacheHeroInfo or has MakeHero read or invent one, then queues it if its data is old; a delayed
 * routine sends the queue, and OnHeroes writes the reply into the same records the callers hold.
 * InRequest, ForRequest and RequestRoutine track what is waiting and what is under way. Invented
 * heroes are drawn from a generator seeded with a power value.
 */
#include "meta/server_client/services/HeroRequests.h"

#include "core/random/SystemRandom.h"
#include "core/routines/RoutineHelper.h"
#include "engine/object/Log.h"
#include "engine/storage/Preferences.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/pets/PetsComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/pvp/PvpConfig.h"
#include "meta/server_client/PlayerMessages.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/services/BotHeroLooks.h"
#include "meta/server_client/services/BotId.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicHeroInfo.h"
#include "meta/server_client/services/PublicPlayerInfo.h"

#include <cmath>
#include <limits>

namespace game {

TimeComponent& HeroRequests::Time() const {
    return Profile()->Time();
}

std::string HeroRequests::GetKey(std::string_view playfabId) {
    return "Hero:" + std::string(playfabId);
}

Ref<PublicHeroInfo> HeroRequests::GetHeroInfo(std::string_view playfabIdOrNone) {
    // Lookups with an empty id share one record under the text "null", and so one storage key,
    // "Hero:null".
    const std::string playfabId = playfabIdOrNone.empty() ? "null" : std::string(playfabIdOrNone);
    const bool isBot = IsBotId(playfabId);
    Ref<PublicHeroInfo> hero;
    if (const auto cached = CacheHeroInfo.find(playfabId); cached != CacheHeroInfo.end()) {
        hero = cached->second;
    } else if (Profile() && playfabId == Profile()->PlayfabId()) {
        // A fresh record of the player's own hero each time, never cached.
        return Profile()->Heroes().GetPublicHeroInfo();
    } else {
        hero = MakeHero(playfabId);
        CacheHeroInfo.emplace(playfabId, hero);
    }
    // SyncTimestamp is the time up to which the data counts as fresh. A reply at 1000 sets it to
    // 1060, so a lookup at 1060 sends nothing and one at 1061 queues the hero. Bots are left out,
    // as their hero is made from the id.
    if (!isBot && hero->SyncTimestamp < TimeComponent::Timestamp() && !InRequest.contains(playfabId)) {
        Queue(hero);
    }
    return hero;
}

// Tries the stored text first; one that does not parse falls through to a made-up hero. That hero
// is not written to storage, which OnHeroes fills with served text only.
Ref<PublicHeroInfo> HeroRequests::MakeHero(const std::string& playfabId) {
    const std::string stored = Preferences::GetString(GetKey(playfabId));
    if (!stored.empty()) {
        if (Ref<PublicHeroInfo> hero = PublicHeroInfo::Parse(stored)) {
            return hero;
        }
    }
    auto hero = New<PublicHeroInfo>();
    hero->PlayfabId = playfabId;
    if (IsBotId(playfabId)) {
        FillBotHero(*hero);
    } else {
        FillPlaceholderHero(*hero);
    }
    BotHeroLooks::WearAll(*hero);
    return hero;
}

BotHeroLooks HeroRequests::Looks() const {
    BotHeroLooks looks;
    if (Profile()) {
        looks.Heroes = Profile()->Heroes().Config().Get();
        looks.Equipment = Profile()->Equip().Config().Get();
        looks.Pets = Profile()->Pets().Config().Get();
    }
    return looks;
}

void HeroRequests::FillBotHero(PublicHeroInfo& hero) {
    const int power = BotId::Parse(hero.PlayfabId).Power;
    // The power is the seed, so two bots of equal power get the same draws. Each draw moves the
    // generator on, so adding or reordering draws below changes the values of those that follow.
    SystemRandom random(power);
    const Ref<PvpConfig> pvp = PvpConfig::Get();
    const PvpConfig::BotsConfig& bots = pvp->Bots;
    const int index = bots.BracketIndex(power);
    // With no bracket for this power the draws are skipped, and the hero keeps the defaults of a
    // new record for its levels and stats.
    if (index < 0) {
        return;
    }
    const PvpConfig::PowerToStats& stats = bots.Stats[static_cast<size_t>(index)];
    // Levels and stats are interpolated between the bracket below and this one, while the rarities
    // come from this bracket alone.
    const PvpConfig::PowerToStats previous = bots.PreviousBracket(index);
    const BotHeroLooks looks = Looks();
    looks.DrawHero(hero, stats.HeroRarity, random);
    looks.DrawItems(hero, stats.Rarity, random);
    const auto from = static_cast<float>(previous.Power);
    const auto to = static_cast<float>(stats.Power);
    const auto value = static_cast<float>(power);
    for (int slot = 0; slot < looks.LevelCount(); ++slot) {
        hero.Levels.push_back(GetValue(value, from, to, static_cast<float>(previous.Level),
                                       static_cast<float>(stats.Level), stats.LevelRandom, random.NextFloat()));
    }
    hero.Evolve = GetValue(value, from, to, static_cast<float>(previous.Evolve), static_cast<float>(stats.Evolve),
                           stats.EvolveRandom, random.NextFloat());
    hero.Attack = GetValueFloat(value, from, to, previous.Hero.Attack, stats.Hero.Attack, stats.HeroStatsRandom.Attack,
                                random.NextFloat());
    hero.Defence = GetValueFloat(value, from, to, previous.Hero.Defence, stats.Hero.Defence,
                                 stats.HeroStatsRandom.Defence, random.NextFloat());
    hero.Health = GetValueFloat(value, from, to, previous.Hero.Health, stats.Hero.Health, stats.HeroStatsRandom.Health,
                                random.NextFloat());
    looks.DrawPet(hero, stats.PetRarity, random);
}

int HeroRequests::PlaceholderPower(const std::string& playfabId) {
    const Ref<PublicPlayerInfo> card = Server()->Players().GetShortPlayerInfo(playfabId);
    // A power of 0 on the card counts as unknown, the same as having no card.
    if (card && card->Statistics.Power != 0) {
        return card->Statistics.Power;
    }
    if (!Profile() || !Profile()->Equip().Stats()) {
        return 0;
    }
    return Profile()->Equip().Stats()->Power;
}

void HeroRequests::FillPlaceholderHero(PublicHeroInfo& hero) {
    // Only the worn items are made up: the rest stays as in a new record, which no battle hero can be made of.
    const int power = PlaceholderPower(hero.PlayfabId);
    const Ref<PvpConfig> pvp = PvpConfig::Get();
    const int index = pvp->Bots.BracketIndex(power);
    if (index < 0) {
        return;
    }
    // Seeded with the power as for a bot, so the same power and configuration give the same items
    // again.
    SystemRandom random(power);
    Looks().DrawItems(hero, pvp->Bots.Stats[static_cast<size_t>(index)].Rarity, random);
}

void HeroRequests::Queue(const Ref<PublicHeroInfo>& hero) {
    InRequest.insert(hero->PlayfabId);
    Log::Info("[REQUEST] Hero for request " + hero->PlayfabId);
    ForRequest.push_back(hero);
    // While the handle is set, a batch is planned or awaiting its reply, so the hero just joins
    // ForRequest; OnHeroes then sends it with no further delay.
    if (!RequestRoutine) {
        Ref<HeroRequests> self(this);
        RequestRoutine = RoutineHelper::InvokeWithFrameDelay([self] { self->RequestHeroesInfo(); }, BatchFrames);
    }
}

void HeroRequests::RequestHeroesInfo() {
    // The batch is taken out and captured by the callback, so heroes queued while it is under way
    // gather in ForRequest and are not mixed up with it.
    std::vector<Ref<PublicHeroInfo>> batch = std::move(ForRequest);
    ForRequest = {};
    std::vector<std::string> ids;
    for (const Ref<PublicHeroInfo>& hero : batch) {
        ids.push_back(hero->PlayfabId);
    }
    Ref<HeroRequests> self(this);
    Server()->Requests().GetHeroes(
        ids, [self, batch](const HeroesResponse* reply, bool success) { self->OnHeroes(batch, reply, success); });
}

void HeroRequests::OnHeroes(const std::vector<Ref<PublicHeroInfo>>& batch, const HeroesResponse* reply, bool success) {
    if (success && reply) {
        for (const Ref<PublicHeroInfo>& hero : batch) {
            InRequest.erase(hero->PlayfabId);
            const auto entry = std::ranges::find(reply->Heroes, hero->PlayfabId, &KeyValueRequest::Key);
            if (entry != reply->Heroes.end() && !entry->Value.empty()) {
                // The text is read before it is kept, so that a bad one never reaches the device's copy.
                if (Ref<PublicHeroInfo> served = PublicHeroInfo::Parse(entry->Value)) {
                    Preferences::SetString(GetKey(hero->PlayfabId), entry->Value);
                    // Updates the shared record in place, so callers that already hold it see the
                    // served hero. Putting a new record in the cache would leave them with the old
                    // one.
                    hero->Sync(served.Get());
                    hero->OnUpdateCompleted.Raise(hero);
                }
            }
            // Also set for a hero that is missing from the reply or does not parse, so it is asked
            // for again after SyncDataTimeInteval and not on the very next lookup.
            hero->SyncTimestamp = TimeComponent::Timestamp() + SyncDataTimeInteval;
        }
    }
    if (ForRequest.empty()) {
        RequestRoutine = {};
        return;
    }
    RequestHeroesInfo();
}

void HeroRequests::UpdateHeroInfo() {
    Server()->Players().UpdatePlayerInfo(true);
}

namespace {

/// How far value lies from one bracket to the next; brackets of one power count as reached.
float Share(float value, float from, float to) {
    if (to == from) {
        return 1.0f;
    }
    return (value - from) / (to - from);
}

}

// With value 150 between 100 and 200, start 10, end 20, rnd 0.2 and r 0.5, the factor is 1.1, the
// step 11, half of it 5.5, and the result 15.5 becomes 15. The random factor scales the step, so
// the result can pass end: value 200 gives 21.
int HeroRequests::GetValue(float value, float from, float to, float start, float end, float rnd, float r) {
    float result = r * rnd + 1.0f;
    result = result * (end - start);
    // Brackets of equal power would divide by zero; Share returns 1 for them, which applies the
    // whole step.
    if (to == from) {
        result = result * Share(value, from, to);
    } else {
        result = result * (value - from);
        result = result / (to - from);
    }
    result = result + start;
    if (std::isnan(result)) {
        return 0;
    }
    // Casting a float outside the range of int is undefined in C++, so NaN and overflow are caught
    // before the cast. The largest int has no exact float, hence the test against 2147483648 with
    // >=, while -2147483648 itself fits and passes.
    if (result >= 2147483648.0f || result < -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(result);
}

// The same calculation as GetValue with the fraction kept: the numbers of its example give 15.5.
float HeroRequests::GetValueFloat(float value, float from, float to, float start, float end, float rnd, float r) {
    float result = end - start;
    result = result * (r * rnd + 1.0f);
    if (to == from) {
        return result * Share(value, from, to) + start;
    }
    result = result * (value - from);
    result = result / (to - from);
    return result + start;
}

}
