/*
 * Turns bindings, which are text, into functions that read the devices. ResolveBindings goes
 * through the list once, resolving a plain binding by device and control name and a composite
 * together with the parts behind it, and then wraps the reader in its processor. Names are looked
 * up only here, so errors show when bindings are set, and a reading in a frame needs no parsing.
 */
#include "engine/input/InputBinding.h"

#include "engine/input/ControlNames.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"

namespace engine {

DESCRIBE(InputBinding) {
    FIELD(Name);
    FIELD(Path);
    FIELD(Action);
    FIELD(Processors);
    FIELD(IsComposite);
    FIELD(IsPartOfComposite);
}

namespace {

ControlReader ResolveKey(std::string_view name) {
    const std::optional<Key> key = ParseKey(name);
    // An empty reader means an unknown name; ResolveControl turns it into an error that quotes the
    // whole path.
    if (!key) {
        return {};
    }
    return [key] { return Keyboard::IsHeld(*key) ? Vector2::Right : Vector2::Zero; };
}

ControlReader ResolveGamepadControl(std::string_view name) {
    // The sticks and the pad give a whole vector, so they are tried before the names of single
    // buttons.
    if (IsSameControlName(name, "leftStick")) {
        return Gamepad::LeftStick;
    }
    if (IsSameControlName(name, "rightStick")) {
        return Gamepad::RightStick;
    }
    if (IsSameControlName(name, "dpad")) {
        return Gamepad::Dpad;
    }
    const std::optional<GamepadButton> button = ParseGamepadButton(name);
    if (!button) {
        return {};
    }
    return [button] { return Gamepad::IsHeld(*button) ? Vector2::Right : Vector2::Zero; };
}

ControlReader ResolveControl(std::string_view path) {
    // For "<Keyboard>/w" the slash is at 10 and the device is the first 11 characters, slash
    // included. Without a slash, npos + 1 wraps to 0, the device is empty and the path is rejected
    // below.
    const std::string_view device = path.substr(0, path.find('/') + 1);
    ControlReader reader;
    if (IsSameControlName(device, "<Keyboard>/")) {
        reader = ResolveKey(path.substr(device.size()));
    } else if (IsSameControlName(device, "<Gamepad>/")) {
        reader = ResolveGamepadControl(path.substr(device.size()));
    }
    if (!reader) {
        Throw("Unknown control \"" + std::string(path) + "\"");
    }
    return reader;
}

Vector2 DirectionOfPart(const std::string& name) {
    // The two arrays run in parallel: the index of a name is the index of its direction.
    constexpr std::string_view names[] = {"up", "down", "left", "right"};
    constexpr Vector2 directions[] = {Vector2::Up, Vector2::Down, Vector2::Left, Vector2::Right};
    const std::optional<int> index = FindControl<int>(names, name);
    if (!index) {
        Throw("A 2D vector has no part \"" + name + "\"");
    }
    return directions[*index];
}

/// Takes the bindings from the composite on.
ControlReader ResolveComposite(std::span<const InputBinding> bindings) {
    if (!IsSameControlName(bindings.front().Path, "2DVector")) {
        Throw("Unknown composite \"" + bindings.front().Path + "\"");
    }
    std::vector<std::pair<Vector2, ControlReader>> parts;
    // The first binding that isn't a part ends the composite.
    for (std::size_t index = 1; index < bindings.size() && bindings[index].IsPartOfComposite; ++index) {
        parts.emplace_back(DirectionOfPart(bindings[index].Name), ResolveControl(bindings[index].Path));
    }
    // The parts are captured by value because the reader outlives this call.
    return [parts] {
        Vector2 sum;
        for (const auto& [direction, read] : parts) {
            // Only the length of a part's reading counts, since a held key reads as (1, 0)
            // whatever its direction. Up and right add up to (1, 1), normalized to about (0.71,
            // 0.71); left and right cancel out.
            sum += direction * read().Magnitude();
        }
        return sum.Normalized();
    };
}

ControlReader WithProcessors(const ControlReader& read, const std::string& processors) {
    if (processors.empty()) {
        return read;
    }
    if (!IsSameControlName(processors, "NormalizeVector2")) {
        Throw("Unknown processor \"" + processors + "\"");
    }
    return [read] { return read().Normalized(); };
}

}

std::vector<ControlReader> ResolveBindings(std::span<const InputBinding> bindings) {
    std::vector<ControlReader> readers;
    for (std::size_t index = 0; index < bindings.size(); ++index) {
        const InputBinding& binding = bindings[index];
        // Parts are skipped here because ResolveComposite has already taken them from the rest of
        // the list.
        if (!binding.IsPartOfComposite) {
            const ControlReader read =
                binding.IsComposite ? ResolveComposite(bindings.subspan(index)) : ResolveControl(binding.Path);
            readers.push_back(WithProcessors(read, binding.Processors));
        }
    }
    return readers;
}

}
