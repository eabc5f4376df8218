/*
 * Loads all content and then runs the registered checks, counting the failures that are logged
 * meanwhile. Sources come first, then configs, templates and scenes, and each load and check has a
 * Guard of its own.
 */
#include "engine/assets/ContentCheck.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "engine/object/Log.h"
#include "engine/scene/TemplateBuilder.h"
#include "engine/scene/Templates.h"

namespace engine::ContentCheck {
namespace {

std::vector<void (*)()>& Checks() {
    // Made on first use, so checks can register during static initialisation, whatever the order
    // of the files.
    static std::vector<void (*)()> checks;
    return checks;
}

int LoadEach(const std::vector<std::string>& names, const std::function<void(const std::string&)>& load) {
    for (const std::string& name : names) {
        Guard([&] { load(name); });
    }
    // Counts the names tried, including those that failed to load.
    return static_cast<int>(names.size());
}

int LoadEverything() {
    int files = 0;
    for (const AssetSource& source : Assets::Sources()) {
        files += LoadEach(source.Names(), [&](const std::string& name) { Assets::Load(source.Type(), name); });
    }
    files += LoadEach(Content::List("configs", ".json"), [](const std::string& name) { Assets::Load<Asset>(name); });
    files += LoadEach(Content::List("templates", ".json"), [](const std::string& name) { Templates::Load(name); });
    files += LoadEach(Content::List("scenes", ".json"), [](const std::string& name) {
        TemplateBuilder::FromFile("scenes/" + name + ".json").value().Build();
    });
    return files;
}

}

Result Run() {
    Result result;
    // Listening starts before the first load, or early faults would be missed. The handler refers
    // to the local result, so it is removed before returning.
    const Subscription counting =
        Log::OnMessage().Add([&](const LogMessage& message) { result.Errors += message.IsFailure() ? 1 : 0; });
    Guard([&] { result.Files = LoadEverything(); });
    for (const auto check : Checks()) {
        Guard(check);
    }
    Log::OnMessage().Remove(counting);
    return result;
}

bool Register(void (*check)()) {
    Checks().push_back(check);
    return true;
}

}
