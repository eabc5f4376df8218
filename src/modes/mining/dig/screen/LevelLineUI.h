#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>

namespace engine {
class RectTransform;
}

namespace game {

class MiningConfig;
class MiningDependenciesUI;
class ScreenRectsUI;
class Text;

/// The line across the field at the current depth, with the depth as text; it reads the next depth as soon as the
/// field starts to scroll toward it.
class LevelLineUI final : public BehaviourWithPlayerProfile {
public:
    Handle<MiningDependenciesUI> Dependencies;
    /// Anchored at the middle of its parent.
    Handle<engine::RectTransform> LineContainer;
    Handle<Text> LevelText;

    static const MiningConfig& Config();
    game::ScreenRectsUI& ScreenRectsUI() const;
    std::int32_t LevelMetersProgress() const { return _levelMetersProgress; }

    const Handle<engine::Transform>& LineContainerParent() const { return _lineContainerParent; }

    void RefreshLevelText();
    void RefreshLinePosition();

private:
    Handle<engine::Transform> _lineContainerParent;
    std::int32_t _levelMetersProgress = -1;

    void WhenCreated() override;
    void WhenStarted() override;
};

}
