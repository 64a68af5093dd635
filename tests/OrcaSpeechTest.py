#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: MIT
"""What the screen reader Orca speaks while a user tabs through a freshly started window and types into a field.

Starts its own X server, session bus and accessibility bus, runs Orca with a home folder of its own and its speech
written to a debug file (every spoken phrase a line "SPEECH OUTPUT: '...'"), drives the program with xdotool and
waits, each time with a bounded timeout, for the phrases a user must hear. Usage: OrcaSpeechTest.py
PATH-TO-Quorvane. Exits 0 when every check holds, 1 with the failed checks and what Orca said, and 77 (skipped)
only when a tool it needs is not installed or Orca already runs for this user."""

import json
import os
import pty
import re
import shutil
import subprocess
import sys
import tempfile
import threading

from AccessibilityBus import BUS_LAUNCHER, Desktop, wait_for

SKIP = 77
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*[\[{]")
failures = []

# Each key with the phrases Orca must say after it, in order. Tabbing starts on the button 計算.
TAB_THROUGH = [
    ("Tab", ["録画時間 （hh:mm:ss） 0:30:00 spin button."]),
    ("Up", ["1:30:00"]),
    ("Tab", ["記憶容量."]),
    ("Tab", ["ビデオビットレート （KBit/s） text.", "1,000 selected."]),
    ("Tab", ["音声ビットレート （KBit/s） text.", "128 selected."]),
    ("Tab", ["記憶容量 （MBytes） text."]),
    ("shift+Tab", ["音声ビットレート （KBit/s） text.", "128 selected."]),
    ("shift+Tab", ["ビデオビットレート （KBit/s） text.", "1,000 selected."]),
]
# Keys into the video bit rate field with the value each one shows; the minus key toggles the sign.
TYPING = [("5", "5"), ("0", "50"), ("7", "507"), ("BackSpace", "50"), ("minus", "-50")]
# The audio bit rate copied and pasted into the video bit rate field.
TO_PASTE = [
    ("Tab", ["音声ビットレート （KBit/s） text.", "128 selected."]),
    ("ctrl+c", []),
    ("shift+Tab", ["ビデオビットレート （KBit/s） text.", "-50 selected."]),
]
PASTING = [("ctrl+v", "128")]


def check(condition, what):
    if not condition:
        failures.append(what)
    return condition


def skip_unless_runnable():
    missing = [tool for tool in ("Xvfb", "dbus-daemon", "orca", "xdotool") if shutil.which(tool) is None]
    if not os.access(BUS_LAUNCHER, os.X_OK):
        missing.append(BUS_LAUNCHER + " (at-spi2-core)")
    if missing:
        print("skipped: not installed: " + ", ".join(missing) + "; run scripts/install-deps")
        sys.exit(SKIP)
    # Orca runs once per user and --replace would kill the user's own screen reader.
    if subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True).returncode == 0:
        print("skipped: Orca already runs for this user")
        sys.exit(SKIP)


def write_orca_settings():
    # Speech on, with no synthesizer: Orca still writes every phrase to its debug file and needs no audio.
    folder = os.path.join(os.environ["XDG_DATA_HOME"], "orca")
    os.makedirs(folder)
    profile = {"profile": ["Default", "default"], "enableSpeech": True, "speechServerFactory": "",
               "pronunciations": {}, "keybindings": {}}
    with open(os.path.join(folder, "user-settings.conf"), "w") as settings:
        json.dump({"general": {}, "profiles": {"default": profile}, "pronunciations": {}, "keybindings": {}},
                  settings)


class Speech:
    """What Orca says, read from its debug file. The file is a terminal, so that Orca writes each line at once and
    not when its buffer fills; a thread keeps the lines. Checks read on from the last phrase they took."""

    def __init__(self):
        self.master, slave = pty.openpty()
        self.path = os.ttyname(slave)
        self.lines = []
        self.taken = 0
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        with os.fdopen(self.master, "rb") as terminal:
            try:
                for line in terminal:
                    self.lines.append(line.decode("utf-8", errors="replace"))
            except OSError:
                pass

    def phrases(self):
        return [match.group(1) for match in map(SPOKEN.search, list(self.lines)) if match]

    def await_phrases(self, expected, seconds=30):
        """Waits until the expected phrases follow in order; takes them. Returns the phrases said meanwhile."""
        def found():
            said = self.phrases()[self.taken:]
            position = 0
            for phrase in expected:
                if phrase not in said[position:]:
                    return None
                position = said.index(phrase, position) + 1
            return said, position

        result = wait_for(found, seconds)
        if result is None:
            return None
        said, position = result
        self.taken += position
        return said[:position]


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def main():
    skip_unless_runnable()
    program = sys.argv[1]
    desktop = Desktop()
    home = tempfile.mkdtemp(prefix="quorvane-orca-")
    speech = Speech()
    try:
        if check(desktop.start(home), "the X server accepts connections"):
            listen(desktop, home, program, speech)
    finally:
        desktop.stop()
        if failures:
            print("Orca said: %r" % speech.phrases())
        shutil.rmtree(home, ignore_errors=True)
    for failure in failures:
        print("FAILED: " + failure)
    print("%s checks failed" % len(failures) if failures else "all checks passed")
    return 1 if failures else 0


def listen(desktop, home, program, speech):
    write_orca_settings()
    quiet = {"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}
    orca_env = dict(os.environ, GSETTINGS_BACKEND="memory")
    desktop.run(["orca", "--debug-file=" + speech.path], env=orca_env, **quiet)
    if not check(speech.await_phrases(["Screen reader on."], 60) is not None, "Orca starts"):
        return

    # A copy of the program keeps its settings file in the temporary folder.
    copy = os.path.join(home, "Quorvane")
    shutil.copy(program, copy)
    desktop.run([copy], env=dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"),
                cwd=home, **quiet)

    def window():
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Quorvane$"],
                               capture_output=True, text=True).stdout.split()
        return found[0] if found else None

    shown = wait_for(window, 60)
    if not check(shown is not None, "the window shows"):
        return
    # No window manager runs, so give the window the keyboard.
    subprocess.run(["xdotool", "windowfocus", "--sync", shown], check=True)
    if not check(speech.await_phrases(["計算 push button."], 60) is not None, "Orca reads the button 計算"):
        return

    if follow(speech, TAB_THROUGH) and change_values(speech, TYPING) and follow(speech, TO_PASTE):
        change_values(speech, PASTING)


def follow(speech, steps):
    return all(check(say_after(speech, name, expected) is not None, "after %s Orca says %r" % (name, expected))
               for name, expected in steps)


def change_values(speech, keys):
    for name, value in keys:
        said = say_after(speech, name, [value])
        if not check(said is not None, "after %s Orca says the new value %r" % (name, value)):
            return False
        # Heard once: the phrases since the key hold the value a single time (the key's own name aside).
        check(said.count(value) == 1, "after %s Orca says %r once, not %r" % (name, value, said))
    return True


def say_after(speech, name, expected):
    key(name)
    return speech.await_phrases(expected)


if __name__ == "__main__":
    sys.exit(main())
