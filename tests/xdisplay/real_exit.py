#!/usr/bin/env python3
"""The built editor on a copy of the sample plan, on the X display of DISPLAY, started directly or by
the launcher's "前回の続き": the whole plan is selected and deleted with the keys a user presses, the
editor is closed (File > 終了, or the window manager's close of the frame), the save prompt is answered,
and the programs must end with exit code 0 and, under the sanitizers, with no report. Keys, clicks and
the close come through the X server (XTest, a client message), as a user's would; nothing in the
programs is there for this test.

Usage: real_exit.py <kestrum> <sample plan> [menu|window|launcher ...]"""
import ctypes
import os
import shutil
import subprocess
import sys
import tempfile
import time

x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
Window = ctypes.c_ulong
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = Window
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XQueryTree.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                           ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSetInputFocus.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_ulong]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x11.XGetWindowProperty.argtypes = [ctypes.c_void_p, Window, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
                                   ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
x11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, Window, Window, ctypes.c_int, ctypes.c_int,
                                      ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                      ctypes.POINTER(Window)]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", Window), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", Window), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(XWindowAttributes)]

display = None


def title(w):
    utf8 = x11.XInternAtom(display, b"UTF8_STRING", 0)
    name = x11.XInternAtom(display, b"_NET_WM_NAME", 0)
    kind, fmt, count, after = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
    data = ctypes.c_void_p()
    if x11.XGetWindowProperty(display, w, name, 0, 1024, 0, utf8, ctypes.byref(kind), ctypes.byref(fmt),
                              ctypes.byref(count), ctypes.byref(after), ctypes.byref(data)) != 0:
        return ""
    if not data.value:
        return ""
    text = ctypes.string_at(data.value, count.value).decode("utf-8", "replace")
    x11.XFree(data)
    return text


def shown_windows():
    """The mapped top-level windows, each as (window, title, width, height)."""
    root, parent = Window(), Window()
    children, count = ctypes.POINTER(Window)(), ctypes.c_uint()
    x11.XQueryTree(display, x11.XDefaultRootWindow(display), ctypes.byref(root), ctypes.byref(parent),
                   ctypes.byref(children), ctypes.byref(count))
    found = []
    for i in range(count.value):
        w = children[i]
        a = XWindowAttributes()
        if x11.XGetWindowAttributes(display, w, ctypes.byref(a)) and a.map_state == 2 and not a.override_redirect:
            found.append((w, title(w), a.width, a.height))
    if children:
        x11.XFree(children)
    return found


def wait_for(what, test, seconds, process):
    end = time.time() + seconds
    while time.time() < end:
        if process.poll() is not None:
            sys.exit(f"the editor ended ({process.returncode}) while waiting for {what}")
        value = test()
        if value:
            return value
        time.sleep(0.2)
    sys.exit(f"no {what} within {seconds} s; windows: {shown_windows()}")


def focus(w):
    x11.XSetInputFocus(display, w, 2, 0)  # RevertToParent, CurrentTime
    x11.XSync(display, 0)
    time.sleep(0.5)


def key(name, *modifiers):
    codes = [x11.XKeysymToKeycode(display, x11.XStringToKeysym(m.encode())) for m in modifiers]
    code = x11.XKeysymToKeycode(display, x11.XStringToKeysym(name.encode()))
    for c in codes:
        xtst.XTestFakeKeyEvent(display, c, 1, 0)
    xtst.XTestFakeKeyEvent(display, code, 1, 0)
    xtst.XTestFakeKeyEvent(display, code, 0, 0)
    for c in reversed(codes):
        xtst.XTestFakeKeyEvent(display, c, 0, 0)
    x11.XSync(display, 0)
    time.sleep(0.7)


def click(w, x, y):
    """A left click at (x, y) of the window."""
    rx, ry, child = ctypes.c_int(), ctypes.c_int(), Window()
    x11.XTranslateCoordinates(display, w, x11.XDefaultRootWindow(display), x, y, ctypes.byref(rx),
                              ctypes.byref(ry), ctypes.byref(child))
    xtst.XTestFakeMotionEvent(display, -1, rx.value, ry.value, 0)
    x11.XSync(display, 0)
    time.sleep(0.3)
    xtst.XTestFakeButtonEvent(display, 1, 1, 0)
    xtst.XTestFakeButtonEvent(display, 1, 0, 0)
    x11.XSync(display, 0)
    time.sleep(0.7)


def close_by_window_manager(w):
    event = XEvent()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = w
    event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event.xclient.data[1] = 0
    x11.XSendEvent(display, w, 0, 0, ctypes.byref(event))
    x11.XSync(display, 0)


def sanitizer_reports(work):
    """The sanitizer logs of the folder that report something: a log that only lists the suppressions
    used is no report."""
    return [text for text in (open(os.path.join(work, f), errors="replace").read()
                              for f in os.listdir(work) if f.startswith("sanitizer"))
            if "ERROR:" in text or "runtime error" in text]


