#pragma once

#include "engine/reflect/TypeInfo.h"

#include <string>

namespace game {

class IAchievementConfig;
class PlayerProfile;

/// One live achievement: its definition and how far the player has come. The feature that created it owns it; while
/// it still counts, the achievement bus holds it too.
class Achievement final : public virtual Object {
public:
    float FromValue = 0.0f;  ///< Where progress is measured from.
    float Value = 0.0f;
    float RequiredAmount = 0.0f;
    bool IsCollected = false;  ///< Its reward was taken; set by the owning feature.
    Ref<IAchievementConfig> Config;

    /// Collected, or the value has reached the required amount.
    bool IsCompleted() const;
    /// From FromValue to RequiredAmount, clamped to 0..1; 1 when the two are equal and the value has reached them.
    float ProgressValue() const;
    /// "current/required", in short currency text.
    std::string ProgressText() const;
    std::string Description() const;
    bool IsVisible() const;
    /// Lets the type's initializer, if it has one, set the starting value.
    void Activate(PlayerProfile& profile);
};

}
