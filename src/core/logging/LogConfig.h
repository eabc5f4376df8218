#pragma once

#include "core/assets/StaticRef.h"
#include "engine/format/Format.h"
#include "engine/math/Color.h"
#include "engine/object/Log.h"

namespace game::Logs {

template <class T>
class LogConfigOf;

/// What one module may write to the log, and how its messages are marked.
class LogConfig : public virtual Object {
public:
    bool AddName = false;
    std::string Name;
    engine::Color Color;  ///< Of the name in the mark; alpha is not used.
    bool Enabled = false;
    LogKind LogLevel = LogKind::Error;  ///< The highest kind that is written.

    /// Makes this the current configuration of its module, if it is enabled.
    virtual void Init() = 0;

    /// Writes through the current configuration of module T. The message becomes text only if it passes.
    template <class T, class Message>
    static void Log(LogKind kind, const Message& message) {
        if (const Ref<T>& config = LogConfigOf<T>::Instance(); config && config->Admits(kind)) {
            config->Write(kind, ToText(message));
        }
    }

    /// The same for a message about an object; its mark is plain text.
    template <class T>
    static void Log(LogKind kind, std::string_view message, const Object& context) {
        if (const Ref<T>& config = LogConfigOf<T>::Instance(); config && config->Admits(kind)) {
            config->Write(kind, message, context);
        }
    }

private:
    bool Admits(LogKind kind) const { return Enabled && kind <= LogLevel; }
    void Write(LogKind kind, std::string_view message) const;
    void Write(LogKind kind, std::string_view message, const Object& context) const;
};

/// The base of module T's configuration. Describe the class, `DESCRIBE(Logs::Battle, Logs::LogConfig) {}`, and list it
/// in configs/LogSettings.json.
template <class T>
class LogConfigOf : public LogConfig {
public:
    /// The module's current configuration; without one it writes nothing.
    static Ref<T>& Instance() { return StaticRef<T, LogConfigOf>(); }

    void Init() override {
        if (Enabled) {
            Instance() = static_cast<T*>(this);
        }
    }
};

class Global final : public LogConfigOf<Global> {};
class Application final : public LogConfigOf<Application> {};
class Game final : public LogConfigOf<Game> {};
class Meta final : public LogConfigOf<Meta> {};
class Battle final : public LogConfigOf<Battle> {};

}
