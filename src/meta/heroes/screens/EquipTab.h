#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace engine {
class Animator;
}

namespace game {

class FeatureConfig;
class TabBarUI;

/// The tabs of the equipment screen: equipment, pets and heroes. Opening the screen picks the tab that needs the
/// player, else the one chosen last.
class EquipTab final : public BehaviourWithPlayerProfile {
public:
    Handle<game::TabBarUI> TabBarUI;
    Handle<engine::Animator> Animator;  ///< Optional: reads the integer "Selected".
    Handle<SceneObject> Back;           ///< Optional.

    static constexpr int EquipmentTab = 0;
    static constexpr int PetsTab = 1;
    static constexpr int HeroesTab = 2;

    /// The tab chosen last, for the whole run.
    static inline int Selected = 0;

    static int SelectedIndex() { return Selected; }
    void Select(int index);
    /// Whether the tab may be chosen: a locked pets or heroes tab says when it opens and refuses.
    bool OnSelect(int index);

private:
    bool EquipmentNeedsAttention() const;
    Ref<FeatureConfig> FeatureOf(int index) const;

    void WhenCreated() override;
    void WhenEnabled() override;
};

}
