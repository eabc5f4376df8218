/*
 * Keeps one shared Play Games object and records in memory what it is asked to do. Steps and
 * unlocks answer through their callback before returning, with false and nothing recorded while
 * _refusing is set.
 */
#include "meta/server_client/social/PlayGamesPlatform.h"

#include "engine/object/Statics.h"

#include <algorithm>
#include <memory>

namespace game {
namespace {

std::unique_ptr<PlayGamesPlatform> instance;

ON_RESET {
    instance.reset();
}

}

// Created on first use and destroyed by a reset, so don't hold the reference across one.
PlayGamesPlatform& PlayGamesPlatform::Instance() {
    if (!instance) {
        instance = std::make_unique<PlayGamesPlatform>();
    }
    return *instance;
}

void PlayGamesPlatform::RecordEvents(const std::vector<Event>& events) {
    _recording.Events.insert(_recording.Events.end(), events.begin(), events.end());
}

void PlayGamesPlatform::UploadEvents() {
    _recording.Uploads++;
}

void PlayGamesPlatform::SetStepsAtLeast(const std::string& achievementId, int steps,
                                        const std::function<void(bool)>& onDone) {
    if (!_refusing) {
        int& stored = _recording.Steps[achievementId];
        // Progress never goes down: 5 steps after 8 leave 8.
        stored = std::max(stored, steps);
    }
    onDone(!_refusing);
}

void PlayGamesPlatform::Unlock(const std::string& achievementId, const std::function<void(bool)>& onDone) {
    if (!_refusing) {
        _recording.Unlocked.push_back(achievementId);
    }
    onDone(!_refusing);
}

}
