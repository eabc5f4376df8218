/*
 * Checks that clipboard text is refused without a window and read back once one is open.
 */
#include "engine/window/Clipboard.h"

#include "engine/window/Window.h"
#include "support/EngineTest.h"

#include <SDL.h>

namespace engine {

using ClipboardTest = EngineTest;

TEST_F(ClipboardTest, CopiesOnlyWhileAWindowIsOpen) {
    EXPECT_FALSE(Clipboard::SetText("before")) << "no window, no clipboard";
    EXPECT_EQ(Clipboard::Text(), "");

    // Set before the window opens, since SDL picks its video driver at start; this one needs no
    // display.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::unique_ptr<Window> window = Window::Open("Test");
    EXPECT_TRUE(Clipboard::SetText("ID:p-42"));
    EXPECT_EQ(Clipboard::Text(), "ID:p-42");
    EXPECT_TRUE(Clipboard::SetText("other"));
    EXPECT_EQ(Clipboard::Text(), "other");
}

}
