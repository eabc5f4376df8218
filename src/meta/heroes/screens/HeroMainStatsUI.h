/*
 * Four labels for the main stats, refreshed each time the component is enabled and whenever an
 * owner asks for it.
 */
#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace engine {
class Label;
}

namespace game {

/// The hero's power, attack, health and defence.
class HeroMainStatsUI final : public BehaviourWithPlayerProfile {
public:
    Handle<Label> PowerText;
    Handle<Label> DamageText;
    Handle<Label> HPText;
    Handle<Label> DefenceText;

    void Sync();

private:
    void WhenEnabled() override { Sync(); }
};

}
