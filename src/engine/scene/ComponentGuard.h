#pragma once

#include <exception>

namespace engine {

class Component;

/// Logs the error with the type of the component and the path of its object.
void LogFailureOf(const Component& component, const std::exception& exception);

/// As Guard, for work done on behalf of a component, which the logged error then names.
template <class Function>
void GuardComponent(const Component& component, Function&& function) {
    try {
        function();
    } catch (const std::exception& exception) {
        LogFailureOf(component, exception);
    }
}

}
