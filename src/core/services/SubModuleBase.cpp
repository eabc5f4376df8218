/*
 * Gives console modules default behaviour that derived ones can override piece by piece: a method
 * table with just Help, rewrite hooks that decline, and completion drawn from the console's help
 * listing. Names come from the catalogue class, lowercased. OnStart must run before Help can show
 * anything, because that is where the module receives its console pointer.
 */
#include "core/services/SubModuleBase.h"

#include "engine/format/Text.h"

namespace game {

std::vector<Console::Method> Console::SubModuleBase::GetMethods() const {
    return {HelpMethod()};
}

Console::Method Console::SubModuleBase::HelpMethod() const {
    Method help;
    help.Name = "Help";
    help.Executable = true;
    help.Help = "Shows module usage help";
    // Captures nothing and acts on the module passed in, so the entry stays valid when copied or
    // kept beyond this object.
    help.Invoke = [](SubModuleBase& module, const std::vector<Value>&) { return module.Help(); };
    return help;
}

// The class keyword is needed because the member named Console hides the type of that name here.
void Console::SubModuleBase::OnStart(class Console& console) {
    Console = &console;
}

Console::SubModuleBase& Console::SubModuleBase::GetModuleForMethod(const Method&) {
    return *this;
}

bool Console::SubModuleBase::HasCommandGlobalRewrite(const std::vector<std::string>&) const {
    return false;
}

void Console::SubModuleBase::OnCommandGlobalRewrite(const std::vector<std::string>&) {}

bool Console::SubModuleBase::HasCommandRewrite(const std::vector<std::string>&) const {
    return false;
}

bool Console::SubModuleBase::PassCommandRewrite(std::vector<std::string>&) {
    return false;
}

std::string Console::SubModuleBase::OnCommandRewrite(const std::vector<std::string>&) {
    return {};
}

void Console::SubModuleBase::GetParamAutoComplete(const std::string&, const std::vector<std::string>& words, int,
                                                  std::vector<std::string>& variants,
                                                  std::vector<std::string>& completions) {
    // Completion looks at the first word alone; without words the start is empty.
    const std::string start = words.empty() ? std::string() : words.front();
    variants = Console::GetHelp(*this, start, false, false);
    completions = Console::GetHelp(*this, start, true, true);
}

void Console::SubModuleBase::HasAutoComplete(const std::string& line, const std::vector<std::string>& words,
                                             std::vector<std::string>& variants,
                                             std::vector<std::string>& completions) {
    GetParamAutoComplete(line, words, static_cast<int>(words.size()), variants, completions);
}

std::string Console::SubModuleBase::GetClassName() const {
    // A module made without the catalogue has no class, so it is called "SubModule" and has no
    // aliases.
    return Class ? Class->ClassName : std::string("SubModule");
}

std::string Console::SubModuleBase::GetName() const {
    return engine::Text::ToLower(GetClassName());
}

std::vector<std::string> Console::SubModuleBase::GetAliases() const {
    std::vector<std::string> aliases;
    if (!Class) {
        return aliases;
    }
    for (const std::string& alias : Class->Aliases) {
        aliases.push_back(engine::Text::ToLower(alias));
    }
    return aliases;
}

// The proper name comes first, then the aliases in catalogue order; duplicates are kept.
std::vector<std::string> Console::SubModuleBase::GetNames() const {
    std::vector<std::string> names{GetName()};
    for (const std::string& alias : GetAliases()) {
        names.push_back(alias);
    }
    return names;
}

std::optional<std::string> Console::SubModuleBase::Help() {
    if (Console) {
        Console->ShowHelp(*this);
    }
    return std::nullopt;
}

}
