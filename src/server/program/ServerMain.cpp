/*
 * Runs the game server while the main thread waits for SIGINT or SIGTERM, then stops it and waits
 * for it to finish. A server that fails to construct ends the program with code 1.
 */
#include "server/GameServer.h"
#include "server/OpenFileLimit.h"

#include <csignal>
#include <iostream>

#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>

int main(int count, char** arguments) {
    server::ServerOptions options = server::ServerOptions::Parse(count, arguments);
    // Each connection holds a file, and each player with the game open holds two.
    server::OpenFileLimit::Raise();
    std::unique_ptr<server::GameServer> gameServer;
    try {
        gameServer = std::make_unique<server::GameServer>(options);
    } catch (const std::exception& error) {
        std::cerr << "dustward-server: " << error.what() << "\n";
        return 1;
    }
    boost::asio::io_context signals;
    // Registered before Start, so a signal during startup is held until signals.run() instead of
    // killing the process.
    boost::asio::signal_set stopSignals(signals, SIGINT, SIGTERM);
    stopSignals.async_wait([&gameServer](const boost::system::error_code&, int) { gameServer->Stop(); });
    gameServer->Start();
    std::cout << "dustward-server listening on http://" << options.Host << ":" << gameServer->Port() << " with data in "
              << options.DataFolder << std::endl;
    // Returns once the single wait has been handled, as no other work remains.
    signals.run();
    gameServer->Wait();
    return 0;
}
