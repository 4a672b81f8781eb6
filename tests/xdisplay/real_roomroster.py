#!/usr/bin/env python3
"""The built roomroster, started from a copy of the program folder as it ships (heimen.ini, the data
folder with the engine database's template, no roomroster.ini), on the X display of DISPLAY: 新規追加
is clicked, the input box's proposal taken with Return, and OK clicked, as a user does. The program
must end with exit code 0 and no sanitizer report, with Modified=True in roomroster.ini and the new
category last in the database it made from the template, as the sqlite3 program reads it. Keys and
clicks come through the X server (XTest); nothing in the program is there for this test.

Usage: real_roomroster.py <roomroster>"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import real_exit  # noqa: E402  the X helpers

# Window positions of the dialog's buttons (it is 520 x 400, laid out as its picture test shows).
NEW_CATEGORY = (445, 88)
OK = (382, 376)


def main():
    roomroster = sys.argv[1]
    real_exit.display = real_exit.x11.XOpenDisplay(None)
    if not real_exit.display:
        sys.exit("no X display")
    source = os.path.dirname(roomroster)
    with tempfile.TemporaryDirectory() as work:
        program = os.path.join(work, "program")
        os.makedirs(program)
        shutil.copy2(os.path.join(source, "heimen.ini"), program)
        shutil.copytree(os.path.join(source, "data"), os.path.join(program, "data"))
        # What an editor run from the build folder made there is not what ships.
        database = os.path.join(program, "data", "jx_Engine3.mfl")
        if os.path.exists(database):
            os.remove(database)
        try:
            os.link(roomroster, os.path.join(program, "roomroster"))
        except OSError:
            shutil.copy2(roomroster, os.path.join(program, "roomroster"))
        env = dict(os.environ)
        env["QT_QPA_PLATFORM"] = "xcb"
        report = os.path.join(work, "sanitizer")
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS"):
            env[name] = (env.get(name, "") + ":log_path=" + report).lstrip(":")
        process = subprocess.Popen([os.path.join(program, "roomroster")], env=env, cwd=work,
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        try:
            dialog = real_exit.wait_for(
                "the dialog", lambda: next((w for w in real_exit.shown_windows() if w[1] == "部屋分類設定"), None),
                120, process)
            real_exit.time.sleep(2)
            real_exit.focus(dialog[0])
            real_exit.click(dialog[0], *NEW_CATEGORY)
            box = real_exit.wait_for(
                "the input box", lambda: next((w for w in real_exit.shown_windows() if w[1] == "分類の追加"), None),
                60, process)
            real_exit.focus(box[0])
            real_exit.key("Return")
            real_exit.wait_for("the input box closed",
                               lambda: all(w[1] != "分類の追加" for w in real_exit.shown_windows()), 60, process)
            real_exit.focus(dialog[0])
            real_exit.click(dialog[0], *OK)
            code = process.wait(timeout=120)
        finally:
            if process.poll() is None:
                process.kill()
        output = process.stdout.read().decode("utf-8", "replace")
        reports = real_exit.sanitizer_reports(work)
        failures = []
        if code != 0:
            failures.append(f"exit code {code}")
        if reports:
            failures.append("sanitizer report:\n" + "\n".join(reports))
        ini = os.path.join(program, "roomroster.ini")
        modified = open(ini, encoding="cp932").read() if os.path.exists(ini) else ""
        if "Modified=True" not in modified:
            failures.append("roomroster.ini holds no Modified=True: " + repr(modified))
        last = subprocess.run(["sqlite3", database, "SELECT 分類名 FROM 分類リスト部屋 ORDER BY DispCode DESC LIMIT 1;"],
                              capture_output=True, text=True).stdout if os.path.exists(database) else ""
        if last != "新規分類\n":
            failures.append("the last category is " + repr(last))
        temp = subprocess.run(["sqlite3", database, "SELECT COUNT(*) FROM sqlite_master WHERE name LIKE 'temp%';"],
                              capture_output=True, text=True).stdout if os.path.exists(database) else ""
        if temp != "0\n":
            failures.append("backup tables left: " + repr(temp))
        if failures:
            print("roomroster: FAILED\n" + "\n".join(failures) + "\n--- output ---\n" + output)
            sys.exit(1)
        print("roomroster: started on its own database, category added, exit code 0, no report")


if __name__ == "__main__":
    main()
