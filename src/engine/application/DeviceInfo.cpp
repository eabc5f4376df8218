/*
 * Reads the model from Linux's DMI entry and the system from uname, with a fixed text where either
 * has nothing to give.
 */
#include "engine/application/DeviceInfo.h"

#include <fmt/format.h>
#include <fstream>

#include <sys/utsname.h>

namespace engine::DeviceInfo {

std::string Model() {
    std::string model;
    std::getline(std::ifstream("/sys/devices/virtual/dmi/id/product_name"), model);
    return model.empty() ? "PC" : model;
}

std::string OperatingSystem() {
    utsname system = {};
    return uname(&system) == 0 ? fmt::format("{} {} {}", system.sysname, system.release, system.machine) : "unknown";
}

}
