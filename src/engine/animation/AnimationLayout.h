#pragma once

#include "engine/animation/AnimationClip.h"

namespace engine {

/// A track's name taken apart: "Head?:SpriteRenderer.Color.A".
struct PropertyPath {
    std::string Node;      ///< Empty for the animated object itself.
    std::string Property;  ///< Without the axis.
    bool IsOptional = false;
    unsigned Axes = 0;  ///< A bit for each of the numbers that are animated.

    static PropertyPath Parse(std::string_view name, int trackWidth);
};

/// The properties that a set of clips animates, and which track drives which. It is worked out once and shared by all
/// the objects that play those clips.
class AnimationLayout final : public virtual Object {
public:
    struct Link {
        const AnimationTrack* Track = nullptr;  ///< Kept alive by the Clip beside it.
        size_t Property = 0;
        unsigned Axes = 0;
        /// Its keys lie where those of the link before it do, so the moment found there serves it too.
        bool SharesTiming = false;
    };

    struct LinkedClip {
        Ref<AnimationClip> Clip;
        std::vector<Link> Links;
    };

    std::vector<PropertyPath> Properties;
    std::vector<LinkedClip> Clips;

    /// Returns the clip's index in Clips.
    size_t Add(const Ref<AnimationClip>& clip);

private:
    size_t AddProperty(const PropertyPath& path);
};

}
