#pragma once

#include "engine/scene/Component.h"
#include "meta/events/archer/ArcherMetaSkillConfig.h"

#include <vector>

namespace engine {
class Image;
class Sprite;
}

namespace game {

/// Shows a meta skill's rarity; what it changes is its subclass's business.
class ArcherSkillRaritySwitcher : public Component {
public:
    ArcherSkillRarity Rarity = ArcherSkillRarity::Common;

    virtual void SetTo(ArcherSkillRarity rarity) { Rarity = rarity; }
};

/// A rarity switcher with one setting a rarity, by the rarity's value; a rarity past the list takes the first.
template <class T>
class ArcherSkillRaritySwitcherByConfig : public ArcherSkillRaritySwitcher {
public:
    std::vector<T> RaritySettings;

    void SetTo(ArcherSkillRarity rarity) override {
        Rarity = rarity;
        if (RaritySettings.empty()) {
            return;
        }
        const std::size_t index = static_cast<std::size_t>(rarity);
        const T& setting = index < RaritySettings.size() ? RaritySettings[index] : RaritySettings.front();
        if (!setting) {
            return;
        }
        SetVisuals(setting);
    }

    virtual void SetVisuals(const T& setting) = 0;
};

/// Puts the rarity's back picture on an image.
class ArcherSkillRarityImageSwitcher final : public ArcherSkillRaritySwitcherByConfig<Ref<engine::Sprite>> {
public:
    Handle<engine::Image> Image;

    void SetVisuals(const Ref<engine::Sprite>& sprite) override;
};

}
