# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: MIT
"""A desktop of its own for the screen-reader checks: an X server (Xvfb), a session bus and an accessibility bus,
each started here and stopped again by stop()."""

import os
import socket
import subprocess
import time

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def wait_for(find, seconds=30):
    """The first true result of find(), asked until the time is up; None when it never gives one."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.2)
    return None


def accepts_connections(number):
    for address in ("\0/tmp/.X11-unix/X" + number, "/tmp/.X11-unix/X" + number):
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as client:
            try:
                client.connect(address)
                return True
            except OSError:
                pass
    return False


class Desktop:
    def __init__(self):
        self.processes = []

    def start(self, home):
        """Starts the X server and both buses and points this process's environment at them and at home.
        Returns False when the X server takes no clients."""
        os.environ["HOME"] = home
        os.environ["XDG_CONFIG_HOME"] = os.path.join(home, ".config")
        os.environ["XDG_DATA_HOME"] = os.path.join(home, ".local", "share")
        os.environ["XDG_CACHE_HOME"] = os.path.join(home, ".cache")
        os.environ["XDG_RUNTIME_DIR"] = home
        display = self._start_x_server()
        if display is None:
            return False
        os.environ["DISPLAY"] = display
        bus = self.run(["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE,
                       stderr=subprocess.DEVNULL, text=True)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        self.run([BUS_LAUNCHER, "--launch-immediately"], stderr=subprocess.DEVNULL)
        return True

    def run(self, command, **options):
        """Starts a process that stop() ends."""
        process = subprocess.Popen(command, **options)
        self.processes.append(process)
        return process

    def stop(self):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
        self.processes.clear()

    def _start_x_server(self):
        read_end, write_end = os.pipe()
        # -noreset: the readiness probe below is the server's first client; without it the server resets when the
        # probe leaves, and the program connecting in that moment finds no display.
        self.run(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"],
                 pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as display:
            number = display.readline().strip()
        # A program gives up at once when the server takes no clients yet, so wait until it does.
        return ":" + number if number and wait_for(lambda: accepts_connections(number)) else None
