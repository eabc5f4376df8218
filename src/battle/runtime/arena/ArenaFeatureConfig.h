#pragma once

#include "engine/format/Format.h"
#include "engine/reflect/Asset.h"
#include "engine/reflect/TypeInfo.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class ActiveArenaFeatures;
class ArenaConfig;

enum class ArenaFeatureType { None, Fun, Assist, Hard };

enum class ArenaFeatureColor { Green, Blue, Red };

/// One effect of an arena feature.
class IArenaFeatureModificator : public virtual Object {
public:
    virtual void ApplyTo(ActiveArenaFeatures& features) = 0;
};

/// A named modifier that a level can carry.
class ArenaFeatureConfig final : public Asset {
public:
    /// Fills the placeholders of a description.
    class IDescriptionParams : public virtual Object {
    public:
        virtual std::vector<FormatArgument> GetParams(const ArenaConfig* config) = 0;
    };

    /// Gives the name of the enemy that stands for the level, or an empty text.
    class BossDescription final : public IDescriptionParams {
    public:
        std::vector<FormatArgument> GetParams(const ArenaConfig* config) override;
    };

    bool HideFeatureInLevelStart = false;
    Ref<Sprite> Icon;                           ///< Optional.
    std::string Description;                    ///< A text key.
    Ref<IDescriptionParams> DescriptionParams;  ///< Optional.
    bool IsAdditionalFeature = false;           ///< Generated levels may get it at random.
    ArenaFeatureType Type = ArenaFeatureType::None;
    ArenaFeatureColor Color = ArenaFeatureColor::Green;
    float CommonWeight = 0.0f;  ///< On common generated levels; the next is for all others.
    float HardWeight = 0.0f;
    std::vector<Ref<IArenaFeatureModificator>> Modificators;

    std::string_view Id() const { return AssetName(); }
    void ApplyTo(ActiveArenaFeatures& features) const;
};

}
