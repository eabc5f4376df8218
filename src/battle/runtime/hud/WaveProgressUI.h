#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace engine {
class Image;
class Label;
class Slider;
class Sprite;
}

namespace game {

/// A bar at the top of the HUD that shows how far a goal has come. Its handler fills it in.
class WaveProgressUI final : public Component {
public:
    class IHandler : public virtual Object {
    public:
        /// Called every frame.
        virtual void Update(WaveProgressUI& bar) = 0;
    };

    Handle<engine::Slider> Slider;
    Handle<Label> Text;
    Handle<Label> GoalText;
    Handle<Image> Icon;
    Ref<IHandler> Handler;

    /// Puts a new bar first at the top of the HUD. None when the battle's configuration has no template for it.
    static Handle<WaveProgressUI> Create(const Ref<IHandler>& handler);
    /// The same, with an icon and the text of a key in place of the template's. Both may be empty.
    static Handle<WaveProgressUI> Create(const Ref<IHandler>& handler, const Ref<Sprite>& icon,
                                         std::string_view textKey);

    void SetHandler(const Ref<IHandler>& handler);
    /// None hides the icon.
    void SetIcon(const Ref<Sprite>& icon);
    /// Fills the bar and writes "3/10" on it.
    void ShowCount(int count, int target);

private:
    void EachFrame() override;
};

}
