"""Randomly damaged copies of the sample, each started, clicked at and
ended as a user would; prints one line per run and a tally of the
outcomes. Not a test of its own: run it through scripts/damage.sh.

    damage_run.py [COUNT [FIRST_SEED]]

Each run seeds the two characters' ".param" files, damages one to three
things (stray tags, unknown variables, missing records and lines, flipped
bytes, cut or crafted pictures, sounds and cursors, packages), starts the
program, acts, and ends it: with the box's OK, or a close of the main
window while the box is up, or a close when no box came. An outcome is
"box" (an "Error" box, then exit code 0), "clean" (no box, exit code 0
after the close), "refused" (a box of another caption), "ended itself"
(no box, ended before the close with every value written: an Exit of a
menu), "silent" (the same without the values), "exit N" (another exit
code), "hang" (still running 20 s after its end) or "terminate" (the
runtime's last words on standard error). A run also notes a ".param" file of a character that did
load which lost its seeded value, and temporary files left in "Params"."""
import collections
import os
import random
import re
import shutil
import struct
import subprocess
import sys
import time

import harness
import package
import test_hostile_assets as hostile
from broken_sample import AWAY, LINK, SEEDED_TIME, WINGS, seed_params
from harness import MAIN_TITLE
from test_packages import password

SEEDED_KEY = {"MAIN_OBJECT": '"runs"', "Moth": '"mood"'}
FUNCS = ["MAIN_OBJECT/main.func", "MAIN_OBJECT/balloon.func", "Moth/moth.func"]
IMAGES = ["MAIN_OBJECT/balloon.png", "MAIN_OBJECT/lantern.png", "Moth/moth.png"]
LANTERN = (200, 236)
STRAY_LINES = ["<FUNC_", "<FUNC_ORDER_REG", "</FUNC_", "<SET_", "</SET_CONFIG>", "<FUNC_MOTION_REG>"]
TYPO_KEYS = re.compile(r"^(OnEvent|FuncListStart|FuncListExit|FuncListEvent|Condition|SaveValue|PosX|PosY|"
                       r"AddMenuItem|LinkText|CallBalloon|PlayOneShot|ListHitEvent)\b.*$", re.M)
NAME_KEYS = re.compile(r"^(FuncListStart|FuncListExit|FuncListEvent|FuncNameMotion|FuncNameTextStyle) = .*$", re.M)


