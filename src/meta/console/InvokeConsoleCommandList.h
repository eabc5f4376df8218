#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace game {

/// Runs several console command lines in order, when created or when a scene event calls Run.
class InvokeConsoleCommandList final : public Component {
public:
    std::vector<std::string> Commands;
    bool InAwake = false;

    void Run();

private:
    void WhenCreated() override;
};

}
