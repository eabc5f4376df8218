#pragma once

#include <string>

namespace engine {
class TypeInfo;
}

namespace game {

/// How analytics and the server know a described type: its qualified name with the scopes joined by dots, as in
/// "Achievements.WatchAds". Every type name that leaves the game is written this way.
std::string AnalyticsTypeName(const engine::TypeInfo& type);

}
