/*
 * Draws pictures through an offscreen window that is opened on the first save and then shared by
 * later ones until the device is closed.
 */
#include "app/drive/Screenshots.h"

#include "engine/assets/Content.h"
#include "engine/object/Error.h"
#include "engine/render/Graphics.h"
#include "engine/window/Window.h"

#include <filesystem>

namespace game::Screenshots {

using namespace engine;

namespace {

/// It outlives restarts of the game.
std::unique_ptr<Window> offscreen;

}

std::string Save(const std::string& folder, const std::string& name) {
    if (!Content::IsSafePath(name)) {
        Throw("\"" + name + "\" cannot be the name of a screenshot");
    }
    if (!offscreen) {
        offscreen = Window::OpenOffscreen();
        Graphics::Initialize();
    }
    const std::filesystem::path path = std::filesystem::path(folder) / (name + ".png");
    // The name may itself contain folders, so the parent is taken from the whole path.
    std::filesystem::create_directories(path.parent_path());
    if (!Graphics::SaveScreenshot(path)) {
        Throw("cannot write " + path.string());
    }
    return path;
}

void CloseDevice() {
    if (offscreen) {
        // Graphics shuts down while its window still exists. A later save sets both up again.
        Graphics::Shutdown();
        offscreen.reset();
    }
}

}