def read_text(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def write_text(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def write_bytes(path, data):
    with open(path, "wb") as f:
        f.write(data)


def flipped(data, rnd, count):
    data = bytearray(data)
    for _ in range(count):
        if data:
            data[rnd.randrange(len(data))] = rnd.randrange(256)
    return bytes(data)


def crafted_file(rnd):
    """A picture or cursor whose header asks for more than it holds, or junk."""
    images = hostile.hostile_images()
    cursors = hostile.hostile_cursors()
    kind = rnd.choice(["image", "cursor", "runs", "ani", "junk"])
    if kind == "image":
        return rnd.choice(images)
    if kind == "cursor":
        return rnd.choice(cursors)
    if kind == "runs":
        return "runs.tga", hostile.tga_runs(rnd.choice([64, 20000, 65535]), rnd.choice([64, 16385]),
                                            rnd.randrange(1, 5000))
    if kind == "ani":
        return "frames.ani", flipped(hostile.animated_cursor_with_a_frame_past_its_list(), rnd, rnd.randint(1, 6))
    return "junk", bytes(rnd.randrange(256) for _ in range(rnd.randrange(400)))


def damage(data, rnd):
    """Damages the copy once; answers what was done."""
    kind = rnd.choice(["stray", "typo", "typo", "record", "line", "bytes", "picture", "crafted", "sound", "cursor",
                       "package", "cut package", "renamed", "nowhere"])
    func = os.path.join(data, rnd.choice(FUNCS))
    short = os.path.relpath(func, data)
    if kind == "stray":
        lines = read_text(func).split("\n")
        at = rnd.randrange(len(lines) + 1)
        lines.insert(at, rnd.choice(STRAY_LINES))
        write_text(func, "\n".join(lines))
        return "stray tag %s:%d" % (short, at)
    if kind == "typo":
        text = read_text(func)
        found = list(TYPO_KEYS.finditer(text))
        if not found:
            return "nothing to misspell in " + short
        m = rnd.choice(found)
        line = m.group(0)
        if "=" in line and rnd.random() < 0.6:
            new = line + rnd.choice([" * $typo", " + $typo", "$typo", " nowhere", ")", ' "', " ,"])
        else:
            new = line.replace("(", "($typo, ", 1) if "(" in line else line + " $typo"
        write_text(func, text[:m.start()] + new + text[m.end():])
        return "typo %s: %s" % (short, new[:60])
    if kind == "record":
        text = read_text(func)
        blocks = list(re.finditer(r"<FUNC_(\w+)>.*?</FUNC_\1>", text, re.S))
        m = rnd.choice(blocks)
        write_text(func, text[:m.start()] + text[m.end():])
        return "record gone %s: %s" % (short, re.search(r"FuncName = (\S+)", m.group(0)).group(1))
    if kind == "line":
        lines = read_text(func).split("\n")
        at = rnd.randrange(len(lines))
        gone = lines.pop(at)
        write_text(func, "\n".join(lines))
        return "line gone %s:%d %s" % (short, at, gone[:40])
    if kind == "bytes":
        write_bytes(func, flipped(read_bytes(func), rnd, rnd.randint(1, 4)))
        return "bytes flipped in " + short
    if kind in ("picture", "crafted"):
        picture = rnd.choice(IMAGES)
        path = os.path.join(data, picture)
        if kind == "crafted":
            name, crafted = crafted_file(rnd)
            write_bytes(path, crafted)
            return "%s holds %s" % (picture, name)
        old = read_bytes(path)
        write_bytes(path, old[:rnd.randrange(len(old))] if rnd.random() < 0.5 else flipped(old, rnd, 8))
        return "picture damaged: " + picture
    if kind == "sound":
        path = os.path.join(data, "Moth", "chirp.wav")
        old = bytearray(read_bytes(path))
        if rnd.random() < 0.5:
            write_bytes(path, bytes(old[:rnd.randrange(60)]))
        else:
            old[4:8] = struct.pack("<I", rnd.choice([0xFFFFFFFF, 0, 7]))
            old[40:44] = struct.pack("<I", rnd.choice([0xFFFFFFFF, 0x7FFFFFFF, 1]))
            write_bytes(path, bytes(old))
        return "sound damaged"
    if kind == "cursor":
        name, crafted = crafted_file(rnd)
        file = rnd.choice(["c.cur", "c.ani"])
        write_bytes(os.path.join(data, "Moth", file), crafted)
        moth = os.path.join(data, "Moth", "moth.func")
        key = 'CursorName = "%s"' % file if rnd.random() < 0.5 else 'CursorNameNormal = "%s"' % file
        anchor = "FuncName = hover\n" if key.startswith("CursorName ") else "FuncName = Initial\n"
        write_text(moth, read_text(moth).replace(anchor, anchor + key + "\n", 1))
        return "%s holds %s (%s)" % (file, name, key.split(" ")[0])
    if kind in ("package", "cut package"):
        folder = os.path.join(data, "Moth")
        entries = [package.Entry("Moth\\" + name, read_bytes(os.path.join(folder, name)))
                   for name in sorted(os.listdir(folder))]
        built = package.build(entries, password())
        if kind == "cut package":
            built = flipped(built, rnd, rnd.randint(1, 6)) if rnd.random() < 0.5 else built[:rnd.randrange(len(built))]
        shutil.rmtree(folder)
        write_bytes(os.path.join(data, "Moth.vrn"), built)
        return kind
    if kind == "renamed":
        text = read_text(func)
        names = re.findall(r'"(\w+)"', text)
        if not names:
            return "nothing to rename in " + short
        name = rnd.choice(names)
        write_text(func, text.replace('"%s"' % name, '"%sX"' % name, 1))
        return "renamed %s in %s" % (name, short)
    text = read_text(func)
    found = list(NAME_KEYS.finditer(text))
    if not found:
        return "no record name in " + short
    m = rnd.choice(found)
    write_text(func, text[:m.start()] + m.group(1) + " = nowhere" + text[m.end():])
    return "%s = nowhere in %s" % (m.group(1), short)


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def keys(count):
    for _ in range(count):
        xdotool("key", "Down")
        time.sleep(0.1)
    xdotool("key", "Return")


def act(rnd):
    """Does one thing a user would; answers its name."""
    what = rnd.choice(["click moth", "right click moth", "moth menu item", "click lantern", "double click moth",
                       "drag moth", "tray menu item", "tray left click", "balloon link", "wait"])
    if what == "click moth":
        xdotool("mousemove", *WINGS, "click", 1)
    elif what == "right click moth":
        xdotool("mousemove", *WINGS, "click", 3)
        time.sleep(0.5)
        xdotool("key", "Escape")
    elif what == "moth menu item":
        xdotool("mousemove", *WINGS, "click", 3)
        time.sleep(1)
        keys(rnd.randint(1, 5))
    elif what == "click lantern":
        xdotool("mousemove", *LANTERN, "click", 1)
    elif what == "double click moth":
        xdotool("mousemove", *WINGS, "click", "--repeat", 2, "--delay", 120, 1)
    elif what == "drag moth":
        xdotool("mousemove", *WINGS, "mousedown", 1)
        for step in range(1, 5):
            time.sleep(0.1)
            xdotool("mousemove", WINGS[0] + 10 * step, WINGS[1] + 5 * step)
        xdotool("mouseup", 1)
    elif what == "tray menu item":
        xdotool("mousemove", *AWAY)
        harness.wintool("post", MAIN_TITLE, 0x8002, 0, 0x204)
        time.sleep(1)
        keys(rnd.randint(1, 3))
    elif what == "tray left click":
        harness.wintool("post", MAIN_TITLE, 0x8002, 0, 0x201)
    elif what == "balloon link":
        xdotool("mousemove", *LANTERN, "click", 1)
        time.sleep(3)
        xdotool("mousemove", *LINK, "click", 1)
    else:
        time.sleep(1)
    return what


def one_run(seed):
    rnd = random.Random(seed)
    folder = harness.ProgramFolder("damage-%d" % seed, harness.SAMPLE_DATA)
    done = []
    for _ in range(rnd.choice([1, 1, 1, 2, 3])):
        try:
            done.append(damage(folder.data, rnd))
        except (FileNotFoundError, IndexError):
            done.append("a damage found its file gone")
    params = seed_params(folder)
    errors = os.path.join(folder.path, "stderr.txt")
    with open(errors, "wb") as err:
        p = subprocess.Popen(["wine", os.path.join(folder.path, "Lanternmoth.exe")], env=harness.wine_env(),
                             stdout=subprocess.DEVNULL, stderr=err)
        box = harness.message_box(timeout_ms=3000, press=False)
        for _ in range(rnd.randint(1, 3)):
            if box is not None or p.poll() is not None:
                break
            done.append(act(rnd))
            time.sleep(0.7)
            box = harness.message_box(timeout_ms=700, press=False)
        if box is None and p.poll() is None:
            box = harness.message_box(timeout_ms=1500, press=False)
        silent = box is None and p.poll() is not None
        if box is not None:
            # A box that came before the main window had its title can only be answered.
            if rnd.random() < 0.25 and harness.wintool("close", MAIN_TITLE)[0] == 0:
                done.append("closed while the box was up")
            else:
                harness.message_box(timeout_ms=2000, press=True)
        elif p.poll() is None:
            harness.wintool("close", MAIN_TITLE)
            late = harness.message_box(timeout_ms=3000, press=False)
            if late is not None:
                box = late
                harness.message_box(timeout_ms=2000, press=True)
        try:
            code = p.wait(20)
        except subprocess.TimeoutExpired:
            code = None
            p.kill()
            p.wait()
    with open(errors, "rb") as f:
        terminated = b"terminate called" in f.read()
    if terminated:
        outcome = "terminate"
    elif code is None:
        outcome = "hang"
    elif code != 0:
        outcome = "exit %d" % code
    elif silent:
        # The Exit of a menu ends the program with its values written.
        written = all(os.path.getmtime(path) > SEEDED_TIME for path in params.values())
        outcome = "ended itself" if written else "silent"
    elif box is None:
        outcome = "clean"
    elif box[0] == "Error":
        outcome = "box"
    else:
        outcome = "refused"
    notes = []
    for name, path in params.items():
        written = os.path.getmtime(path) > SEEDED_TIME
        text = harness.read_params(path) or ""
        if written and SEEDED_KEY[name] not in text:
            notes.append("%s lost its value: %s" % (name, text[:60]))
        if outcome == "clean" and not written:
            notes.append(name + " not written")
    left = [f for f in os.listdir(os.path.dirname(params["Moth"])) if not f.endswith(".param")]
    if left:
        notes.append("left in Params: " + ", ".join(left))
    shutil.rmtree(folder.path, ignore_errors=True)
    return outcome, box, done, notes


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 100
    first = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    tally = collections.Counter()
    noted = 0
    for seed in range(first, first + count):
        outcome, box, done, notes = one_run(seed)
        tally[outcome] += 1
        noted += bool(notes)
        print("%d\t%s\t%s\t%s\t%s" % (seed, outcome, box[1] if box else "", "; ".join(done), "; ".join(notes)),
              flush=True)
    print("tally: " + ", ".join("%s %d" % item for item in tally.most_common()) + "; runs with notes %d" % noted)


if __name__ == "__main__":
    main()
