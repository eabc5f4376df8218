/*
 * Formats messages for a log category and passes them to the engine's log. Both Write overloads
 * add the category's name if AddName is set and end in WriteToEngineLog. Neither consults Enabled
 * or LogLevel.
 */
#include "core/logging/LogConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace game {
namespace {

void WriteToEngineLog(LogKind kind, std::string_view text) {
    // Exceptions are logged as errors; kinds not named here, asserts included, become plain
    // information.
    if (kind == LogKind::Error || kind == LogKind::Exception) {
        Log::Error(text);
    } else if (kind == LogKind::Warning) {
        Log::Warning(text);
    } else {
        Log::Info(text);
    }
}

std::string PlaceOf(const Object& context) {
    const auto* item = Cast<SceneItem>(&context);
    // Scene items are named by their path, other objects by their type.
    return item ? item->GetSceneObject().Path() : TypeInfo::Of(context).Name();
}

}

DESCRIBE(Logs::LogConfig) {
    FIELD(AddName);
    FIELD(Name);
    FIELD(Color);
    FIELD(Enabled);
    FIELD(LogLevel);
}

DESCRIBE(Logs::Global, Logs::LogConfig) {}
DESCRIBE(Logs::Application, Logs::LogConfig) {}
DESCRIBE(Logs::Game, Logs::LogConfig) {}
DESCRIBE(Logs::Meta, Logs::LogConfig) {}
DESCRIBE(Logs::Battle, Logs::LogConfig) {}

void Logs::LogConfig::Write(LogKind kind, std::string_view message) const {
    if (AddName) {
        WriteToEngineLog(kind, Format("<b><color=#{0}>[{1}]</color></b> {2}", Color.ToHexRgb(), Name, message));
    } else {
        WriteToEngineLog(kind, message);
    }
}

void Logs::LogConfig::Write(LogKind kind, std::string_view message, const Object& context) const {
    // Plain text without colour tags, giving for example "[Battle] message (path)".
    const std::string mark = AddName ? "[" + Name + "] " : "";
    WriteToEngineLog(kind, Format("{0}{1} ({2})", mark, message, PlaceOf(context)));
}

}
