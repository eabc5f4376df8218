/*
 * Takes track names apart and merges the tracks of several clips into one list of properties. Add
 * parses each name, has AddProperty find or append the property, and links the track to its index.
 * Properties are only appended, so earlier indices stay valid.
 */
#include "engine/animation/AnimationLayout.h"

namespace engine {
namespace {

constexpr unsigned AllAxes = 0b1111;
constexpr unsigned AxisZ = 0b0100;

/// Takes a closing ".X" or ".A" off the name and returns that axis's bit, or 0.
unsigned TakeAxis(std::string_view& name) {
    const bool endsInLetter = name.size() > 2 && name[name.size() - 2] == '.';
    const size_t letter = endsInLetter ? std::string_view("XYZWRGBA").find(name.back()) : std::string_view::npos;
    if (letter == std::string_view::npos) {
        return 0;
    }
    name.remove_suffix(2);
    // The letters form two groups of four, so X and R share bit 0, and A at index 7 gives 7 % 4 =
    // 3, which is 0b1000.
    return 1u << (letter % 4);
}

}

PropertyPath PropertyPath::Parse(std::string_view name, int trackWidth) {
    PropertyPath path;
    // A first colon that starts "::" is part of a qualified name and separates no node.
    if (const size_t colon = name.find(':'); colon != std::string_view::npos && !name.substr(colon).starts_with("::")) {
        path.IsOptional = name.substr(0, colon).ends_with('?');
        path.Node = name.substr(0, path.IsOptional ? colon - 1 : colon);
        name.remove_prefix(colon + 1);
    }
    path.Axes = TakeAxis(name);
    path.Property = name;
    if (path.Axes == 0 && trackWidth > 1) {
        // A width of 3 gives 0b111.
        path.Axes = (1u << trackWidth) - 1;
    } else if (path.Axes == 0) {
        // A single number turns a rotation about Z alone, while other properties take it on all
        // axes.
        path.Axes = name == "Rotation" || name == "Turn" ? AxisZ : AllAxes;
    }
    return path;
}

size_t AnimationLayout::Add(const Ref<AnimationClip>& clip) {
    LinkedClip linked{clip, {}};
    for (const auto& [name, track] : clip->Tracks) {
        const PropertyPath path = PropertyPath::Parse(name, track.Width());
        // Compared only with the link just before it, so the order of the links must not change
        // afterwards.
        const bool sharesTiming = !linked.Links.empty() && track.HasTimingOf(*linked.Links.back().Track);
        linked.Links.push_back({&track, AddProperty(path), path.Axes, sharesTiming});
    }
    Clips.push_back(std::move(linked));
    return Clips.size() - 1;
}

size_t AnimationLayout::AddProperty(const PropertyPath& path) {
    for (size_t index = 0; index < Properties.size(); ++index) {
        PropertyPath& known = Properties[index];
        if (known.Node == path.Node && known.Property == path.Property) {
            // The merged property covers the axes of all its tracks, and is optional only if each
            // of them says so.
            known.Axes |= path.Axes;
            known.IsOptional = known.IsOptional && path.IsOptional;
            return index;
        }
    }
    Properties.push_back(path);
    return Properties.size() - 1;
}

}
