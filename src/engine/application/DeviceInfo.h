#pragma once

#include <string>

/// What the game runs on, for logs and reports.
namespace engine::DeviceInfo {

struct GraphicsDevice {
    std::string Name = "none";
    std::string Api = "none";
    std::string Driver = "none";
};

std::string Model();
/// Name, release and processor architecture.
std::string OperatingSystem();

/// Whoever opens the graphics device fills this in. It survives a restart, as the device does.
inline GraphicsDevice Graphics;

}
