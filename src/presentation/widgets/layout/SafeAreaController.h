#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace game {

class SafeArea;

/// Watches the screen and refits every SafeArea when it changes. A turn of the device shows as a change of size.
class SafeAreaController final : public Component {
public:
    /// Made on first use, and kept across scene loads.
    static SafeAreaController& Instance();
    static void Register(Handle<SafeArea> area);
    static void Unregister(Handle<SafeArea> area);

    void RefreshSafeArea();

private:
    void WhenCreated() override;
    void EachFrame() override;

    Vector2 _lastResolution;
    Rect _lastSafeArea;
    std::vector<Handle<SafeArea>> _areas;
};

}
