#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "meta/heroes/EvolveBonusConfig.h"

#include <vector>

namespace engine {
class Image;
class Sprite;
}

namespace game {

class Text;

/// Changes the look of its scene object with the rarity of an evolve bonus. A row keeps switchers of mixed kinds in
/// one list.
class EvolveRaritySwitcher : public Component {
public:
    EvolveBonusRarity Rarity = EvolveBonusRarity::Common;  ///< The one set last.

    virtual void SetTo(EvolveBonusRarity rarity) = 0;
};

/// A switcher with one setting a rarity; a rarity beyond the list takes the first setting.
template <class T>
class EvolveRaritySwitcherByConfig : public EvolveRaritySwitcher {
public:
    std::vector<T> RaritySettings;  ///< By rarity value, Common first.

    void SetTo(EvolveBonusRarity rarity) override {
        Rarity = rarity;
        if (RaritySettings.empty()) {
            WithoutSetting();
            return;
        }
        const auto index = static_cast<size_t>(rarity);
        const T& setting = index < RaritySettings.size() ? RaritySettings[index] : RaritySettings.front();
        if (!IsEmpty(setting)) {
            SetVisuals(setting);
        }
    }

    virtual void SetVisuals(const T& value) = 0;

protected:
    /// Without settings nothing changes, unless the kind says otherwise.
    virtual void WithoutSetting() {}
    virtual bool IsEmpty(const T&) const { return false; }
};

/// Puts the rarity's picture into an image.
class EvolveRarityImageSwitcher final : public EvolveRaritySwitcherByConfig<Ref<engine::Sprite>> {
public:
    Handle<engine::Image> Image;  ///< Optional.

    void SetVisuals(const Ref<engine::Sprite>& value) override;

private:
    bool IsEmpty(const Ref<engine::Sprite>& value) const override { return !value; }
};

/// Colours a text by the rarity; transparent without colours.
class EvolveRarityTextColorSwitcher final : public EvolveRaritySwitcherByConfig<Color> {
public:
    Handle<game::Text> Text;  ///< Optional.

    void SetVisuals(const Color& value) override;

private:
    void WithoutSetting() override;
};

}
