#pragma once

#include "engine/format/Format.h"

/// The bot's log. Its two switches are those of BotV2Config.
namespace game::BotV4Log {

bool Decisions();
void SetDecisions(bool on);
bool Refusals();
void SetRefusals(bool on);

/// Whatever the switches say.
void Write(std::string_view message);

template <class... Args>
void Decision(std::string_view pattern, const Args&... args) {
    if (Decisions()) {
        Write(FormatInvariant(pattern, args...));
    }
}

/// Only while both switches are on.
template <class... Args>
void Refuse(std::string_view pattern, const Args&... args) {
    if (Refusals()) {
        Decision(pattern, args...);
    }
}

}
