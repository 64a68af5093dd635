#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: MIT
"""The calculator window and the set of recordings' dialog as a screen reader sees them over the accessibility bus
(AT-SPI).

Starts its own X server (Xvfb), session bus and accessibility bus, runs the program on the xcb platform and reads
the window through libatspi; then runs it again on two recordings and reads their dialog. Usage:
ScreenReaderTest.py PATH-TO-Quorvane RECORDINGS-FOLDER. Exits 0 when every check holds, 1 with the failed checks,
and 77 (skipped) only when a tool it needs is not installed."""

import os
import shutil
import sys
import tempfile
import warnings

from AccessibilityBus import BUS_LAUNCHER, Desktop, wait_for

SKIP = 77
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
    return condition


def skip_unless_installed():
    missing = [tool for tool in ("Xvfb", "dbus-daemon") if shutil.which(tool) is None]
    if not os.access(BUS_LAUNCHER, os.X_OK):
        missing.append(BUS_LAUNCHER + " (at-spi2-core)")
    try:
        import gi
        gi.require_version("Atspi", "2.0")
    except (ImportError, ValueError):
        missing.append("python3-gi with gir1.2-atspi-2.0")
    if missing:
        print("skipped: not installed: " + ", ".join(missing) + "; run scripts/install-deps")
        sys.exit(SKIP)


