"""What the whole-program tests share: a program folder of their own, the
programs started under Wine, and the wintool helper that reads the desktop."""
import atexit
import os
import shutil
import subprocess
import time
import unittest

BUILD = os.environ.get("LM_BUILD_DIR", os.path.join(os.path.dirname(__file__), "..", "..", "build"))
SOURCE = os.environ.get("LM_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
WINTOOL = os.path.join(BUILD, "tests", "wintool.exe")
LANTERNMOTH = os.path.join(BUILD, "Source", "Lanternmoth.exe")
PREFERENCES = os.path.join(BUILD, "Preferences", "Preferences.exe")
SAMPLE_DATA = os.path.join(SOURCE, "sample", "Data")

DISPLAY_NAME = "ランタンモス"
MAIN_TITLE = DISPLAY_NAME + "_Main_Window"
OBJECT_TITLE = DISPLAY_NAME + "_Object_Window"


# The session of the program's users, which scripts/common.sh makes: its
# locale folder gives every machine the same Japanese Wine session.
SESSION_LANG = "ja_JP.UTF-8"
LOCALES = os.path.join(BUILD, "locale")


def wine_env(lang=SESSION_LANG, locale=None):
    """The environment of a Wine process: this build's prefix and the
    session's locale, whatever the caller's shell holds. locale, when given,
    is the program's whole locale (LC_ALL), which Wine adopts as the user's
    locale even without the system's locale files."""
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANGUAGE"}
    env.setdefault("WINEPREFIX", os.path.join(BUILD, "wineprefix"))
    env.setdefault("WINEDEBUG", "-all")
    # No debugger: a crashing program ends at once instead of hanging the test.
    env["WINEDLLOVERRIDES"] = "mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d"
    env["LANG"] = lang
    env["LOCPATH"] = LOCALES
    if locale is not None:
        env["LC_ALL"] = locale
    return env


def escaped(arg):
    """An argument for the helper in ASCII, whatever Wine's locale: other
    characters and the backslash as \\uXXXX (UTF-16 units), which it reads back."""
    out = []
    for unit in memoryview(str(arg).encode("utf-16-le")).cast("H"):
        out.append(chr(unit) if 0x20 <= unit < 0x7f and unit != 0x5c else "\\u%04x" % unit)
    return "".join(out)


def wintool_command(*args):
    """The command line that runs the helper with args."""
    return ["wine", WINTOOL, *map(escaped, args)]


def wintool(*args, timeout=60):
    """Runs the helper and answers its exit code and output lines."""
    done = subprocess.run(wintool_command(*args), env=wine_env(),
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=timeout)
    return done.returncode, done.stdout.decode("utf-8", "replace").splitlines()


class Window:
    def __init__(self, line):
        f = line.split("\t")
        self.handle, self.pid, self.visible = f[0], int(f[1]), f[2] == "1"
        self.exstyle = int(f[3], 16)
        self.owner = f[4]
        self.rect = tuple(int(v) for v in f[5].split(","))
        self.cls, self.title = f[6], f[7] if len(f) > 7 else ""


def windows():
    """Top-level windows, topmost first."""
    _, lines = wintool("windows")
    return [Window(line) for line in lines if line.count("\t") >= 7]


def windows_titled(title):
    return [w for w in windows() if w.title == title]


def popup_menus():
    """The pop-up menus shown, topmost first."""
    return [w for w in windows() if w.cls == "#32768" and w.visible]


class ProgramFolder:
    """The program beside a Data folder, in a folder of the build tree."""

    def __init__(self, name, data=None):
        self.path = os.path.join(BUILD, "whole-tests", name)
        shutil.rmtree(self.path, ignore_errors=True)
        os.makedirs(self.path)
        shutil.copy(LANTERNMOTH, self.path)
        shutil.copy(PREFERENCES, self.path)
        self.data = os.path.join(self.path, "Data")
        if data is None:
            os.makedirs(self.data)
        else:
            shutil.copytree(data, self.data)

    def add_main_character(self):
        """The smallest main character: an initial record and nothing else."""
        self.add_entry("MAIN_OBJECT")
        with open(os.path.join(self.data, "MAIN_OBJECT", "main.func"), "w", encoding="utf-8") as f:
            f.write("<FUNC_INITIAL_REG>\n<SET_CONFIG>\nFuncName = Initial\n</SET_CONFIG>\n</FUNC_INITIAL_REG>\n")

    def add_entry(self, name, folder=True):
        target = os.path.join(self.data, name)
        if folder:
            os.makedirs(target, exist_ok=True)
        else:
            open(target, "wb").close()

    def start(self, lang=SESSION_LANG, locale=None):
        return subprocess.Popen(["wine", os.path.join(self.path, "Lanternmoth.exe")], env=wine_env(lang, locale),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def wait_until(predicate, timeout=20.0, interval=0.2):
    end = time.time() + timeout
    while time.time() < end:
        value = predicate()
        if value:
            return value
        time.sleep(interval)
    return predicate()


def message_box(timeout_ms=20000, press=True):
    """Caption and text of the next message box (pressing its button), or None."""
    code, lines = wintool("msgbox", timeout_ms, "press" if press else "", timeout=timeout_ms / 1000 + 30)
    if code != 0 or not lines:
        return None
    return lines[0], "\n".join(lines[1:])


def forget_button_presses():
    """Asks the mouse buttons once, so that the clicks of these tests leave no
    pressed-since-last-asking mark on the shared desktop: the unit tests
    that run after them read the real buttons."""
    wintool("buttons")


atexit.register(forget_button_presses)


def xdotool(*args):
    """Runs xdotool on the test display; fails when it does."""
    subprocess.run(["xdotool", *map(str, args)], check=True)


def screenshot(path):
    subprocess.run(["import", "-window", "root", path], check=True)
    return path


class WholeProgramTest(unittest.TestCase):
    """Ends every program the test started, whatever happened."""

    def setUp(self):
        self.processes = []

    def start(self, folder, **kw):
        p = folder.start(**kw)
        self.processes.append(p)
        return p

    def tearDown(self):
        for p in self.processes:
            if p.poll() is None:
                wintool("close", MAIN_TITLE)
                try:
                    p.wait(10)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()


PARAMTOOL = os.path.join(BUILD, "tests", "paramtool.exe")


def windows_path(path):
    """The Wine path of a file of this machine."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def write_params(path, text):
    """Writes a character's scrambled ".param" file holding text."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    done = subprocess.run(["wine", PARAMTOOL, "write", windows_path(path), text], env=wine_env(),
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
    if done.returncode != 0:
        raise RuntimeError("paramtool could not write " + path)


def read_params(path):
    """The text of a character's ".param" file, or None when there is none."""
    if not os.path.exists(path):
        return None
    done = subprocess.run(["wine", PARAMTOOL, "read", windows_path(path)], env=wine_env(),
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=60)
    return done.stdout.decode("utf-8", "replace") if done.returncode == 0 else None


def pixel(path, x, y):
    """(r, g, b) of one screenshot pixel, through ImageMagick's text form."""
    out = subprocess.run(["convert", path, "-crop", "1x1+%d+%d" % (x, y), "-depth", "8", "txt:-"],
                         check=True, stdout=subprocess.PIPE).stdout.decode()
    values = out.splitlines()[-1].split("(")[1].split(")")[0].split(",")
    return tuple(int(float(v)) for v in values[:3])


def pixels(path, rect):
    """(x, y, (r, g, b)) of every pixel inside rect (left, top, right, bottom),
    on the screen."""
    left, top, right, bottom = rect
    out = subprocess.run(["convert", path, "-crop", "%dx%d+%d+%d" % (right - left, bottom - top, left, top),
                          "-depth", "8", "txt:-"], check=True, stdout=subprocess.PIPE).stdout.decode()
    for line in out.splitlines()[1:]:
        x, y = (int(v) for v in line.split(":")[0].split(","))
        values = line.split("(")[1].split(")")[0].split(",")
        yield left + x, top + y, tuple(int(float(v)) for v in values[:3])


def link_pixels(path, rect):
    """Where the link's blue shows inside rect."""
    return [(x, y) for x, y, (r, g, b) in pixels(path, rect) if b > 150 and r < 100]


def middle(points):
    """The middle of points, rounded down."""
    return (sum(x for x, _ in points) // len(points), sum(y for _, y in points) // len(points))


def replace_in_file(path, old, new):
    """Replaces the first old in a text file of a test's Data folder; fails
    when the file no longer holds it, so a test never runs on data it did
    not mean."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    if old not in text:
        raise AssertionError("%s no longer holds %r" % (path, old))
    with open(path, "w", encoding="utf-8") as f:
        f.write(text.replace(old, new, 1))


def append_to_file(path, text):
    with open(path, "a", encoding="utf-8") as f:
        f.write(text)


def sample_moth_starting_at(name, order, records):
    """The sample in a program folder of its own, its moth starting at the
    order named, the records added to the moth's definitions."""
    folder = ProgramFolder(name, SAMPLE_DATA)
    func = os.path.join(folder.data, "Moth", "moth.func")
    replace_in_file(func, "FuncListStart = hover", "FuncListStart = " + order)
    append_to_file(func, records)
    return folder


def saved_numbers(text):
    """The numbers of a ".param" text such as {"runs":2.000000,"x":1.500000},
    by name."""
    pairs = text.strip().strip("{}").split(",")
    return {name.strip('"'): float(value) for name, value in (pair.split(":") for pair in pairs)}
