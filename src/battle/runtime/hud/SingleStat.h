#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace engine {
class Image;
class Label;
class Slider;
class Sprite;
}

namespace game {

/// A line of the statistics panel. Icons may be none.
class SingleStat : public Component {
public:
    Handle<Label> Name;
    Handle<Label> Value;
    Handle<Image> Icon;

    void SetTo(const std::string& name, float value, const Ref<Sprite>& icon);
    void SetTo(const std::string& name, int value, const Ref<Sprite>& icon);
    /// Shows that field of the statistics of the battle's hero.
    void SetToStatProperty(std::string_view field, const Ref<Sprite>& icon);
    void SetIcon(const Ref<Sprite>& icon);

private:
    void WhenCreated() override;
};

/// A line with a bar and a share. Fills and percents run from 0 to 1.
class SingleStatWithProgress final : public SingleStat {
public:
    Handle<Label> PercentValue;
    Handle<Slider> Progress;

    void SetTo(const std::string& name, float value, float fill, float percent, const Ref<Sprite>& icon);
    void SetToStatProperty(std::string_view field, float fill, float percent, const Ref<Sprite>& icon);

private:
    void SetProgress(float fill, float percent);
};

}
