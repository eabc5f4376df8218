/*
 * Reads a track from JSON and samples it. ReadJson gives each key four numbers beside the JSON it
 * was written as, Locate finds a time among the keys, and At interpolates from the moment found.
 * The two steps are separate so that one moment can serve several tracks of equal timing. Keys are
 * kept in order of time, which the search relies on.
 */
#include "engine/animation/AnimationTrack.h"

#include "engine/math/Color.h"
#include "engine/object/Error.h"
#include "engine/reflect/EnumInfo.h"

#include <algorithm>

namespace engine {

float AnimationTrack::EndTime() const {
    return _spread || _keys.empty() ? 0.0f : _keys.back().Time;
}

AnimationTrack::Moment AnimationTrack::Locate(float time, float clipLength, Ease clipEase) const {
    const float at = _spread ? time / clipLength : time;
    // A key exactly at this time counts as passed, so of two keys with equal times the later one
    // holds. It also keeps the divisor below above zero.
    const auto next = std::ranges::find_if(_keys, [at](const Key& key) { return key.Time > at; });
    const size_t index = static_cast<size_t>(next - _keys.begin());
    if (next == _keys.begin() || next == _keys.end()) {
        return {index, 0.0f};
    }
    const Key& last = next[-1];
    // With keys at 1 and 3, a time of 1.5 gives a share of 0.25 before easing.
    return {index, Easing{next->EaseKind.value_or(clipEase)}.Evaluate((at - last.Time) / (next->Time - last.Time))};
}

AnimationTrack::Sample AnimationTrack::At(const Moment& moment) const {
    if (_keys.empty()) {
        return {};
    }
    // Outside the keys the nearest end is held; a track with a single key always ends up here.
    if (moment.Next == 0 || moment.Next >= _keys.size()) {
        const Key& held = moment.Next == 0 ? _keys.front() : _keys.back();
        return {held.Values, &held};
    }
    const Key& last = _keys[moment.Next - 1];
    const Key& next = _keys[moment.Next];
    Sample sample{last.Values, &last};
    for (size_t axis = 0; axis < sample.Values.size(); ++axis) {
        // From 10 to 20 at a share of 0.25 this gives 12.5, while Passed stays on the earlier key.
        sample.Values[axis] += (next.Values[axis] - last.Values[axis]) * moment.Share;
    }
    return sample;
}

bool AnimationTrack::HasTimingOf(const AnimationTrack& other) const {
    const auto sameTiming = [](const Key& one, const Key& another) {
        return one.Time == another.Time && one.EaseKind == another.EaseKind;
    };
    return _spread == other._spread && std::ranges::equal(_keys, other._keys, sameTiming);
}

void AnimationTrack::ReadJson(const Json& json) {
    *this = {};
    _written = json;
    if (!json.IsArray()) {
        // A bare value makes a constant track of one key.
        AddKey(0.0f, json);
        return;
    }
    if (json.Size() == 0) {
        Throw("A track needs a key");
    }
    // The first entry decides for the whole track: [0, 1, 0] is spread, [[0, 1], [2, 0]] is timed.
    _spread = !json.At(0).IsArray();
    // Five keys lie 0.25 apart; the lower bound of 1 avoids dividing by zero for a single key.
    const float spacing = 1.0f / static_cast<float>(std::max<size_t>(json.Size() - 1, 1));
    for (const Json& key : json.Items()) {
        if (_spread) {
            AddKey(std::min(static_cast<float>(_keys.size()) * spacing, 1.0f), key);
        } else {
            AddTimedKey(key);
        }
    }
}

void AnimationTrack::AddTimedKey(const Json& key) {
    if (!key.IsArray() || key.Size() < 2 || key.Size() > 3) {
        Throw("A key is [time, value] or [time, value, ease]");
    }
    const float time = key.At(0).AsFloat();
    // Equal times are allowed and make the value jump.
    if (!_keys.empty() && time < _keys.back().Time) {
        Throw("The keys of a track must be in order of time");
    }
    AddKey(time, key.At(1));
    if (key.Size() == 3) {
        _keys.back().EaseKind = ParseEnum<Ease>(key.At(2).AsText());
        if (!_keys.back().EaseKind) {
            Throw("There is no ease " + key.At(2).AsText());
        }
    }
}

void AnimationTrack::AddKey(float time, const Json& value) {
    // Text that is no colour, and null, leave the numbers at zero and count only through Written.
    Key& key = _keys.emplace_back(Key{.Time = time, .Written = value});
    if (value.IsNumber()) {
        key.Values.fill(value.AsFloat());
    } else if (value.IsBool()) {
        key.Values.fill(value.AsBool() ? 1.0f : 0.0f);
    } else if (value.IsArray()) {
        // Numbers past the fourth are ignored, and missing ones stay zero.
        const size_t count = std::min(value.Size(), key.Values.size());
        for (size_t axis = 0; axis < count; ++axis) {
            key.Values[axis] = value.At(axis).AsFloat();
        }
        _width = std::max(_width, static_cast<int>(count));
    } else if (const auto color = value.IsText() ? Color::Parse(value.AsText()) : std::nullopt) {
        key.Values = {color->R, color->G, color->B, color->A};
        _width = 4;
    }
}

}
