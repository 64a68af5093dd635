// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// Starts a program and waits until the X server maps its first top-level window. Prints the milliseconds from the
// launch to that moment and the program's resident memory (kB) a settling time later, then ends the program.
// Watching the server measures any two programs the same way, without anything built into them.
// Usage: bench_first_window SETTLE_MS PROGRAM [ARGUMENT...]
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

namespace {

[[noreturn]] void Fail(const char *what)
{
    std::fprintf(stderr, "bench_first_window: %s\n", what);
    std::exit(1);
}

long ResidentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    Fail("no VmRSS in the program's status");
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3)
        Fail("usage: bench_first_window SETTLE_MS PROGRAM [ARGUMENT...]");
    const auto settle = std::chrono::milliseconds(std::atol(argv[1]));

    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, nullptr),
                                                                                  xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        Fail("cannot connect to the X server");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so that the server has taken the mask before the program starts.
    if (std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
            xcb_request_check(connection.get(),
                              xcb_change_window_attributes_checked(connection.get(), root, XCB_CW_EVENT_MASK, &mask)),
            std::free);
        error)
        Fail("cannot watch the root window");

    const auto launch = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0)
        Fail("cannot start the program");
    for (bool mapped = false; !mapped;) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_poll_for_event(connection.get()),
                                                                               std::free);
        if (event) {
            mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                     !reinterpret_cast<const xcb_map_notify_event_t *>(event.get())->override_redirect;
            continue;
        }
        if (xcb_connection_has_error(connection.get()))
            Fail("lost the X server");
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            Fail("the program ended without showing a window");
        // Woken at once by the server's next event; the timeout only looks after the program now and then.
        pollfd server{xcb_get_file_descriptor(connection.get()), POLLIN, 0};
        poll(&server, 1, 100);
    }
    const auto shown = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(settle);
    const long rss = ResidentKilobytes(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::printf("%.1f %ld\n", std::chrono::duration<double, std::milli>(shown - launch).count(), rss);
    return 0;
}
