/*
 * Turns live achievements into parallel lists of ids and numbers and builds them again through the
 * achievement engine, which puts open ones with a type back on the bus. FromValue is not saved;
 * CreateAchievement works it out anew when the required amount is computed. The configuration's id
 * is the key throughout, so changing an id cuts an achievement off from its saved progress.
 */
#include "meta/quests/achievements/AchievementsSerialized.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/achievements/Achievement.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/IAchievementConfig.h"

#include <algorithm>
#include <optional>

namespace game {

DESCRIBE(AchievementsSerialized) {
    FIELD(Active);
    FIELD(Values);
    FIELD(Required);
    FIELD(Collected);
}

namespace {

// The first match wins when an id is stored twice.
std::optional<size_t> IndexOf(const std::vector<int32_t>& ids, int32_t id) {
    const auto found = std::find(ids.begin(), ids.end(), id);
    if (found == ids.end()) {
        return std::nullopt;
    }
    return static_cast<size_t>(found - ids.begin());
}

}

void AchievementsSerialized::Save(const std::vector<Ref<Achievement>>& achievements, bool force) {
    Active.clear();
    Values.clear();
    Required.clear();
    Collected.clear();
    AddToSave(achievements, force);
}

// Keeps what is already stored, so several lists can share one save; an achievement passed twice
// is stored twice.
void AchievementsSerialized::AddToSave(const std::vector<Ref<Achievement>>& achievements, bool force) {
    for (const Ref<Achievement>& achievement : achievements) {
        if (achievement->IsCollected) {
            Collected.push_back(achievement->Config->Id());
        } else if (force || achievement->Value > 0.0f) {
            // The three pushes must stay together, as ValueAt and RequiredAt read by the index in
            // Active.
            Active.push_back(achievement->Config->Id());
            Values.push_back(achievement->Value);
            Required.push_back(achievement->RequiredAmount);
        }
    }
}

// A list shorter than Active reads as 0 instead of out of bounds.
float AchievementsSerialized::ValueAt(size_t index) const {
    return index < Values.size() ? Values[index] : 0.0f;
}

float AchievementsSerialized::RequiredAt(size_t index) const {
    return index < Required.size() ? Required[index] : 0.0f;
}

std::vector<Ref<Achievement>> AchievementsSerialized::LoadAchievements(PlayerProfile& profile,
                                                                       const ConfigLookup& getConfig) const {
    AchievementsComponent& engine = profile.Achievements();
    std::vector<Ref<Achievement>> loaded;
    for (size_t index = 0; index < Active.size(); ++index) {
        if (Ref<IAchievementConfig> config = getConfig(Active[index])) {
            // Activation is off so that the type's initializer does not overwrite the saved value.
            loaded.push_back(engine.CreateAchievement(config, ValueAt(index), RequiredAt(index), false, false));
        }
    }
    for (const int32_t id : Collected) {
        if (Ref<IAchievementConfig> config = getConfig(id)) {
            // Only the id is kept for a collected achievement, so the configuration's fixed amount
            // serves as both value and goal.
            const float amount = config->RequiredAmount();
            loaded.push_back(engine.CreateAchievement(config, amount, amount, true, false));
        }
    }
    return loaded;
}

std::vector<Ref<Achievement>>
AchievementsSerialized::LoadAchievements(PlayerProfile& profile, const std::vector<Ref<IAchievementConfig>>& configs,
                                         bool addIfNotExist) {
    AchievementsComponent& engine = profile.Achievements();
    std::vector<Ref<Achievement>> loaded;
    for (const Ref<IAchievementConfig>& config : configs) {
        const int32_t id = config->Id();
        // Active is searched first, so an id held in both lists loads as open.
        if (const std::optional<size_t> active = IndexOf(Active, id)) {
            loaded.push_back(engine.CreateAchievement(config, ValueAt(*active), RequiredAt(*active), false, false));
        } else if (IndexOf(Collected, id)) {
            const float amount = config->RequiredAmount();
            loaded.push_back(engine.CreateAchievement(config, amount, amount, true, false));
        } else if (addIfNotExist) {
            Active.push_back(id);
            Values.push_back(0.0f);
            // Marks the amount as not stored yet; the next Save that includes the achievement
            // writes the worked-out one, such as 80 in place of -1.
            Required.push_back(AchievementsComponent::ConfiguredAmount);
            loaded.push_back(
                engine.CreateAchievement(config, 0.0f, AchievementsComponent::ConfiguredAmount, false, true));
        }
    }
    return loaded;
}

}
