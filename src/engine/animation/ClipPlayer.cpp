/*
 * Plays clips through poses that are made once for each clip, with a single cursor for the one
 * that is playing. PlayClip sets the clip, starts the cursor at zero and shows the first pose at
 * once. Each frame then advances the cursor, which raises events, before the pose is written.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/AnimationPose.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {

DESCRIBE(ClipPlayer, Component) {
    FIELD(Clip).Optional();
    FIELD(Clips);
    FIELD(Unscaled);
    type.AddMethod("Play",
                   [](void* player, const Json& name) { static_cast<ClipPlayer*>(player)->Play(name.AsText()); });
    METHOD(Stop);
}

Ref<AnimationClip> ClipPlayer::GetClip(std::string_view name) const {
    const Ref<AnimationClip>* clip = Clips.Find(name);
    return clip ? *clip : nullptr;
}

void ClipPlayer::AddClip(const Ref<AnimationClip>& clip, const std::string& name) {
    Clips[name] = clip;
}

bool ClipPlayer::Play(std::string_view name) {
    const Ref<AnimationClip> clip = GetClip(name);
    if (clip) {
        PlayClip(clip);
    }
    return static_cast<bool>(clip);
}

void ClipPlayer::PlayClip(const Ref<AnimationClip>& clip) {
    if (!_poses.Contains(clip)) {
        const auto layout = New<AnimationLayout>();
        layout->Add(clip);
        _poses[clip] = New<AnimationPose>(layout, GetTransform());
    }
    _playing = clip;
    _cursor.Start(0.0);
    _poses.At(clip)->Invalidate(0);
    ShowPose();
}

void ClipPlayer::Stop() {
    _playing = {};
    _cursor.Start(0.0);
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    // Without the first test, an unknown name would match while nothing plays, as both sides are
    // empty.
    return _playing && _playing == GetClip(name);
}

void ClipPlayer::CheckContent() const {
    AnimationLayout layout;
    if (Clip) {
        layout.Add(Clip);
    }
    for (const auto& [name, clip] : Clips) {
        layout.Add(clip);
    }
    AnimationPose::Check(layout, GetTransform());
}

void ClipPlayer::WhenEnabled() {
    if (Clip && !_playing) {
        PlayClip(Clip);
    }
}

void ClipPlayer::WhenDisabled() {
    Stop();
}

void ClipPlayer::EachFrame() {
    // Keeps the clip alive and known through Advance, as an event may replace or clear _playing.
    const Ref<AnimationClip> clip = _playing;
    // After a false result the cursor may belong to another clip and _playing may be empty, which
    // ShowPose cannot take.
    if (!clip || !_cursor.Advance(*clip, Unscaled ? Time::UnscaledAnimationDelta() : Time::Delta(), GetSceneObject())) {
        return;
    }
    ShowPose();
    if (!clip->Loop && _cursor.HasReached(clip->Length)) {
        Stop();
    }
}

void ClipPlayer::ShowPose() {
    AnimationPose& pose = *_poses.At(_playing);
    // A clip without loop is held at its end: at 2.03 of 2 seconds, 2 is shown.
    pose.Overlay(0, _cursor.HasReached(_playing->Length) && !_playing->Loop ? _playing->Length : _cursor.Time());
    pose.Write();
}

}
