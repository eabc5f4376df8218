#pragma once

#include "core/services/Console.h"
#include "engine/reflect/TypeInfo.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

/// The base of a group of developer commands. A module lists its public methods in its method table; the marked ones
/// are console commands.
class Console::SubModuleBase : public virtual Object {
public:
    Console* Console = nullptr;
    const ModuleClass* Class = nullptr;  ///< Set when the console makes the module from the catalogue.

    virtual ~SubModuleBase() = default;

    virtual std::vector<Method> GetMethods() const;
    virtual void OnStart(class Console& console);
    virtual void OnStartLate() {}
    virtual void OnDestroy() {}
    virtual SubModuleBase& GetModuleForMethod(const Method& method);
    virtual bool HasCommandGlobalRewrite(const std::vector<std::string>& words) const;
    virtual void OnCommandGlobalRewrite(const std::vector<std::string>& words);
    virtual bool HasCommandRewrite(const std::vector<std::string>& words) const;
    virtual bool PassCommandRewrite(std::vector<std::string>& words);
    virtual std::string OnCommandRewrite(const std::vector<std::string>& words);
    virtual void GetParamAutoComplete(const std::string& line, const std::vector<std::string>& words, int count,
                                      std::vector<std::string>& variants, std::vector<std::string>& completions);
    virtual void HasAutoComplete(const std::string& line, const std::vector<std::string>& words,
                                 std::vector<std::string>& variants, std::vector<std::string>& completions);
    /// Why the module's commands may not run now; nothing when they may.
    virtual std::optional<std::string> LockExecuteReason() const { return std::nullopt; }

    std::string GetClassName() const;
    std::string GetName() const;
    std::vector<std::string> GetAliases() const;
    std::vector<std::string> GetNames() const;
    std::optional<std::string> Help();

protected:
    /// The entry of the inherited `Help` command, for the end of a derived method table.
    Method HelpMethod() const;
};

}
