#pragma once

#include "core/math/MinMax.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class IVirusLabCondition;
class VirusLabQuestValidation;

/// A timed line that a character calls out in its bubble while a condition holds: a line for ShowTime seconds, then a
/// random pause from Delay. Placed under the character.
class VirusLabNpcShout final : public Component {
public:
    std::vector<std::string> Phrases;  ///< Text keys.
    MinMax Delay{2.0f, 3.0f};          ///< Seconds.
    float StartDelay = 0.0f;           ///< Seconds.
    float ShowTime = 2.5f;             ///< Seconds.
    bool OnlyWhenPaused = false;       ///< Speaks only while its character's path walker is paused.
    Ref<IVirusLabCondition> Condition;

    float DelayLeft = 0.0f;
    float ShowTimeLeft = 0.0f;
    std::optional<std::string> Text;  ///< The key now shown.
    bool Active = false;

    VirusLabNpcShout();

    /// At the character's Init.
    void Reset(bool paused);
    /// True when the shown text changed.
    bool Tick(float deltaTime, bool paused);
    bool CheckCondition(bool paused) const;
    void Validate(VirusLabQuestValidation& validation) const;
};

}