def run(kestrum, sample, close, answer):
    """One run; the answer to the save prompt is "Yes" (Return) or "No" (the No button's key)."""
    with tempfile.TemporaryDirectory() as work:
        # The program folder of a copy, so that what the editor keeps there stays out of the build.
        program = os.path.join(work, "program")
        source = os.path.dirname(kestrum)
        shutil.copytree(source, program, ignore=lambda folder, names: [n for n in names if n in ("kestrum", "kestmenu")])
        for name in ("kestrum", "kestmenu"):
            try:
                os.link(os.path.join(source, name), os.path.join(program, name))
            except OSError:
                shutil.copy2(os.path.join(source, name), os.path.join(program, name))
        plan = os.path.join(work, "物件", "サンプル住宅.jxz")
        os.makedirs(os.path.dirname(plan))
        shutil.copy2(sample, plan)
        before = open(plan, "rb").read()
        env = dict(os.environ)
        for name in ("XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CACHE_HOME"):
            folder = os.path.join(work, name)
            os.makedirs(folder, mode=0o700)
            env[name] = folder
        env["QT_QPA_PLATFORM"] = "xcb"
        # A Japanese user, as the launcher asks of its user.
        env["LANG"] = "ja_JP.UTF-8"
        for name in ("LC_ALL", "LC_MESSAGES"):
            env.pop(name, None)
        report = os.path.join(work, "sanitizer")
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS"):
            env[name] = (env.get(name, "") + ":log_path=" + report).lstrip(":")
        if close == "launcher":
            # The launcher's "前回の続き" starts the editor on the plan its ini names.
            with open(os.path.join(program, "kestmenu.ini"), "w", encoding="cp932", newline="") as ini:
                ini.write("[File]\r\nZumenFile1=" + plan.replace("/", "\\") + "\r\n")
            command = [os.path.join(program, "kestmenu")]
        else:
            command = [os.path.join(program, "kestrum"), plan]
        process = subprocess.Popen(command, env=env, cwd=os.path.dirname(plan), stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT)
        try:
            if close == "launcher":
                launcher = wait_for("launcher", lambda: next((w for w in shown_windows() if w[2] > 400), None),
                                    120, process)
                time.sleep(2)
                click(launcher[0], 90, 111)
            frame = wait_for("editor", lambda: next((w for w in shown_windows() if "[" in w[1]), None), 120,
                             process)
            if close == "launcher":
                wait_for("the launcher hidden", lambda: all(w[0] != launcher[0] for w in shown_windows()), 60,
                         process)
            time.sleep(3)
            focus(frame[0])
            click(frame[0], 760, 600)  # on the canvas, beside the house: the keys go to the plan
            key("a", "Control_L")  # 全てを選択
            key("Delete")
            if close in ("menu", "launcher"):
                key("f", "Alt_L")  # ﾌｧｲﾙ(&F); 終了 is its last item
                key("Up")
                key("Return")
            else:
                close_by_window_manager(frame[0])
            others = (frame[0], launcher[0] if close == "launcher" else None)
            prompt = wait_for("save prompt", lambda: next((w for w in shown_windows() if w[0] not in others), None),
                              60, process)
            focus(prompt[0])
            if answer == "Yes":
                key("Return")
            else:
                key("Tab")  # from Yes to No
                key("space")
            if close == "launcher":
                # The launcher shows again once the editor has ended; then it is closed.
                back = wait_for("launcher again", lambda: next((w for w in shown_windows() if w[2] > 400 and "[" not in w[1]), None),
                                120, process)
                time.sleep(1)
                close_by_window_manager(back[0])
            code = process.wait(timeout=120)
        finally:
            if process.poll() is None:
                process.kill()
        output = process.stdout.read().decode("utf-8", "replace")
        reports = sanitizer_reports(work)
        after = open(plan, "rb").read()
        failures = []
        if code != 0:
            failures.append(f"exit code {code}")
        if reports:
            failures.append("sanitizer report:\n" + "\n".join(reports))
        if any(mark in output for mark in ("runtime error:", "ERROR: AddressSanitizer", "ERROR: LeakSanitizer")):
            failures.append("sanitizer report in the output")
        if "shared QObject was deleted directly" in output:
            failures.append("Qt warned of an object deleted twice")
        if answer == "Yes" and after == before:
            failures.append("the saved plan is the plan that was opened: the edit did not happen")
        if answer == "No" and after != before:
            failures.append("the plan was written although the prompt was answered No")
        name = {"menu": "File > 終了", "window": "the frame closed", "launcher": "started by the launcher"}[close]
        name += f", save prompt answered {answer}"
        if failures:
            print(f"{name}: FAILED\n" + "\n".join(failures) + "\n--- output ---\n" + output)
            return False
        print(f"{name}: exit code 0, no report")
        return True


def main():
    global display
    kestrum, sample = sys.argv[1], sys.argv[2]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("no X display")
    ok = True
    for close, answer in (("menu", "Yes"), ("window", "No"), ("launcher", "Yes")):
        if len(sys.argv) > 3 and close not in sys.argv[3:]:
            continue
        ok = run(kestrum, sample, close, answer) and ok
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
