#include "meta/console/ConsoleScreenHandler.h"

#include "core/services/TimeController.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "platform/clipboard/Clipboard.h"

namespace game {

DESCRIBE(ConsoleScreenHandler, IConsoleScreenHandler) {}

std::optional<std::string> ConsoleScreenHandler::PlayerId() const {
    if (!Profile()) {
        return std::nullopt;
    }
    return Profile()->PlayfabId();
}

void ConsoleScreenHandler::CopyPlayerId() {
    const std::string id = PlayerId().value_or("");
    Clipboard::SetText(id);
    engine::Log::Info("Copy PlayerProfile id " + id + " to Clipboard");
}

void ConsoleScreenHandler::OnShow() {
    if (_holdsPause) {
        return;
    }
    _holdsPause = true;
    Game::Time().Pause(Handle<Object>(this));
}

void ConsoleScreenHandler::OnHide() {
    if (!_holdsPause) {
        return;
    }
    _holdsPause = false;
    Game::Time().Unpause(Handle<Object>(this));
}

std::string ConsoleScreenHandler::GetPlayerData() const {
    const auto id = PlayerId();
    if (!id || id->empty()) {
        return "Player profile not loaded";
    }
    return "Id: " + *id + " " + (Game::Time().IsTrusted() ? "ST" : "LT");
}

}
