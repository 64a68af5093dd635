// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QSocketNotifier>

#include <array>
#include <functional>
#include <memory>

#include <csignal>

class QProcess;

// Starts the process in a group of its own, so that stopping it ends whatever it started and a terminal's Ctrl+C
// reaches us alone; and it dies with us, however we end.
void RunAsOurChild(QProcess &process);
// Kills such a process and whatever it started; nothing where it has not started.
void KillGroup(const QProcess &process);

// While it lives, SIGINT, SIGTERM and SIGHUP call `cancel` from the event loop rather than end the program, so that
// what a run was writing is removed; then the handlers are as they were. One at a time.
class CancelOnSignals {
public:
    explicit CancelOnSignals(std::function<void()> cancel);
    ~CancelOnSignals();
    CancelOnSignals(const CancelOnSignals &) = delete;
    CancelOnSignals &operator=(const CancelOnSignals &) = delete;

private:
    static constexpr std::array Signals{SIGINT, SIGTERM, SIGHUP};
    std::array<struct sigaction, Signals.size()> previous_{};
    std::unique_ptr<QSocketNotifier> notifier_;
};
