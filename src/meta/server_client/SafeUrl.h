#pragma once

#include <string_view>

/// The addresses that the server client sends a session token or the device id to: https anywhere, plain http only to
/// this machine, and nothing that could smuggle a line into a request.
namespace game::SafeUrl {

bool IsAllowed(std::string_view url);
/// The host part of an http or https address; empty when there is none.
std::string_view HostOf(std::string_view url);
bool IsLoopbackHost(std::string_view host);

}
