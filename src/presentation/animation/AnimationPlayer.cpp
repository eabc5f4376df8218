/*
 * Expands terse JSON into a full player and plays its sequences on its own scene object. A short
 * form expands in two stages: the player's form gives one entry of Animations, and that entry's
 * own form gives a name and a sequence. Creation, enabling and direct calls all lead to Bind
 * followed at once by Start, because binding fills a context that all sequences share.
 */
#include "presentation/animation/AnimationPlayer.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"

namespace game {
namespace {

/// A bare name is the shared sequence of that name, which also plays while the game is paused.
Json ExpandNamedAnimation(const Json& value) {
    // "Show" becomes an entry named "Show" whose animation has the preset "Sequences/Show" and
    // IndependentUpdate set.
    if (value.IsText()) {
        const Json preset = "Sequences/" + value.AsText();
        const Json animation = Json::MakeObject({{"TimelinePreset", preset}, {"IndependentUpdate", true}});
        return Json::MakeObject({{"Name", value}, {"Animation", animation}});
    }
    // The other accepted form is a pair of name and animation. Anything else gives an empty value.
    return value.IsArray() && value.Size() == 2 ? Json::MakeObject({{"Name", value.At(0)}, {"Animation", value.At(1)}})
                                                : Json();
}

/// A bare name, or a timeline, is the one animation, played whenever the player is enabled.
Json ExpandPlayer(const Json& value) {
    // The text "Show" is both the name to play and the entry itself, left for the entry's
    // shorthand to expand. A timeline has no name, so it becomes the pair of "Default" and the
    // timeline.
    const Json name = value.IsText() ? value : Json("Default");
    const Json entry = value.IsText() ? value : Json::MakeArray({name, value});
    return Json::MakeObject(
        {{"PlayOnEnable", true}, {"EnableAnimation", name}, {"Animations", Json::MakeArray({entry})}});
}

}

DESCRIBE(AnimationPlayer::AnimationWithName) {
    FIELD(Name);
    FIELD(Animation);
    type.Shorthand(ExpandNamedAnimation);
}

DESCRIBE(AnimationPlayer, Component) {
    FIELD(PlayOnEnable);
    FIELD(EnableAnimation);
    FIELD(PlayOnAwake);
    FIELD(AwakeAnimation);
    FIELD(Animations);
    METHOD(StopAllAnimations);
    // PlayAnimation is overloaded, so the described method picks the overload by name;
    // manualOverride stays false.
    type.AddMethod("PlayAnimation", [](void* player, const Json& name) {
        static_cast<AnimationPlayer*>(player)->PlayAnimation(name.AsText());
    });
    type.Shorthand(ExpandPlayer);
}

bool AnimationPlayer::IsPlaying() const {
    return std::ranges::any_of(Animations, [](const AnimationWithName& entry) { return entry.Animation->IsActive(); });
}

std::vector<std::string> AnimationPlayer::AnimationsNames() const {
    std::vector<std::string> names;
    std::ranges::transform(Animations, std::back_inserter(names), &AnimationWithName::Name);
    return names;
}

std::vector<Ref<AnimationSequence>> AnimationPlayer::GetAnimations() const {
    std::vector<Ref<AnimationSequence>> sequences;
    std::ranges::transform(Animations, std::back_inserter(sequences), &AnimationWithName::Animation);
    return sequences;
}

Ref<AnimationSequence> AnimationPlayer::GetAnimation(std::string_view name) const {
    // When two entries share a name, the first one is found and the second can be reached only
    // through GetAnimations.
    const auto entry = std::ranges::find(Animations, name, &AnimationWithName::Name);
    return entry != Animations.end() ? entry->Animation : nullptr;
}

bool AnimationPlayer::PlayAnimation(std::string_view name, bool manualOverride) {
    const Ref<AnimationSequence> sequence = GetAnimation(name);
    if (!sequence) {
        Log::Error(Format("Animation {0} not found on {1}!", name, GetSceneObject().Name()));
        return false;
    }
    // Nothing may come between these two calls: another sequence's Bind would replace the shared
    // binding context before Start uses it.
    sequence->Bind(GetSceneObject());
    sequence->Start(manualOverride);
    // True says that the name was found; Start returns early for an empty timeline and the answer
    // is still true.
    return true;
}

bool AnimationPlayer::PlayAnimation(const Ref<AnimationSequence>& sequence) {
    if (!sequence) {
        return false;
    }
    sequence->Bind(GetSceneObject());
    sequence->Start();
    return true;
}

bool AnimationPlayer::PlayAnimation(const Ref<TimelinePreset>& preset, const Ref<Bindings>& bindings) {
    // One sequence serves every preset, so starting a second preset completes a first that is
    // still running.
    PresetAnimation->TimelinePreset = preset;
    if (bindings) {
        PresetAnimation->Bindings = bindings;
    }
    return PlayAnimation(PresetAnimation);
}

void AnimationPlayer::StopAllAnimations() {
    // GetAnimations returns a list of its own. Completing runs end actions, and these may change
    // Animations without disturbing the loop.
    for (const Ref<AnimationSequence>& sequence : GetAnimations()) {
        sequence->Kill(true);
    }
}

void AnimationPlayer::WhenCreated() {
    if (PlayOnAwake) {
        PlayAnimation(AwakeAnimation);
    }
}

void AnimationPlayer::WhenEnabled() {
    if (PlayOnEnable) {
        PlayAnimation(EnableAnimation);
    }
}

void AnimationPlayer::WhenDestroyed() {
    // Stopping completes the runs, so the end actions of running sequences still fire while the
    // player is being destroyed.
    StopAllAnimations();
}

}
