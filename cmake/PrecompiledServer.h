// What the game server's and the network's sources include, compiled once: Boost's networking and the JSON library
// take most of their compile time. Sources still include what they use.

#include "Precompiled.h"

// Boost 1.74 looks for clang's coroutines only in their experimental form; clang 19 has the standard ones.
#define BOOST_ASIO_HAS_CO_AWAIT 1
#define BOOST_ASIO_HAS_STD_COROUTINE 1

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <nlohmann/json.hpp>
