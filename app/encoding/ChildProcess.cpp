// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "ChildProcess.h"

#include <QProcess>

#include <csignal>

#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Where a signal handler tells the event loop.
std::array<int, 2> SignalPipe{-1, -1};

// Only write() is called, as it may be used inside a signal handler; the real work waits for the
// notifier. The pipe doesn't block, so a full one can't hang the handler.
void OnSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(SignalPipe[1], &byte, 1);
}

} // namespace

void RunAsOurChild(QProcess &process)
{
    process.setStandardInputFile(QProcess::nullDevice());
    // Taken before the fork: if we die before the child's prctl takes effect, no death signal
    // comes, but its parent is then another process and it exits.
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([parent] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
    });
}

void KillGroup(const QProcess &process)
{
    const qint64 pid = process.processId();
    // A pid of 0 would make kill() hit our own group. The second kill below reaches a child that
    // has not yet moved into its group.
    if (pid <= 0)
        return;
    ::kill(static_cast<pid_t>(-pid), SIGKILL);
    ::kill(static_cast<pid_t>(pid), SIGKILL);
}

CancelOnSignals::CancelOnSignals(std::function<void()> cancel)
{
    // Without a pipe no handler is installed, and the empty notifier_ tells the destructor so.
    if (::pipe2(SignalPipe.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier_ = std::make_unique<QSocketNotifier>(SignalPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [cancel = std::move(cancel)] {
        char bytes[16];
        while (::read(SignalPipe[0], bytes, sizeof bytes) > 0) {}
        cancel();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Signals.size(); ++i)
        ::sigaction(Signals[i], &action, &previous_[i]);
}

CancelOnSignals::~CancelOnSignals()
{
    if (!notifier_)
        return;
    // Handlers go back first, so that OnSignal can't write to a closed pipe.
    for (std::size_t i = 0; i < Signals.size(); ++i)
        ::sigaction(Signals[i], &previous_[i], nullptr);
    notifier_.reset();
    ::close(SignalPipe[0]);
    ::close(SignalPipe[1]);
    SignalPipe = {-1, -1};
}
