/*
 * Switches on the bot's logging, writes its statistics to the same log and reads how often it got
 * stuck.
 */
#include "battle/behaviours/bot/BotDamageStats.h"
#include "battle/behaviours/bot/BotStats.h"
#include "battle/behaviours/bot/BotV4Core.h"
#include "battle/behaviours/bot/BotV4Log.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "engine/script/ScriptCommands.h"

namespace game {

SCRIPT_COMMAND("bot-log", "") {
    BotV4Log::SetDecisions(true);
    BotV4Log::SetRefusals(true);
}

// The damage summary is limited to five sources.
SCRIPT_COMMAND("bot-report", "") {
    constexpr int WorstSources = 5;
    BotV4Log::Write(BotStats::Summary());
    BotV4Log::Write(BotDamageStats::Summary(WorstSources));
}

SCRIPT_VALUE("bot-stucks") {
    // The bot is a component of the hero, absent until something such as autoplay attaches it.
    const BotV4Core* bot = Battle::Active->Hero->GetSingleComponent<BotV4Core>();
    if (!bot) {
        Throw("The bot is not playing");
    }
    return bot->Diag.Stucks;
}

}
