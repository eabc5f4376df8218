/*
 * Counts events by name in fixed windows and tells the caller whether to send, drop or report.
 * Each name gets its own state on first use, with limits taken from the first matching rule or
 * else the defaults. Check() then drives that state from window to cooldown and back, and relies
 * on the caller to act on the verdict.
 */
#include "meta/analytics/EventFloodGuard.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace game {
namespace {

bool ContainsIgnoringCase(const std::string& text, const std::string& part) {
    const auto equal = [](char a, char b) {
        // The cast is needed because std::tolower is undefined for negative char values.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    return std::search(text.begin(), text.end(), part.begin(), part.end(), equal) != text.end();
}

}

EventFloodGuard::EventFloodGuard(const EventFloodRule& defaultRule, const std::vector<EventFloodRule>* rules)
    : DefaultSettings(ToSettings(defaultRule)), Rules(rules) {}

EventFloodGuard::Verdict EventFloodGuard::Check(const std::string& name, int now) {
    if (name.empty()) {
        return {};
    }
    State& state = StateOf(name, now);
    if (state.Limits.MaxPerWindow < 1) {
        return {FloodDecision::Suppressed, 0};
    }
    if (now < state.SuppressedUntil) {
        ++state.SuppressedCount;
        return {FloodDecision::Suppressed, 0};
    }
    // First event after a cooldown that dropped some: it is sent, and the verdict carries the
    // number dropped.
    if (state.SuppressedCount > 0) {
        const int dropped = state.SuppressedCount;
        state.SuppressedCount = 0;
        state.WindowStart = now;
        state.Count = 1;
        return {FloodDecision::ResumeAndSend, dropped};
    }
    // A clock set back starts a new window; otherwise the difference would stay negative and the
    // window would not end.
    const bool clockWentBack = now < state.WindowStart;
    if (clockWentBack || static_cast<float>(now - state.WindowStart) >= state.Limits.WindowSeconds) {
        state.WindowStart = now;
        state.Count = 1;
    } else {
        ++state.Count;
    }
    if (state.Count <= state.Limits.MaxPerWindow) {
        return {};
    }
    // With 120 per window and a cooldown of 300, the 121st event at second 30 silences the name
    // until 330.
    state.SuppressedUntil = now + static_cast<int>(std::ceil(state.Limits.CooldownSeconds));
    state.SuppressedCount = 0;
    return {FloodDecision::SuppressStart, state.Count};
}

EventFloodGuard::State& EventFloodGuard::StateOf(const std::string& name, int now) {
    const auto found = States.find(name);
    if (found != States.end()) {
        return found->second;
    }
    State state;
    state.Limits = SettingsFor(name);
    state.WindowStart = now;
    return States.emplace(name, state).first->second;
}

EventFloodGuard::Settings EventFloodGuard::SettingsFor(const std::string& name) const {
    if (Rules) {
        for (const EventFloodRule& rule : *Rules) {
            // The first match wins, so narrow rules must stand before broad ones.
            if (ContainsIgnoringCase(name, rule.Match)) {
                return ToSettings(rule);
            }
        }
    }
    return DefaultSettings;
}

EventFloodGuard::Settings EventFloodGuard::ToSettings(const EventFloodRule& rule) {
    return {rule.MaxPerWindow, rule.WindowSeconds, rule.CooldownSeconds};
}

}
