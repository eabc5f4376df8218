#pragma once

#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup;

}

namespace game {

/// Something that has an on look and an off look.
class IToggleSwitch : public virtual Object {
public:
    virtual void SetState(bool state) = 0;
};

/// Shows one group of objects or the other.
class SceneObjectSwitch final : public IToggleSwitch {
public:
    std::vector<Handle<SceneObject>> OnObjects;
    std::vector<Handle<SceneObject>> OffObjects;

    void SetState(bool state) override;
};

/// Fades canvas groups between two opacities.
class CanvasGroupAlphaSwitch final : public IToggleSwitch {
public:
    struct Config {
        Handle<engine::CanvasGroup> CanvasGroup;
        float OnAlpha = 1.0f;
        float OffAlpha = 0.5f;
    };

    std::vector<Config> Switchers;

    void SetState(bool state) override;
};

/// Throws several switches together, and again each time it is enabled.
class GenericSwitcherUI final : public Component {
public:
    bool IsOn = true;
    std::vector<Ref<IToggleSwitch>> Switchers;

    void SetState(bool state);

private:
    void WhenEnabled() override;
};

}
