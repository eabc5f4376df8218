#pragma once

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
class Transform;
}

namespace game {

class IVirusLabCondition;
class Text;

/// An arrow to the base while the bag is full and the base is far.
class VirusLabBasePointerUI final : public Component {
public:
    Ref<IVirusLabCondition> Condition;
    Handle<engine::SceneObject> Holder;
    Handle<engine::Transform> Arrow;  ///< May be none.
    Handle<Text> DistanceText;        ///< May be none.
    float HideDistance = 5.0f;        ///< From the edge of the base zone.
    float AngleOffset = 90.0f;        ///< Degrees.

    VirusLabBasePointerUI();

private:
    void EachFrame() override;
    void SetVisible(bool visible);

    bool _visible = false;
    bool _initialized = false;
};

}
