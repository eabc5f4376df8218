#pragma once

#include "engine/object/Ref.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace game {

class Achievement;
class IAchievementConfig;
class PlayerProfile;

/// The saved progress of a feature's achievements: those in progress with their values and required amounts, and
/// those collected. The owning feature embeds it in its own model.
struct AchievementsSerialized {
    using ConfigLookup = std::function<Ref<IAchievementConfig>(int32_t)>;

    std::vector<int32_t> Active;  ///< Ids of the stored achievements that are not collected.
    std::vector<float> Values;    ///< Parallel to Active.
    std::vector<float> Required;  ///< Parallel to Active: the amount computed when the achievement was created.
    std::vector<int32_t> Collected;

    /// Clears the lists, then adds the sequence. Force stores open achievements whose value is 0 or less.
    void Save(const std::vector<Ref<Achievement>>& achievements, bool force);
    void AddToSave(const std::vector<Ref<Achievement>>& achievements, bool force);
    /// Rebuilds by stored id: the open achievements first, then the collected ones. Ids without a configuration are
    /// dropped.
    std::vector<Ref<Achievement>> LoadAchievements(PlayerProfile& profile, const ConfigLookup& getConfig) const;
    /// Rebuilds in the order of the configurations. AddIfNotExist creates a fresh achievement for a configuration
    /// that was never stored, and stores it as open.
    std::vector<Ref<Achievement>>
    LoadAchievements(PlayerProfile& profile, const std::vector<Ref<IAchievementConfig>>& configs, bool addIfNotExist);

private:
    float ValueAt(size_t index) const;
    float RequiredAt(size_t index) const;
};

}
