#pragma once

#include <httplib.h>

#include <chrono>
#include <thread>

namespace testsupport {

// Serves a bound server on a thread of its own and returns once it is listening: a stop() that
// came before the listening began would be lost, and the thread's join would then wait for ever.
inline std::thread listenInBackground(httplib::Server& server) {
    std::thread thread([&server] { server.listen_after_bind(); });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server.is_running() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return thread;
}

} // namespace testsupport
