#pragma once

#include "core/pools/BehavioursPoolList.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "modes/virus_lab/ui/hud/VirusLabLootIconUI.h"

namespace engine {
class Image;
class Slider;
class Transform;
}

namespace game {

class Text;

/// The bag the hero carries: the cash and quest items in it, and how full it is; the fill blinks red while it is full.
class VirusLabInventoryUI final : public Component {
public:
    Handle<engine::Transform> ItemsRoot;
    Handle<engine::Slider> Slider;
    Handle<engine::Image> SliderFill;
    Handle<Text> ProgressText;
    Color NotFullColor{0.3f, 0.8f, 0.3f, 1.0f};
    Color FullColorMin{0.5f, 0.0f, 0.0f, 1.0f};
    Color FullColorMax{1.0f, 0.3f, 0.3f, 1.0f};
    float BlinkSpeed = 4.0f;

    void Refresh();
    /// The colour of a full bag's fill at that game time.
    static Color BlinkColor(const Color& min, const Color& max, float blinkSpeed, float gameTime);

private:
    void WhenCreated() override;
    void EachFrame() override;
    void WhenDestroyed() override;
    void RefreshItems();

    BehavioursPoolList<VirusLabLootIconUI> Items;
    bool Subscribed = false;
};

}
