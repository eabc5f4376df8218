#pragma once

#include "battle/runtime/core/Rarity.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

class Image;
class Label;
class Material;
class Sprite;

}

namespace game {

/// Changes the look of its scene object with a rarity. A screen keeps switchers of mixed kinds in one list.
class RaritySwitcher : public Component {
public:
    game::Rarity Rarity = game::Rarity::None;  ///< The one set last.

    virtual void SetTo(game::Rarity rarity) = 0;
};

/// A switcher with one value a rarity; a rarity beyond the list takes the first entry.
template <class T>
class RaritySwitcherByConfig : public RaritySwitcher {
public:
    std::vector<T> RaritySettings;  ///< By rarity value, Common first.

    void SetTo(game::Rarity rarity) override {
        Rarity = rarity;
        if (rarity == game::Rarity::None) {
            return;
        }
        const T* entry = Entry(rarity);
        if (!entry) {
            WithoutEntry();
            return;
        }
        if (IsEmpty(*entry)) {
            return;
        }
        SetVisuals(*entry);
    }

    virtual void SetVisuals(const T& value) = 0;

protected:
    /// A look without any entry: none by default, the view stays as it is.
    virtual void WithoutEntry() {}
    virtual bool IsEmpty(const T&) const { return false; }

private:
    const T* Entry(game::Rarity rarity) const {
        const auto index = static_cast<size_t>(rarity);
        if (index < RaritySettings.size()) {
            return &RaritySettings[index];
        }
        return RaritySettings.empty() ? nullptr : &RaritySettings.front();
    }
};

/// Tints an image; transparent when there are no colours.
class RarityColorSwitcher final : public RaritySwitcherByConfig<Color> {
public:
    Handle<engine::Image> Image;

    void SetVisuals(const Color& value) override;

private:
    void WithoutEntry() override;
};

/// Swaps an image's picture.
class RarityImageSwitcher final : public RaritySwitcherByConfig<Ref<Sprite>> {
public:
    Handle<engine::Image> Image;

    void SetVisuals(const Ref<Sprite>& value) override;

private:
    bool IsEmpty(const Ref<Sprite>& value) const override { return !value; }
};

/// Swaps the material of the image on the same object.
class RarityMaterialSwitcher final : public RaritySwitcherByConfig<Ref<Material>> {
public:
    void SetVisuals(const Ref<Material>& value) override;

private:
    bool IsEmpty(const Ref<Material>& value) const override { return !value; }
};

/// The colours of a rarity badge.
struct RarityLabelConfig {
    Color BorderColor;
    Color BackColor;
    Color AccentColor;
    Color TextColor;
};

/// A badge that names the rarity in its colours.
class RarityLabel final : public RaritySwitcherByConfig<RarityLabelConfig> {
public:
    using Config = RarityLabelConfig;

    Handle<Label> Text;
    Handle<engine::Image> Back;
    Handle<engine::Image> Accent;
    Handle<engine::Image> Border;

    void SetVisuals(const Config& value) override;
};

}
