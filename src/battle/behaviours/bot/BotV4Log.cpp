/*
 * Writes the bot's lines to the common log with the frame number in front; the switches are read
 * afresh on each call, so a change takes effect at once.
 */
#include "battle/behaviours/bot/BotV4Log.h"

#include "battle/behaviours/bot/BotV2Config.h"
#include "engine/object/Log.h"
#include "engine/scene/Time.h"

namespace game::BotV4Log {

bool Decisions() {
    return BotV2Config::Instance().Base.LogDecisions;
}

void SetDecisions(bool on) {
    BotV2Config::Instance().Base.LogDecisions = on;
}

bool Refusals() {
    return BotV2Config::Instance().Base.LogRefuse;
}

void SetRefusals(bool on) {
    BotV2Config::Instance().Base.LogRefuse = on;
}

void Write(std::string_view message) {
    Log::Info(FormatInvariant("[BotV4 f{0}] {1}", Time::FrameCount(), message));
}

}
