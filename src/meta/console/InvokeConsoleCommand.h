#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace game {

/// Runs one console command line, when created or when a button or another scene event calls Run.
class InvokeConsoleCommand final : public Component {
public:
    std::string ConsoleCommand;
    bool InAwake = false;

    void Run();

private:
    void WhenCreated() override;
};

}
