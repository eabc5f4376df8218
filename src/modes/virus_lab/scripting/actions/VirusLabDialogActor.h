#pragma once

namespace game {

/// Who speaks a line: the character of the dialog, the hero, or the character nearest the hero under a tag.
enum class VirusLabDialogActor { Npc = 0, Hero = 1, Tag = 2 };

}