def descendants(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child
            yield from descendants(child)


def main():
    skip_unless_installed()
    program, recordings = sys.argv[1], os.path.abspath(sys.argv[2])
    desktop = Desktop()
    home = tempfile.mkdtemp(prefix="quorvane-atspi-")
    try:
        if check(desktop.start(home), "the X server accepts connections"):
            # A copy of the program keeps its settings file in the temporary folder.
            copy = os.path.join(home, "Quorvane")
            shutil.copy(program, copy)
            env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
            window = desktop.run([copy], env=env, cwd=home)

            import gi
            gi.require_version("Atspi", "2.0")
            from gi.repository import Atspi
            # get_value_iface and its kin are what Debian 12's libatspi offers on every version CI may meet
            warnings.simplefilter("ignore", DeprecationWarning)
            Atspi.init()
            read_window(Atspi)
            window.terminate()
            window.wait(timeout=10)
            # Until the registry drops the program that left, asking it for its nodes waits for D-Bus timeouts.
            check(wait_for(lambda: not any_quorvane(Atspi)), "the first program leaves the accessibility bus")
            desktop.run([copy] + [os.path.join(recordings, name) for name in ("two-audio.ts", "clip.mkv")],
                        env=env, cwd=home)
            read_set_view(Atspi)
    finally:
        desktop.stop()
        shutil.rmtree(home, ignore_errors=True)
    for failure in failures:
        print("FAILED: " + failure)
    print("%s checks failed" % len(failures) if failures else "all checks passed")
    return 1 if failures else 0


def read_window(Atspi):
    # The program is there once its window shows its controls, among them the button 計算.
    def application():
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == "Quorvane" and app.get_child_count() > 0 and any(
                    node.get_name() == "計算" for node in descendants(app.get_child_at_index(0))):
                return app
        return None

    app = wait_for(application)
    if not check(app is not None, "the program appears on the accessibility bus"):
        return
    frame = app.get_child_at_index(0)
    check(frame.get_role() == Atspi.Role.FRAME, "the window is a frame, not %s" % frame.get_role_name())
    check(frame.get_name() == "Quorvane", "the window is named Quorvane, not %r" % frame.get_name())

    nodes = list(descendants(frame))
    by_name = {node.get_name(): node for node in nodes}

    radios = ["記憶容量", "ビデオビットレート", "音声ビットレート", "録画時間"]
    for name in radios:
        node = by_name.get(name)
        if not check(node is not None and node.get_role() == Atspi.Role.RADIO_BUTTON,
                     "%s is a radio button" % name):
            continue
        check(node.get_state_set().contains(Atspi.StateType.CHECKED) == (name == "記憶容量"),
              "only 記憶容量 is checked (%s)" % name)
    group = by_name["記憶容量"].get_parent() if "記憶容量" in by_name else None
    if check(group is not None, "the radio buttons have a parent"):
        members = [group.get_child_at_index(i).get_name() for i in range(group.get_child_count())]
        check(members == radios, "the four radio buttons make one group, not %r" % members)

    inputs = {
        "記憶容量 （MBytes）": (Atspi.Role.TEXT, "（MBytes）", 0.0, ""),
        "ビデオビットレート （KBit/s）": (Atspi.Role.TEXT, "（KBit/s）", 1000.0, "1,000"),
        "音声ビットレート （KBit/s）": (Atspi.Role.TEXT, "（KBit/s）", 128.0, "128"),
        "録画時間 （hh:mm:ss）": (Atspi.Role.SPIN_BUTTON, "（hh:mm:ss）", 1800.0, "0:30:00"),
    }
    for name, (role, unit, value, text) in inputs.items():
        node = by_name.get(name)
        if not check(node is not None, "an input is named %s" % name):
            continue
        check(node.get_role() == role, "%s is a %s, not %s" % (name, role.value_nick, node.get_role_name()))
        # A screen reader speaks a labelling caption instead of the name, and the unit alone tells no row.
        labels = [target.get_name()
                  for relation in node.get_relation_set()
                  if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY
                  for target in (relation.get_target(i) for i in range(relation.get_n_targets()))]
        check(labels == [], "%s is named by its row and unit, not labelled by %r" % (name, labels))
        label = by_name.get(unit)
        check(label is not None and label.get_role() == Atspi.Role.LABEL, "the unit %s is a label" % unit)
        number = node.get_value_iface()
        if check(number is not None, "%s has a value" % name):
            check(number.get_current_value() == value, "%s has the value %s, not %s"
                  % (name, value, number.get_current_value()))
            if role == Atspi.Role.SPIN_BUTTON:
                check((number.get_minimum_value(), number.get_maximum_value()) == (0.0, 86399.0),
                      "the picker's range is 0..86399, not %s..%s"
                      % (number.get_minimum_value(), number.get_maximum_value()))
        shown = node.get_text_iface()
        check(shown is not None and shown.get_text(0, -1) == text, "%s shows %r" % (name, text))

    # What 計算 stores the streams in, as the line under the button row says it.
    line = by_name.get("コンテナ：計算式どおり")
    check(line is not None and line.get_role() == Atspi.Role.LABEL,
          "a label under the buttons says the container is the formula")

    # An impossible calculation: the video bit rate over a recording time of 0:00:00.
    radio, picker, button = (by_name.get(name) for name in ("ビデオビットレート", "録画時間 （hh:mm:ss）", "計算"))
    if not check(None not in (radio, picker, button) and button.get_role() == Atspi.Role.PUSH_BUTTON,
                 "the radio button, the named picker and the push button 計算 are there to make an error"):
        return
    radio.get_action_iface().do_action(0)
    picker.get_value_iface().set_current_value(0)
    button.get_action_iface().do_action(0)

    def alert():
        return next((node for node in descendants(app) if node.get_role() == Atspi.Role.ALERT), None)

    box = wait_for(alert)
    if check(box is not None, "the error box is announced as an alert"):
        message = "エラー：録画時間が小さ過ぎます."
        said = [box.get_name(), box.get_description()] + [node.get_name() for node in descendants(box)]
        check(message in said, "the alert carries its message, not %r" % said)


def any_quorvane(Atspi):
    desktop = Atspi.get_desktop(0)
    return any(app is not None and app.get_name() == "Quorvane"
               for app in (desktop.get_child_at_index(i) for i in range(desktop.get_child_count())))


def labels_of(node, Atspi):
    return [target.get_name()
            for relation in node.get_relation_set()
            if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY
            for target in (relation.get_target(i) for i in range(relation.get_n_targets()))]


def read_set_view(Atspi):
    """The window's button opens the dialog of the two recordings: a table of their values under column headers,
    named buttons, labelled choices; 合わせる adds the plan's columns, and with them エンコード… can be pressed."""
    opener = "録画の一覧（2 件）…"

    def set_button():
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is None or app.get_name() != "Quorvane":
                continue
            # the button shows once the files are read, after libatspi may have kept the window's children
            app.clear_cache()
            for node in descendants(app):
                if node.get_name() == opener and node.get_role() == Atspi.Role.PUSH_BUTTON:
                    return app, node
        return None

    found = wait_for(set_button)
    if not check(found is not None, "the window shows a push button %s once the set is open" % opener):
        return
    app, button = found
    button.get_action_iface().do_action(0)

    def dialog():
        return next((app.get_child_at_index(i) for i in range(app.get_child_count())
                     if app.get_child_at_index(i).get_role() == Atspi.Role.DIALOG
                     and app.get_child_at_index(i).get_name() == "録画の一覧"), None)

    shown = wait_for(dialog)
    if not check(shown is not None, "the button opens a dialog named 録画の一覧"):
        return
    nodes = list(descendants(shown))
    table = next((node for node in nodes if node.get_role() == Atspi.Role.TABLE), None)
    if check(table is not None and table.get_name() == "録画の一覧", "the recordings are a table named 録画の一覧"):
        cells = table.get_table_iface()
        headers = ["ファイル", "録画時間", "サイズ\n（MB）", "ビデオ\n（kbit/s）", "音声\n（kbit/s）", "画面サイズ",
                   "フレーム\nレート", "ビット/画素"]
        shown_headers = [cells.get_column_description(i) for i in range(cells.get_n_columns())]
        check(shown_headers == headers, "the table's column headers are %r, not %r" % (headers, shown_headers))
        check(cells.get_n_rows() == 2, "the table has a row per recording, not %d" % cells.get_n_rows())
        first = [cells.get_accessible_at(0, i).get_name() for i in range(cells.get_n_columns())]
        expected = ["two-audio.ts", "0:00:04", "0.7", "1,059", "320", "320×240", "25", "0.552"]
        check(first == expected, "the first row's cells say %r, not %r" % (expected, first))
        check(cells.get_accessible_at(1, 0).get_name() == "clip.mkv", "the second row is clip.mkv")

    by_name = {node.get_name(): node for node in nodes}
    for name in ("追加…", "削除", "合わせる", "エンコード…", "エンコード用スクリプトを書き出す…", "閉じる"):
        node = by_name.get(name)
        check(node is not None and node.get_role() == Atspi.Role.PUSH_BUTTON, "%s is a push button" % name)
    encode = by_name.get("エンコード…")
    if encode is not None:
        check(not encode.get_state_set().contains(Atspi.StateType.ENABLED), "エンコード… waits for a plan")
    choices = {tuple(labels_of(node, Atspi)): node for node in nodes if node.get_role() == Atspi.Role.COMBO_BOX}
    for caption in ("メディア(M)", "形式(F)", "各録画で揃えるもの(S)"):
        check((caption,) in choices, "a choice is labelled %s (the labels are %r)" % (caption, list(choices)))
    spins = {tuple(labels_of(node, Atspi)): node for node in nodes if node.get_role() == Atspi.Role.SPIN_BUTTON}
    for caption, value in (("枚数(D)", "1 枚"), ("最低の画質(Q)", "既定")):
        spin = spins.get((caption,))
        if check(spin is not None, "a spin box is labelled %s (the labels are %r)" % (caption, list(spins))):
            text = spin.get_text_iface()
            shown = text.get_text(0, text.get_character_count()) if text is not None else None
            check(shown == value, "%s says %r, not %r" % (caption, value, shown))

    fit = by_name.get("合わせる")
    if table is None or fit is None:
        return
    fit.get_action_iface().do_action(0)
    columns = wait_for(lambda: table.get_table_iface().get_n_columns() == 12)
    if check(columns, "合わせる adds the plan's four columns to the table"):
        cells = table.get_table_iface()
        headers = ["計画ビデオ\n（kbit/s）", "計画音声\n（kbit/s）", "予測サイズ\n（MB）", "上限"]
        shown_headers = [cells.get_column_description(i) for i in range(8, 12)]
        check(shown_headers == headers, "the plan's column headers are %r, not %r" % (headers, shown_headers))
        # the recording's own audio rate, which the plan keeps
        planned = cells.get_accessible_at(0, 9).get_name()
        check(planned == "320", "the first row's planned audio says 320, not %r" % planned)
    if encode is not None:
        check(wait_for(lambda: encode.get_state_set().contains(Atspi.StateType.ENABLED)),
              "エンコード… can be pressed once there is a plan")


if __name__ == "__main__":
    sys.exit(main())
