#pragma once

#include "core/logging/LogConfig.h"
#include "engine/reflect/Asset.h"

namespace game::Logs {

/// The asset "LogSettings": which modules log, in debug builds and in release builds.
class LogSettings final : public Asset {
public:
    /// Empty until start-up, and when the asset is missing.
    static inline Ref<LogSettings> Settings;

    std::vector<Ref<LogConfig>> Debug;
    std::vector<Ref<LogConfig>> Release;

    /// Loads the asset and applies the list of this build. It runs before the first scene loads.
    static void OnRuntimeMethodLoad();
    void Refresh();

    /// These two change the Debug list, whatever the build.
    void EnableAll();
    void DisableAll();

    /// Gives module T a talkative configuration, unless the Debug list has one or there are no settings.
    template <class T>
    static Ref<T> Register() {
        if (!Settings || Settings->Lists(typeid(T))) {
            return nullptr;
        }
        const Ref<T> config = New<T>();
        Settings->Enrol(*config);
        return config;
    }

private:
    bool Lists(const std::type_info& type) const;
    void Enrol(LogConfig& config);
    void SetAllEnabled(bool enabled);
};

namespace LogStackTrace {

/// Errors, asserts and exceptions keep their stack traces.
void DisableForLogsAndWarnings();

}

}
