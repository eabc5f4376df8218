#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace game {

/// What the game asks of the Play Games service: its signed-in player, recorded events and their upload, and the
/// achievements. This build has no such service; the recording stand-in keeps every call, for tests and the console.
class PlayGamesPlatform {
public:
    struct Event {
        std::string Name;
        std::vector<std::pair<std::string, std::int64_t>> Properties;
    };

    /// Every call that reached the service, in order.
    struct Recording {
        std::vector<Event> Events;
        int Uploads = 0;
        std::map<std::string, int> Steps;  ///< The steps set of each incremental achievement.
        std::vector<std::string> Unlocked;
    };

    static PlayGamesPlatform& Instance();

    bool IsAuthenticated() const { return _authenticated; }
    void SetAuthenticated(bool authenticated) { _authenticated = authenticated; }
    void RecordEvents(const std::vector<Event>& events);
    void UploadEvents();
    /// Sets the steps to at least the value; the callback hears whether the service took the call.
    void SetStepsAtLeast(const std::string& achievementId, int steps, const std::function<void(bool)>& onDone);
    void Unlock(const std::string& achievementId, const std::function<void(bool)>& onDone);

    const Recording& Recorded() const { return _recording; }
    /// Makes the next achievement calls be refused, as a service that is down would.
    void SetRefusing(bool refusing) { _refusing = refusing; }

private:
    bool _authenticated = false;
    bool _refusing = false;
    Recording _recording;
};

}
