#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace game {

/// Limits for the event names that contain Match (in any case; empty matches every name).
struct EventFloodRule {
    std::string Match;
    int MaxPerWindow = 120;
    float WindowSeconds = 60.0f;
    float CooldownSeconds = 300.0f;
};

/// Keeps a runaway loop from burying the analytics services: a name sent too often in its window is silenced for a
/// cooldown, and the facade reports the flood once.
class EventFloodGuard final {
public:
    struct Settings {
        int MaxPerWindow = 120;
        float WindowSeconds = 60.0f;
        float CooldownSeconds = 300.0f;
    };

    /// Clock seconds in all fields.
    struct State {
        Settings Limits;
        int WindowStart = 0;
        int Count = 0;
        int SuppressedUntil = 0;
        int SuppressedCount = 0;
    };

    enum class FloodDecision { Send = 0, SuppressStart = 1, Suppressed = 2, ResumeAndSend = 3 };

    struct Verdict {
        FloodDecision Decision = FloodDecision::Send;
        int Count = 0;
    };

    Settings DefaultSettings;
    const std::vector<EventFloodRule>* Rules = nullptr;  ///< The facade's own list; not copied.
    std::unordered_map<std::string, State> States;

    EventFloodGuard(const EventFloodRule& defaultRule, const std::vector<EventFloodRule>* rules);

    /// now is the game clock's timestamp in seconds.
    Verdict Check(const std::string& name, int now);

private:
    State& StateOf(const std::string& name, int now);
    Settings SettingsFor(const std::string& name) const;
    static Settings ToSettings(const EventFloodRule& rule);
};

}
