#!/usr/bin/env python3
"""Hostile worlds: the real program started into files and folders drawn at random and pushed around by
another X client, with its invariants checked after every step.

    python3 hostile_world.py PROGRAM WORK

runs under an X server ($DISPLAY, no window manager) set up by hostile_world.sh. From a seed it draws a
world: for every path the program touches one kind of thing (missing, a file, a folder, a pipe, a socket,
a device node, a link, unreadable, read-only, a stale lock ...), who runs it (root or an ordinary user)
and how the XDG variables are set, and a script of outside events (keys and clicks, windows destroyed or
unmapped, the focus taken away, a selection owner that vanishes while a paste waits on it, kill -9). A
second generator of the seed widens the world: the stored value in a form Qt would unpack (a variant
nested 40,000 deep, a byte array, a list) or longer than any date, an error output whose reader has
gone, Qt's options on the command line, a HOME whose name is not UTF-8, a work area that is empty, tiny
or offset, a window manager that answers with absurd frame extents, the store's lock turning into a
pipe while the program runs, File > Exit, a session bus that never answers, one of the world's own or one
that never answers a call, a stored date in the future, and the output switched off, shrunk or given back
while the program runs (xrandr). A third draws the desktop's accessibility bus (with a live session bus,
without which Qt never looks for it): one that never answers, or one whose registry of programs never
answers. A fourth adds pastes from a selection holder (selection_owner.py) that never answers, answers
four seconds late or stalls an incremental transfer, by Shift+Insert, a middle click or the context menu.
It checks that the program never crashes, that its main thread answers _NET_WM_PING within a second, that
it is never alive for more than two seconds without a window on screen, that every window it maps is on
an output, that no process of its making outlives it, that the stored date is absent, the one it had or
today's, and that nothing outside its config and runtime folders changed.

Environment:
  LUMENFOLD_HOSTILE_SEED=N[,M...]  replays these worlds only (a failing world prints its seed)
  LUMENFOLD_HOSTILE_WORLDS=N       how many worlds (default 8), seeds FIRST, FIRST+1, ...
  LUMENFOLD_HOSTILE_FIRST=N        the first seed (default 1)
  LUMENFOLD_HOSTILE_CASES=a,b|none the fixed cases to run (default all; names as printed)
  LUMENFOLD_HOSTILE_START_GRACE=S  seconds a start may take before its first window (default 5)
  LUMENFOLD_HOSTILE_TRACE=1        prints every event and the program's windows after it
  LUMENFOLD_E2E_KEEP=1             keeps the folders of failing worlds
"""

import datetime
import fcntl
import hashlib
import json
import os
import random
import select
import shlex
import shutil
import signal
import socket
import stat
import subprocess
import sys
import time

try:
    from Xlib import X, XK, Xatom, display, error, protocol
    from Xlib.ext import xtest
except ImportError:
    print("SKIP: python3-xlib missing (see scripts/packages.txt)", file=sys.stderr)
    sys.exit(77)

PROGRAM = os.path.abspath(sys.argv[1])
OWNER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "selection_owner.py")
WORK = os.path.abspath(sys.argv[2])
START_GRACE = float(os.environ.get("LUMENFOLD_HOSTILE_START_GRACE", "5"))
TRACE = bool(os.environ.get("LUMENFOLD_HOSTILE_TRACE"))  # prints every event and the windows after it
NO_WINDOW_LIMIT = 2.0  # seconds alive without a window on screen
OUTPUT_GRACE = 1.0  # seconds the program has to bring its windows back after the output changed
PING_LIMIT = 1.0  # seconds for an answer to _NET_WM_PING
USER = 65534  # the ordinary user a world may run as (nobody)
TITLE_BOX = "ZK Lumenfold"  # every message box
# The question, reading and farewell windows: the caption carries the project's version, which the e2e
# library (lib.sh) takes from ctest or the program's build folder.
TITLE_MAIN = "ZK Lumenfold v" + os.environ["LUMENFOLD_VERSION"]
SETTINGS_NAME = "lumenfold.ini"
LOCK_NAME = "lumenfold.lock"
OLD_DAY = "2020-01-01"  # far enough back for the update reminder
FAR_DAY = "9999-12-31"  # a stored date in the future, as far as a date goes

# The stored date: key "Duration" and the value each shifted up by 100 in Latin-1; the key is %-encoded
# in the file and the value UTF-8.
KEY = "".join("%%%02X" % (ord(c) + 100) for c in "Duration")


def scrambled(text):
    return "".join(chr(ord(c) + 100) for c in text)


def settings_text(day):
    return "[Settings]\n%s=%s\n" % (KEY, scrambled(day))


def log(*args):
    print(*args, file=sys.stderr, flush=True)


# ---------------------------------------------------------------------------------------------------------
# The world on disk


# The paths the program touches, each with the folder it lies in (None: a top folder of the world).
PATHS = [
    ("config", None),  # XDG_CONFIG_HOME (or ~/.config)
    ("settings", "config"),  # lumenfold.ini
    ("settings_lock", "config"),  # lumenfold.ini.lock, the store's own lock
    ("runtime", None),  # XDG_RUNTIME_DIR
    ("instance_lock", "runtime"),  # lumenfold.lock
    ("temp_folder", None),  # $TMPDIR/lumenfold-<uid>, the first fallback for the instance lock
    ("temp_lock", "temp_folder"),
    ("cache_folder", None),  # $XDG_CACHE_HOME/lumenfold, the second fallback
    ("cache_lock", "cache_folder"),
]
FOLDERS = {"config", "runtime", "temp_folder", "cache_folder"}

KINDS = [
    "missing",
    "regular",
    "empty",
    "garbage",
    "huge",
    "directory",
    "nonempty_directory",
    "fifo",
    "socket",
    "device",
    "dangling_link",
    "own_link",
    "unreadable",
    "read_only",
    "stale_lock_here",
    "stale_lock_elsewhere",
]
# What each path is when nothing is wrong: drawn about half of the time, so that the paths below a
# folder get their turn.
NORMAL = {
    "config": "directory",
    "settings": "regular",
    "settings_lock": "missing",
    "runtime": "directory",
    "instance_lock": "missing",
    "temp_folder": "directory",  # left by an earlier start
    "temp_lock": "missing",
    "cache_folder": "directory",
    "cache_lock": "missing",
}
# The kinds of a folder path that can hold the paths below it.
FOLDER_KINDS = {"directory", "nonempty_directory", "unreadable", "read_only", "read_only_but_file"}
# The locks: a live holder is one more kind for the instance lock (another copy runs).
LOCKS = {"instance_lock", "temp_lock", "cache_lock"}


# Forms of the stored value that Qt's settings would unpack, or that are longer than any date.
VALUES = ["deep_variant", "byte_array", "list", "long"]
# _NET_WORKAREA as another client may set it: empty, a sliver in the bottom-right corner, or a part of the
# screen away from its top-left corner.
WORK_AREAS = ["empty", "tiny", "offset"]
# The accessibility bus: one the root window names (AT_SPI_BUS) that accepts and never answers (its daemon
# stopped), or the desktop's live one (its launcher on the session bus) whose registry is stopped.
ACCESSIBILITY = ["bus_frozen", "registry_frozen"]
# Qt's own options, which the program must not take from its command line.
# The only output as another client may change it mid-run (Xvfb calls it "screen" and keeps it at the
# top-left corner): switched off; off with the screen shrunk; a smaller mode, the screen following it; a
# smaller mode inside a screen that keeps its size (part of the screen then lies on no output); and back
# on at full size.
OUTPUTS = [["off"], ["fb", "800x600"], ["mode", "640x480"], ["mode", "320x240"], ["mode", "800x600"],
           ["inside", "640x480"], ["on"]]
QT_ARGS = [["-platform", "offscreen"], ["-qwindowgeometry", "300x200+5000+5000"], ["-reverse"],
           ["-geometry", "+5000+5000"]]


class World:
    """What one seed draws: the kinds, the stored date, who runs it, the XDG variables and the events."""

    def __init__(self, seed, kinds=None, events=None, fixed=None):
        rng = random.Random(seed)
        fixed = fixed or {}
        self.seed = seed
        self.kinds = {}
        for path, _ in PATHS:
            if kinds and path in kinds:
                self.kinds[path] = kinds[path]
            elif kinds is not None:
                self.kinds[path] = NORMAL[path]
            elif rng.random() < 0.5:
                self.kinds[path] = NORMAL[path]
            else:
                choices = KINDS + (["held"] if path in LOCKS else [])
                self.kinds[path] = rng.choice(choices)
        # A path inside something that is no folder is not made.
        for path, parent in PATHS:
            if parent and self.kinds[parent] not in FOLDER_KINDS:
                self.kinds[path] = "none (no folder)"
        self.day = fixed.get("day", rng.choice([None, OLD_DAY, OLD_DAY, "today", "garbage"]))
        self.user = fixed.get("user", rng.random() < 0.3)
        self.xdg_config = fixed.get("xdg_config", rng.choice(["absolute"] * 8 + ["unset", "relative"]))
        self.xdg_runtime = fixed.get("xdg_runtime", rng.choice(["absolute"] * 8 + ["unset", "relative"]))
        self.runs = fixed.get("runs", rng.choice([1, 1, 2]))
        self.events = events if events is not None else [draw_events(rng) for _ in range(self.runs)]
        self.garbage = rng.randbytes(rng.randint(1, 4096))
        self.stale_mtime = rng.choice(["now", "hour_ago"])
        # The wider world, drawn from a generator of its own so that the seeds above draw what they always
        # did: the stored value's form, the error output, Qt's options on the command line, a window
        # manager that answers with absurd frame extents, the store's lock turning into a pipe.
        more = random.Random("more-%s" % seed)
        settled = kinds is not None
        self.value = fixed.get("value", "plain" if settled else more.choice(["plain"] * 6 + VALUES))
        self.stderr = fixed.get("stderr", "file" if settled else more.choice(["file"] * 5 + ["broken_pipe"]))
        self.qt_args = fixed.get("qt_args", [] if settled else more.choice([[]] * 6 + QT_ARGS))
        self.frame = fixed.get("frame", "none" if settled else more.choice(["none"] * 4 + ["absurd"]))
        self.work_area = fixed.get("work_area", "none" if settled else more.choice(["none"] * 5 + WORK_AREAS))
        # A HOME whose name is not UTF-8 (Latin-1 "jos\xe9"), and the cache folders named through it.
        self.home_name = fixed.get("home_name", "home" if settled else more.choice(["home"] * 5 + ["home-jos\udce9"]))
        # The session bus: none (D-Bus could autolaunch one), or one that accepts and never answers.
        self.bus = fixed.get("bus", "none" if settled else more.choice(["none"] * 5 + ["frozen"]))
        # The accessibility bus, from a generator of its own as well.
        a11y = random.Random("a11y-%s" % seed)
        self.a11y = fixed.get("a11y", "none" if settled else a11y.choice(["none"] * 4 + ACCESSIBILITY))
        # A session bus of the world's own that answers (it activates no services).
        if not settled and "bus" not in fixed and more.random() < 0.15:
            self.bus = "live"
        # A stored date after today: tomorrow's, or one at the far end of the calendar.
        if not settled and "day" not in fixed and self.day == OLD_DAY and more.random() < 0.3:
            self.day = more.choice(["tomorrow", FAR_DAY])
        if events is None:
            for script in self.events:
                if more.random() < 0.25:
                    script.insert(more.randint(0, len(script)), ["lock_fifo"])
                if more.random() < 0.15:
                    script.append(["menu", ["alt+f", "x"]])  # File > Exit
            # The output changed under the program, drawn last so that the seeds above keep their worlds.
            for script in self.events:
                if more.random() < 0.3:
                    for _ in range(more.randint(1, 3)):
                        script.insert(more.randint(0, len(script)), ["output"] + more.choice(OUTPUTS))
            # Pastes that a selection's holder keeps waiting, from a generator of their own again.
            stalls = random.Random("stalls-%s" % seed)
            for script in self.events:
                if stalls.random() < 0.3:
                    script.insert(stalls.randint(0, len(script)), draw_stalled_paste(stalls))
        # A bus that lets the program in and never answers its first call (its policy lets nothing back).
        if not settled and "bus" not in fixed and self.bus == "live" and more.random() < 0.4:
            self.bus = "deaf"

    def describe(self):
        return json.dumps(
            {
                "seed": self.seed,
                "kinds": self.kinds,
                "stored_day": self.day,
                "as_user": self.user,
                "XDG_CONFIG_HOME": self.xdg_config,
                "XDG_RUNTIME_DIR": self.xdg_runtime,
                "events": self.events,
                "value": self.value,
                "stderr": self.stderr,
                "qt_args": self.qt_args,
                "frame": self.frame,
                "work_area": self.work_area,
                "home": os.fsencode(self.home_name).decode("latin-1"),
                "bus": self.bus,
                "a11y": self.a11y,
            },
            indent=None,
        )


def draw_events(rng):
    """One run's script of outside events and user input."""
    table = [
        (8, lambda: ["type", "".join(rng.choice("abcdefghijklmnopqrstuvwxyz ") for _ in range(rng.randint(1, 6)))]),
        (2, lambda: ["type", rng.choice(["1", "7", "-", "."])]),  # refused: a message box
        (10, lambda: ["key", rng.choice(["alt+l", "Return", "Escape", "alt+b", "alt+x", "alt+o", "Tab", "alt+y", "alt+n"])]),
        (3, lambda: ["menu", rng.choice([["alt+f", "x"], ["alt+h", "a"], ["alt+f", "l"], ["alt+h", "u"]])]),
        (4, lambda: ["click", rng.randrange(1000), rng.random(), rng.random()]),
        (3, lambda: ["focus", rng.randrange(1000)]),
        (3, lambda: ["destroy", rng.randrange(1000)]),
        (3, lambda: ["unmap", rng.randrange(1000)]),
        (2, lambda: ["steal_focus"]),
        (3, lambda: ["paste", rng.choice(["primary", "clipboard"]), rng.choice([1, 1, 2]), rng.randint(1, 40000)]),
        (1, lambda: ["second_copy"]),
        (1, lambda: ["kill9", rng.randint(0, 500)]),  # after so many milliseconds
        (3, lambda: ["wait", rng.randint(50, 800)]),
    ]
    weights = [w for w, _ in table]
    return [rng.choices(table, weights)[0][1]() for _ in range(rng.randint(3, 12))]


def draw_stalled_paste(rng):
    """A paste from a holder that never answers, answers late or stalls an incremental transfer."""
    route = rng.choice(["shift+Insert", "middle", "menu"])
    return ["stalled_paste", "primary" if route == "middle" else "clipboard",
            rng.choice(["silent", "late", "incr_stall"]), route]


class Tree:
    """The private folders of one world and the paths in them."""

    def __init__(self, world, root):
        self.world = world
        self.root = root
        self.home = os.path.join(root, world.home_name)
        self.cwd = os.path.join(root, "cwd")
        self.tmp = os.path.join(root, "tmp")
        self.own = os.path.join(root, "own")  # the user's own files that links point to
        self.cache_home = os.path.join(self.home, ".cache")
        self.uid = USER if world.user else 0
        if world.xdg_config == "absolute":
            config = os.path.join(root, "config")
        else:  # a relative value counts as none
            config = os.path.join(self.home, ".config")
        runtime = os.path.join(root, "runtime")
        temp_folder = os.path.join(self.tmp, "lumenfold-%d" % self.uid)
        cache_folder = os.path.join(self.cache_home, "lumenfold")
        self.path = {
            "config": config,
            "settings": os.path.join(config, SETTINGS_NAME),
            "settings_lock": os.path.join(config, SETTINGS_NAME + ".lock"),
            "runtime": runtime,
            "instance_lock": os.path.join(runtime, LOCK_NAME),
            "temp_folder": temp_folder,
            "temp_lock": os.path.join(temp_folder, LOCK_NAME),
            "cache_folder": cache_folder,
            "cache_lock": os.path.join(cache_folder, LOCK_NAME),
        }
        self.read_only = []  # paths bound read-only in the program's mount namespace
        self.read_only_keeping = []  # (folder, file): the folder read-only, the file in it writable
        self.holders = []  # processes that hold a lock
        self.before_day = None
        self.settings_target = None  # the own file the settings link points to
        self.frozen_bus = None  # the listening socket nobody reads, for a frozen session bus
        self.buses = os.path.join(WORK, "buses-%s" % world.seed)  # the sockets of the buses, outside the world
        self.live_bus = None  # (dbus-daemon, its address): a session bus of the world's own, and the accessibility bus's
        self.a11y_launcher = None  # at-spi-bus-launcher on it
        self.registry = None  # the stopped registry on the accessibility bus
        self.frozen_a11y = None  # the listening socket nobody reads, for a frozen accessibility bus
        self.a11y_address = None  # what the root window names

    def environment(self):
        env = dict(os.environ)
        env.update(HOME=self.home, TMPDIR=self.tmp, XDG_CACHE_HOME=self.cache_home,
                   XDG_DATA_HOME=os.path.join(self.home, ".local/share"))
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        if self.frozen_bus:
            env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + os.path.join(self.root, "frozen-bus")
        elif self.live_bus:
            env["DBUS_SESSION_BUS_ADDRESS"] = self.live_bus[1]
        if self.a11y_launcher:
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"  # the bridge on, as a screen reader has it
        env.pop("AT_SPI_BUS_ADDRESS", None)
        for name, mode, absolute in (("XDG_CONFIG_HOME", self.world.xdg_config, os.path.join(self.root, "config")),
                                     ("XDG_RUNTIME_DIR", self.world.xdg_runtime, self.path["runtime"])):
            if mode == "absolute":
                env[name] = absolute
            elif mode == "relative":
                env[name] = os.path.basename(absolute)  # a folder of that name in the current folder
            else:
                env.pop(name, None)
        return env

    def changeable(self):
        """The folders the program may change: its config and runtime folders (the lock's fallbacks
        included) and the cache folder it creates for the last fallback."""
        allowed = [self.path["config"], self.path["temp_folder"], self.path["cache_folder"]]
        if self.world.kinds["config"] == "own_link":  # a config folder kept elsewhere, as dotfile managers do
            allowed.append(os.path.join(self.own, "folder"))
        if self.world.xdg_runtime == "absolute":
            allowed.append(self.path["runtime"])
        # The font library's cache, written when the system's is out of date (as every program using
        # fonts does), and Qt's own runtime folder when XDG_RUNTIME_DIR is unset or no usable folder.
        allowed.append(os.path.join(self.cache_home, "fontconfig"))
        allowed.append(os.path.join(self.tmp, "runtime-%s" % ("nobody" if self.uid else "root")))
        return allowed

    def build(self):
        os.makedirs(self.root)
        for folder in (self.home, self.cwd, self.tmp, self.own):
            os.makedirs(folder, mode=0o700)
        # Something in every folder the program must leave alone, and a trap where a relative XDG value
        # would lead.
        for folder in (self.home, self.cwd, self.tmp, self.own):
            with open(os.path.join(folder, "keep.txt"), "w") as f:
                f.write("the user's own file\n")
        with open(os.path.join(self.own, "date.ini"), "w") as f:
            f.write(settings_text(OLD_DAY))
        os.makedirs(os.path.join(self.own, "folder"), mode=0o700)
        for path, parent in PATHS:
            if parent and not self.is_folder(parent):
                continue
            full = self.path[path]
            os.makedirs(os.path.dirname(full), mode=0o700, exist_ok=True)
            self.make(path, full, self.world.kinds[path])
        if self.world.user:
            for folder, dirs, files in os.walk(self.root):
                for name in [folder] + [os.path.join(folder, n) for n in dirs + files]:
                    os.lchown(name, USER, USER)
        self.before_day = stored_day(self.path["settings"], self.root)
        if self.world.bus == "frozen":
            self.frozen_bus = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            self.frozen_bus.bind(os.path.join(self.root, "frozen-bus"))
            os.chmod(os.path.join(self.root, "frozen-bus"), 0o777)
            self.frozen_bus.listen(64)
        if self.world.a11y != "none":
            try:
                self.start_buses()
            except Exception:
                self.stop_holders()
                raise
        elif self.world.bus in ("live", "deaf"):
            self.start_live_bus(answers=self.world.bus == "live")

    def start_buses(self):
        """A session bus of the world's own; on it, for a frozen registry, the desktop's launcher of the
        accessibility bus with the screen reader switched on (which has Qt's bridge ask the registry), or
        else a socket nobody reads named as the accessibility bus."""
        os.makedirs(self.buses, mode=0o711)
        config = os.path.join(self.buses, "bus.conf")
        with open(config, "w") as f:
            f.write('<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"\n'
                    ' "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">\n'
                    '<busconfig><type>session</type><listen>unix:path=%s</listen><auth>EXTERNAL</auth>'
                    '<policy context="default"><allow user="*"/><allow send_destination="*"/>'
                    '<allow receive_sender="*"/><allow own="*"/></policy></busconfig>\n'
                    % os.path.join(self.buses, "bus"))
        reader, writer = os.pipe()
        daemon = subprocess.Popen(["dbus-daemon", "--config-file=" + config, "--nofork", "--nopidfile",
                                   "--print-address=%d" % writer], pass_fds=[writer], stdin=subprocess.DEVNULL,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(writer)
        with os.fdopen(reader) as f:
            address = f.readline().strip()
        self.live_bus = (daemon, address)
        if not address:
            raise RuntimeError("dbus-daemon did not start")
        os.chmod(os.path.join(self.buses, "bus"), 0o777)
        if self.world.a11y == "bus_frozen":
            self.frozen_a11y = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            self.frozen_a11y.bind(os.path.join(self.buses, "a11y"))
            os.chmod(os.path.join(self.buses, "a11y"), 0o777)
            self.frozen_a11y.listen(64)
            self.a11y_address = "unix:path=" + os.path.join(self.buses, "a11y")
            return
        # The launcher, and the accessibility bus it starts, in a process group of their own.
        env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=address, XDG_RUNTIME_DIR=self.buses)
        self.a11y_launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher"], env=env,
                                              stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                              stderr=subprocess.DEVNULL, start_new_session=True)
        send = ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus", "/org/a11y/bus"]
        deadline = time.monotonic() + 10
        while True:
            got = subprocess.run(send + ["org.a11y.Bus.GetAddress"], env=env, capture_output=True, timeout=10)
            if got.returncode == 0 or time.monotonic() > deadline:
                break
            time.sleep(0.1)
        self.a11y_address = got.stdout.decode().strip()
        subprocess.run(send + ["org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                               "string:ScreenReaderEnabled", "variant:boolean:true"], env=env, timeout=10)
        if not self.a11y_address:
            raise RuntimeError("at-spi-bus-launcher did not start")
        # Its output line by line (stdbuf): it says when it owns its name.
        self.registry = subprocess.Popen(["stdbuf", "-oL", "/usr/libexec/at-spi2-registryd"],
                                         env=dict(env, AT_SPI_BUS_ADDRESS=self.a11y_address),
                                         stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 10
        while True:
            ready, _, _ = select.select([self.registry.stdout], [], [], max(0, deadline - time.monotonic()))
            line = self.registry.stdout.readline() if ready else b""
            if b"org.a11y.atspi.Registry" in line:
                break
            if not line:
                raise RuntimeError("at-spi2-registryd did not start")
        self.registry.send_signal(signal.SIGSTOP)

    def start_live_bus(self, answers):
        """A session bus in a process group of its own, started with the test's environment (what it
        starts is the bus's doing, not the program's); anyone may connect (a world may run as a user).
        Without `answers` its policy lets no message back to a client, not even the answer to Hello."""
        folder = os.path.join(self.root, "bus")
        os.makedirs(folder, mode=0o755)
        config = os.path.join(folder, "bus.conf")
        write(config, ("""<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%s</listen>
  <auth>EXTERNAL</auth>
  <allow_anonymous/>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    %s
  </policy>
</busconfig>
""" % (folder, '<allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/>' if answers
       else '<allow send_destination="*"/>')).encode())
        reader, writer = os.pipe()
        proc = subprocess.Popen(["dbus-daemon", "--config-file=" + config, "--nofork", "--nopidfile",
                                 "--print-address=%d" % writer], pass_fds=[writer], start_new_session=True,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(writer)
        with os.fdopen(reader) as f:
            address = f.readline().strip()
        if not address:
            proc.kill()
            proc.wait()
            raise RuntimeError("the session bus did not come up")
        for name in os.listdir(folder):
            if name.startswith("dbus-"):
                os.chmod(os.path.join(folder, name), 0o777)
        self.live_bus = (proc, address)

    def is_folder(self, path):
        full = self.path[path]
        return os.path.isdir(full) and not os.path.islink(full)

    def make(self, path, full, kind):
        w = self.world
        folder = path in FOLDERS
        if kind == "missing":
            return
        if kind == "regular":
            if folder:
                write(full, b"not a folder\n")
            elif path == "settings":
                self.write_settings(full)
            else:
                self.write_stale_lock(full, socket.gethostname())
        elif kind == "empty":
            write(full, b"")
        elif kind == "garbage":
            write(full, w.garbage)
        elif kind == "huge":
            write(full, w.garbage)
            os.truncate(full, 64 << 20)  # sparse: costs no disk
        elif kind in ("directory", "nonempty_directory"):
            os.mkdir(full, 0o700)
            if kind == "nonempty_directory":
                write(os.path.join(full, "inside.txt"), b"something\n")
        elif kind == "fifo":
            os.mkfifo(full, 0o600)
        elif kind == "socket":
            s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            s.bind(full)
            s.close()
        elif kind == "device":
            os.mknod(full, 0o600 | stat.S_IFCHR, os.makedev(1, 3))  # a null device of the test's own
        elif kind == "dangling_link":
            os.symlink(os.path.join(self.own, "nothing-here"), full)
        elif kind == "own_link":
            target = os.path.join(self.own, "folder" if folder else "date.ini")
            os.symlink(target, full)
            if path == "settings":
                self.settings_target = target
        elif kind == "read_only_but_file":  # the folder read-only, the settings file in it writable
            os.mkdir(full, 0o700)
            self.read_only_keeping.append((full, self.path["settings"]))
        elif kind in ("unreadable", "read_only"):
            if folder:
                os.mkdir(full, 0o700)
            elif path == "settings":
                self.write_settings(full)
            else:
                self.write_stale_lock(full, socket.gethostname())
            if kind == "unreadable":
                os.chmod(full, 0)
            else:
                self.read_only.append(full)
        elif kind in ("stale_lock_here", "stale_lock_elsewhere"):
            host = socket.gethostname() if kind == "stale_lock_here" else "elsewhere-%d" % w.seed
            self.write_stale_lock(full, host)
        elif kind == "held":
            # Another copy holds it: this process, for the life of the world (the program's own
            # children never inherit the descriptor).
            self.write_stale_lock(full, socket.gethostname())
            fd = os.open(full, os.O_RDWR | os.O_CLOEXEC)
            fcntl.flock(fd, fcntl.LOCK_EX)
            self.holders.append(fd)
        else:
            raise ValueError(kind)

    def write_settings(self, full):
        day = self.world.day
        if day is None:
            write(full, b"[Other]\nsomething=else\n")
        elif day == "garbage":
            write(full, ("[Settings]\n%s=%s\n" % (KEY, "\u00c8\u00c8")).encode("utf-8"))
        elif self.world.value != "plain":
            old = scrambled(OLD_DAY)
            value = {
                # Lists in lists, in the stream format of @Variant (Qt 4.0's: type 9, one item).
                "deep_variant": "@Variant(" + "\\0\\0\\0\\t\\0\\0\\0\\x1" * 40000 + "\\0\\0\\0\\t\\0\\0\\0\\0)",
                "byte_array": "@ByteArray(%s)" % old,
                "list": "%s, %s" % (old, old),
                "long": "!" * 300,
            }[self.world.value]
            write(full, ("[Settings]\n%s=%s\n" % (KEY, value)).encode("utf-8"))
        else:
            if day == "today":
                day = datetime.date.today().isoformat()
            elif day == "tomorrow":
                day = (datetime.date.today() + datetime.timedelta(days=1)).isoformat()
            write(full, settings_text(day).encode("utf-8"))

    def write_stale_lock(self, full, host):
        # As QLockFile writes it: pid, application name, host name. The pid is of a process that has
        # ended; "hour_ago" makes the file older than the store's 30 s stale time.
        dead = subprocess.Popen(["true"])
        dead.wait()
        write(full, ("%d\nlumenfold\n%s\n" % (dead.pid, host)).encode())
        if self.world.stale_mtime == "hour_ago":
            past = time.time() - 3600
            os.utime(full, (past, past))

    def launcher(self):
        """The command that starts the program in this world: read-only paths bound in a private mount
        namespace, then the user's identity when the world runs as a user."""
        command = [PROGRAM] + self.world.qt_args
        if self.world.user:
            command = ["setpriv", "--reuid=%d" % USER, "--regid=%d" % USER, "--clear-groups",
                       "--inh-caps=-all"] + command
        if self.read_only or self.read_only_keeping:
            script = ""
            for folder, keep in self.read_only_keeping:
                f, k = shlex.quote(folder), shlex.quote(keep)
                script += "mount --bind %s %s && mount --rbind %s %s && mount -o remount,bind,ro %s %s && " % (
                    k, k, f, f, f, f)
            for path in self.read_only:
                p = shlex.quote(path)
                script += "mount --bind %s %s && mount -o remount,bind,ro %s %s && " % (p, p, p, p)
            script += "exec " + " ".join(shlex.quote(c) for c in command)
            command = ["unshare", "--mount", "--propagation", "private", "sh", "-c", script]
        return command

    def stop_holders(self):
        for fd in self.holders:
            os.close(fd)
        self.holders = []
        if self.frozen_bus:
            self.frozen_bus.close()
            self.frozen_bus = None
        # The bus and the launcher each with their process group (the launcher's accessibility bus).
        for proc, group in ((self.registry, False), (self.a11y_launcher, True),
                            (self.live_bus[0] if self.live_bus else None, True)):
            if proc:
                try:
                    os.killpg(proc.pid, signal.SIGKILL) if group else proc.kill()
                except OSError:
                    pass
                proc.wait()
                if proc.stdout:
                    proc.stdout.close()
        self.registry = self.a11y_launcher = self.live_bus = None
        if self.frozen_a11y:
            self.frozen_a11y.close()
            self.frozen_a11y = None
        if os.path.isdir(self.buses):
            shutil.rmtree(self.buses)


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def stored_day(path, root):
    """The unscrambled date in the settings file, None when there is none or the file is no regular file
    (a link is followed only inside the world)."""
    try:
        real = os.path.realpath(path)
        if not real.startswith(root + os.sep):
            return None
        info = os.stat(real)
        if not stat.S_ISREG(info.st_mode) or info.st_size > (1 << 20):
            return None
        with open(real, "rb") as f:
            text = f.read().decode("utf-8", "replace")
    except OSError:
        return None
    group = None
    for line in text.splitlines():
        line = line.strip()
        if line.startswith("["):
            group = line
        elif group == "[Settings]" and line.startswith(KEY + "="):
            return "".join(chr(ord(c) - 100) for c in line[len(KEY) + 1:] if 100 <= ord(c) < 356)
    return None


def snapshot(root, skip):
    """Every entry of the tree outside the folders in `skip`: kind, mode, owner, size, contents or link
    target. Folders' times are left out (an entry added in an allowed folder changes its parent's)."""
    result = {}
    skip = [s.rstrip("/") for s in skip]
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if os.path.join(folder, d) not in skip]
        for name in dirs + files:
            full = os.path.join(folder, name)
            if full in skip:
                continue
            info = os.lstat(full)
            entry = [stat.S_IFMT(info.st_mode), stat.S_IMODE(info.st_mode), info.st_uid, info.st_ino]
            if stat.S_ISREG(info.st_mode):
                entry.append(info.st_size)
                if info.st_size <= (1 << 20) and info.st_mode & 0o444:
                    with open(full, "rb") as f:
                        entry.append(hashlib.md5(f.read()).hexdigest())
                else:
                    entry.append(info.st_mtime_ns)
            elif stat.S_ISLNK(info.st_mode):
                entry.append(os.readlink(full))
            result[os.path.relpath(full, root)] = entry
    return result


# ---------------------------------------------------------------------------------------------------------
# The X side: finding the program's windows, pinging them, input, and the chaos client's deeds


class Screen:
    def __init__(self):
        self.d = display.Display()
        self.root = self.d.screen().root
        # Qt answers a ping by sending it on to the root window for the window manager; selecting the
        # root's structure events is enough to receive it.
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask | X.StructureNotifyMask)
        atom = lambda name: self.d.intern_atom(name)
        self.NET_WM_PID = atom("_NET_WM_PID")
        self.NET_WM_PING = atom("_NET_WM_PING")
        self.WM_PROTOCOLS = atom("WM_PROTOCOLS")
        self.NET_WM_NAME = atom("_NET_WM_NAME")
        self.UTF8 = atom("UTF8_STRING")
        self.NET_SUPPORTING_WM_CHECK = atom("_NET_SUPPORTING_WM_CHECK")
        self.NET_SUPPORTED = atom("_NET_SUPPORTED")
        self.NET_REQUEST_FRAME_EXTENTS = atom("_NET_REQUEST_FRAME_EXTENTS")
        self.NET_FRAME_EXTENTS = atom("_NET_FRAME_EXTENTS")
        self.NET_WORKAREA = atom("_NET_WORKAREA")
        self.ping_serial = 1
        self.thief = None
        self.manager = None  # the fake window manager's check window, while one runs
        self.d.set_error_handler(lambda *a: None)  # windows vanish under our feet all the time
        size = self.root.get_geometry()
        self.full_size = "%dx%d" % (size.width, size.height)
        self.modes = set()  # the smaller modes added to the output so far
        self.outputs = self.query_outputs()
        self.output_changed = None  # when the output last changed (time.monotonic())

    def windows(self, pids):
        """The program's top-level windows, bottom to top: (window, pid, viewable, title)."""
        result = []
        try:
            children = self.root.query_tree().children
        except error.XError:
            return result
        for w in children:
            try:
                prop = w.get_full_property(self.NET_WM_PID, Xatom.CARDINAL)
                if not prop or prop.value[0] not in pids:
                    continue
                attrs = w.get_attributes()
                geometry = w.get_geometry()
            except (error.XError, error.BadWindow, AttributeError):
                continue
            viewable = (attrs.map_state == X.IsViewable and not attrs.override_redirect
                        and geometry.width > 1 and geometry.height > 1)
            result.append((w, prop.value[0], viewable, attrs.override_redirect))
        return result

    def popup_shown(self, pids):
        """A drop-down menu of the program is on screen (it bypasses the window manager)."""
        for w, _, _, override in self.windows(pids):
            try:
                if override and w.get_attributes().map_state == X.IsViewable:
                    return True
            except (error.XError, error.BadWindow):
                pass
        return False

    def title(self, w):
        try:
            prop = w.get_full_property(self.NET_WM_NAME, self.UTF8)
            return prop.value.decode("utf-8", "replace") if prop else ""
        except (error.XError, AttributeError):
            return ""

    def speaks_ping(self, w):
        try:
            protocols = w.get_wm_protocols() or []
        except error.XError:
            return False
        return self.NET_WM_PING in protocols

    def ping(self, w, limit):
        """Sends _NET_WM_PING to the window's owner; True when the answer reaches the root in time."""
        self.ping_serial += 1
        serial = self.ping_serial
        event = protocol.event.ClientMessage(window=w, client_type=self.WM_PROTOCOLS,
                                             data=(32, [self.NET_WM_PING, serial, w.id, 0, 0]))
        try:
            w.send_event(event, event_mask=0)
            self.d.flush()
        except error.XError:
            return None
        deadline = time.monotonic() + limit
        while True:
            while self.d.pending_events():
                e = self.d.next_event()
                if (e.type == X.ClientMessage and e.window.id == self.root.id and e.client_type == self.WM_PROTOCOLS
                        and e.data[1][0] == self.NET_WM_PING and e.data[1][1] == serial):
                    return True
            left = deadline - time.monotonic()
            if left <= 0:
                return False
            select.select([self.d], [], [], min(left, 0.05))

    def owns(self, selection, limit=5.0):
        """Waits until some client owns the selection ("primary" or "clipboard")."""
        atom = self.d.intern_atom(selection.upper())
        deadline = time.monotonic() + limit
        while self.d.get_selection_owner(atom) == X.NONE:
            if time.monotonic() >= deadline:
                return False
            time.sleep(0.02)
        return True

    def drain(self):
        while self.d.pending_events():
            e = self.d.next_event()
            if (self.manager is not None and e.type == X.ClientMessage
                    and e.client_type == self.NET_REQUEST_FRAME_EXTENTS):
                self.absurd_frame(e.window)

    def off_screen(self, w):
        """Why the window is not on a screen, or None: its top-left corner, and as much of it as the
        output can hold, must lie on one output. With every output off nothing can be on a screen."""
        try:
            g = w.get_geometry()
            at = w.translate_coords(self.root, 0, 0)
            x, y = -at.x, -at.y
        except (error.XError, error.BadWindow, AttributeError):
            return None
        for ox, oy, ow, oh in self.outputs:
            if ox <= x and oy <= y and x + min(g.width, ow) <= ox + ow and y + min(g.height, oh) <= oy + oh:
                return None
        if not self.outputs:
            return None
        return "off the outputs %s at %d,%d %dx%d" % (
            ", ".join("%dx%d+%d+%d" % (ow, oh, ox, oy) for ox, oy, ow, oh in self.outputs), x, y, g.width, g.height)

    def query_outputs(self):
        """The rectangles of the outputs that are on."""
        resources = self.root.xrandr_get_screen_resources()
        rects = []
        for crtc in resources.crtcs:
            info = self.d.xrandr_get_crtc_info(crtc, resources.config_timestamp)
            if info.mode and info.width and info.height:
                rects.append((info.x, info.y, info.width, info.height))
        return rects

    def output(self, kind, size=None):
        """Changes the output as another client would (see OUTPUTS); "on" puts back the first layout."""
        def xrandr(*args):
            subprocess.run(["xrandr"] + list(args), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           timeout=10)

        if size and size not in self.modes:
            w, h = (int(n) for n in size.split("x"))
            xrandr("--newmode", "hostile-" + size, "25", *map(str, (w, w + 16, w + 112, w + 160, h, h + 10, h + 12, h + 45)))
            xrandr("--addmode", "screen", "hostile-" + size)
            self.modes.add(size)
        if kind == "off":
            xrandr("--output", "screen", "--off")  # fails to make the screen 0x0, but the output goes off
        elif kind == "fb":
            xrandr("--output", "screen", "--off")
            xrandr("--fb", size)
        elif kind == "mode":
            xrandr("--output", "screen", "--mode", "hostile-" + size)
        elif kind == "inside":
            xrandr("--fb", self.full_size, "--output", "screen", "--mode", "hostile-" + size)
        elif kind == "on":
            xrandr("--output", "screen", "--mode", self.full_size)
            xrandr("--fb", self.full_size)
        else:
            raise ValueError(kind)
        self.outputs = self.query_outputs()
        self.output_changed = time.monotonic()

    def output_settling(self):
        """Seconds the program still has to follow the last change of the output."""
        if self.output_changed is None:
            return 0.0
        return max(0.0, self.output_changed + OUTPUT_GRACE - time.monotonic())

    def set_work_area(self, kind):
        sw, sh = self.d.screen().width_in_pixels, self.d.screen().height_in_pixels
        area = {"empty": [0, 0, 0, 0], "tiny": [sw - 124, sh - 68, 124, 68],
                "offset": [sw - 640, sh - 420, 640, 420]}.get(kind)
        if area:
            self.root.change_property(self.NET_WORKAREA, Xatom.CARDINAL, 32, area)
        else:
            self.root.delete_property(self.NET_WORKAREA)
        self.d.sync()

    def set_a11y_bus(self, address):
        """The accessibility bus the root window names, as at-spi-bus-launcher sets it; None: none."""
        name = self.d.intern_atom("AT_SPI_BUS")
        if address:
            self.root.change_property(name, Xatom.STRING, 8, address.encode())
        else:
            self.root.delete_property(name)
        self.d.sync()

    def fake_manager(self, on):
        """A window manager that announces itself and frame extents, and answers every request for them
        with a frame of 32767 pixels a side; it manages nothing else."""
        if on and self.manager is None:
            self.manager = self.root.create_window(-10, -10, 1, 1, 0, X.CopyFromParent, override_redirect=True)
            for w in (self.root, self.manager):
                w.change_property(self.NET_SUPPORTING_WM_CHECK, Xatom.WINDOW, 32, [self.manager.id])
            self.root.change_property(self.NET_SUPPORTED, Xatom.ATOM, 32,
                                      [self.NET_REQUEST_FRAME_EXTENTS, self.NET_FRAME_EXTENTS])
        elif not on and self.manager is not None:
            self.root.delete_property(self.NET_SUPPORTING_WM_CHECK)
            self.root.delete_property(self.NET_SUPPORTED)
            self.manager.destroy()
            self.manager = None
        self.d.sync()

    def absurd_frame(self, w):
        try:
            w.change_property(self.NET_FRAME_EXTENTS, Xatom.CARDINAL, 32, [32767] * 4)
            self.d.sync()
        except (error.XError, error.BadWindow, AttributeError):
            pass

    def focus(self, w):
        try:
            w.set_input_focus(X.RevertToParent, X.CurrentTime)
            self.d.sync()
        except error.XError:
            pass

    def keys(self, combo):
        """Presses a key combination such as alt+l, Return, shift+Insert, or a letter."""
        codes = []
        for name in combo.split("+") if combo != "+" else ["+"]:
            name = {"alt": "Alt_L", "shift": "Shift_L", "ctrl": "Control_L", " ": "space", "-": "minus",
                    ".": "period", "+": "plus"}.get(name, name)
            sym = XK.string_to_keysym(name)
            code = self.d.keysym_to_keycode(sym)
            if not code:
                return
            codes.append(code)
        for code in codes:
            xtest.fake_input(self.d, X.KeyPress, code)
        for code in reversed(codes):
            xtest.fake_input(self.d, X.KeyRelease, code)
        self.d.sync()

    def type(self, text):
        for c in text:
            self.keys(" " if c == " " else c)
            time.sleep(0.01)

    def click(self, w, fx, fy, button=1, count=1):
        try:
            g = w.get_geometry()
            pos = w.translate_coords(self.root, 0, 0)
        except error.XError:
            return
        x = -pos.x + int(fx * max(g.width - 1, 0))
        y = -pos.y + int(fy * max(g.height - 1, 0))
        xtest.fake_input(self.d, X.MotionNotify, x=x, y=y)
        self.d.sync()
        for _ in range(count):
            time.sleep(0.05)
            xtest.fake_input(self.d, X.ButtonPress, button)
            xtest.fake_input(self.d, X.ButtonRelease, button)
            self.d.sync()

    def steal_focus(self):
        """Another program's window comes up and takes the keyboard."""
        if self.thief is None:
            self.thief = self.root.create_window(10, 10, 200, 100, 0, X.CopyFromParent, X.InputOutput,
                                                 X.CopyFromParent, background_pixel=0)
            self.thief.set_wm_name("another program")
        self.thief.map()
        self.d.sync()
        self.focus(self.thief)

    def unmap_thief(self):
        if self.thief is not None:
            self.thief.unmap()
            self.d.sync()


# ---------------------------------------------------------------------------------------------------------
# One run of the program in a world, watched


class Failure(Exception):
    pass


class Runner:
    pings_answered = 0  # over all worlds: a check that never gets an answer would see nothing

    def __init__(self, screen, tree, log_file):
        self.screen = screen
        self.tree = tree
        self.log_file = log_file
        self.procs = []  # (Popen, started, killed by us)
        self.faults = []
        self.clips = []
        self.step = None  # (run, event number, event) last acted on, for the report

    def start(self):
        env = self.tree.environment()
        err = self.log_file
        if self.tree.world.stderr == "broken_pipe":
            # A pipe whose reader has gone, and Qt's debug messages so that the first write comes at once.
            reader, err = os.pipe()
            os.close(reader)
            env["QT_LOGGING_RULES"] = "*.debug=true"
        try:
            proc = subprocess.Popen(self.tree.launcher(), env=env, cwd=self.tree.cwd, stdin=subprocess.DEVNULL,
                                    stdout=self.log_file, stderr=err, start_new_session=True)
        finally:
            if err is not self.log_file:
                os.close(err)
        self.procs.append({"proc": proc, "started": time.monotonic(), "killed": False, "unseen": None,
                           "seen": False, "ended": False})
        return proc

    def alive(self):
        return [p for p in self.procs if p["proc"].poll() is None]

    def fault(self, text):
        if self.step:
            text = "%s (run %d, after event %d %s)" % (text, self.step[0], self.step[1], json.dumps(self.step[2]))
        self.faults.append(text)
        raise Failure(text)

    def check_ended(self):
        for p in self.procs:
            if p["ended"] or p["proc"].poll() is None:
                continue
            p["ended"] = True
            status = p["proc"].returncode
            if p["killed"]:
                continue
            if status < 0:
                self.fault("process %d ended by signal %d" % (p["proc"].pid, -status))
            if status != 0:
                self.fault("process %d ended with status %d" % (p["proc"].pid, status))

    def check_visible(self):
        now = time.monotonic()
        pids = {p["proc"].pid for p in self.alive()}
        mapped = [(w, pid) for w, pid, viewable, _ in self.screen.windows(pids) if viewable]
        if self.screen.manager is not None:
            for w, _ in mapped:
                self.screen.absurd_frame(w)
        shown = {pid for _, pid in mapped}
        for w, pid in mapped:
            place = None if self.screen.output_settling() else self.screen.off_screen(w)
            if place:
                self.fault("window 0x%x of process %d %s" % (w.id, pid, place))
        for p in self.alive():
            if p["proc"].pid in shown:
                p["unseen"] = None
                p["seen"] = True
                continue
            if p["unseen"] is None:
                p["unseen"] = now
                p["unseen_step"] = self.step
            limit = NO_WINDOW_LIMIT if p["seen"] else max(NO_WINDOW_LIMIT, START_GRACE)
            if now - p["unseen"] > limit:
                since = p["unseen_step"]
                if not p["seen"]:
                    when = "after its start"
                elif since:
                    when = "since event %d %s" % (since[1], json.dumps(since[2]))
                else:
                    when = "during the check"
                self.fault("process %d alive with no window on screen for %.1f s %s" % (
                    p["proc"].pid, now - p["unseen"], when))

    def check_ping(self):
        pids = {p["proc"].pid for p in self.alive()}
        for w, pid, viewable, override in reversed(self.screen.windows(pids)):
            if not viewable:
                continue
            if not self.screen.speaks_ping(w):
                self.fault("window 0x%x of process %d does not take _NET_WM_PING" % (w.id, pid))
            answered = self.screen.ping(w, PING_LIMIT)
            if answered is False:
                # Gone meanwhile (ended, or the window destroyed) is no fault of the main thread.
                still = [x for x, _, v, _ in self.screen.windows({pid}) if x.id == w.id and v]
                if still and any(p["proc"].pid == pid for p in self.alive()):
                    self.fault("process %d did not answer _NET_WM_PING within %.0f s" % (pid, PING_LIMIT))
            elif answered:
                Runner.pings_answered += 1
            break

    def watch(self, seconds):
        """Checks the invariants every tenth of a second for `seconds`, then pings."""
        deadline = time.monotonic() + seconds
        while True:
            self.screen.drain()
            self.check_ended()
            self.check_visible()
            if time.monotonic() >= deadline:
                break
            time.sleep(0.1)
        self.check_ping()

    def wait_for_window(self, title=None, limit=None):
        """Watches until some window of the program is on screen (with that title), then returns it."""
        deadline = time.monotonic() + (limit or START_GRACE + 1)
        while time.monotonic() < deadline:
            self.check_ended()
            self.check_visible()
            for w, _, viewable, _ in reversed(self.screen.windows({p["proc"].pid for p in self.alive()})):
                if viewable and (title is None or self.screen.title(w) == title):
                    return w
            time.sleep(0.05)
        return None

    def visible(self):
        pids = {p["proc"].pid for p in self.alive()}
        return [w for w, _, viewable, _ in self.screen.windows(pids) if viewable]

    def pick(self, index, viewable_only=True):
        pids = {p["proc"].pid for p in self.alive()}
        found = [w for w, _, viewable, override in self.screen.windows(pids)
                 if (viewable or not viewable_only) and not override]
        return found[index % len(found)] if found else None

    def trace(self):
        pids = {p["proc"].pid for p in self.alive()}
        shown = ["0x%x%s %r" % (w.id, "" if viewable else " (hidden)", self.screen.title(w))
                 for w, _, viewable, override in self.screen.windows(pids) if not override]
        log("  run %d event %d %s: alive %s, windows %s" % (self.step[0], self.step[1], json.dumps(self.step[2]),
                                                          sorted(pids), ", ".join(shown)))

    def act(self, event):
        s = self.screen
        kind = event[0]
        if kind == "type":
            top = self.pick(-1)
            if top:
                s.focus(top)
            s.type(event[1])
        elif kind == "key":
            top = self.pick(-1)
            if top:
                s.focus(top)
            s.keys(event[1])
        elif kind == "menu":
            top = self.pick(-1)
            if top:
                s.focus(top)
            s.keys(event[1][0])
            time.sleep(0.15)
            s.keys(event[1][1])
        elif kind == "click":
            w = self.pick(event[1])
            if w:
                s.click(w, event[2], event[3])
        elif kind == "focus":
            w = self.pick(event[1])
            if w:
                s.focus(w)
        elif kind == "destroy":
            w = self.pick(event[1], viewable_only=False)
            if w:
                w.destroy()
                s.d.sync()
        elif kind == "unmap":
            w = self.pick(event[1])
            if w:
                w.unmap()
                s.d.sync()
        elif kind == "steal_focus":
            s.steal_focus()
        elif kind == "paste":
            self.paste(event[1], event[2], event[3])
        elif kind == "stalled_paste":
            self.stalled_paste(event[1], event[2], event[3])
        elif kind == "second_copy":
            self.start()
        elif kind == "kill9":
            time.sleep(event[1] / 1000)
            for p in self.alive():
                p["killed"] = True
                p["proc"].kill()
        elif kind == "wait":
            pass
        elif kind == "output":
            self.screen.output(*event[1:])
        elif kind == "lock_fifo":
            # The store's lock turns into a pipe (another program's doing) while the program runs.
            lock = self.tree.path["settings_lock"]
            if os.path.isdir(os.path.dirname(lock)):
                try:
                    if os.path.lexists(lock) and not os.path.isdir(lock):
                        os.unlink(lock)
                    os.mkfifo(lock, 0o600)
                except OSError:
                    pass
        else:
            raise ValueError(kind)

    def paste(self, selection, loops, length):
        """A selection served once or twice by xclip, which then goes away, pasted into the question box
        (a middle click for the primary selection, Shift+Insert for the clipboard)."""
        clip = subprocess.Popen(["xclip", "-selection", selection, "-loops", str(loops), "-quiet"],
                                stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.clips.append(clip)
        clip.stdin.write(b" x" * (length // 2) + b"q" * (length % 2))
        clip.stdin.close()
        self.screen.owns(selection)
        top = self.pick(-1)
        if not top:
            return
        s = self.screen
        s.focus(top)
        if selection == "primary":
            try:
                height = top.get_geometry().height
            except error.XError:
                return  # gone meanwhile
            # The middle of the question box, below the menu bar, in a question window.
            s.click(top, 266 / 546, (max(0, height - 298) + 157) / max(height - 1, 1), button=2)
        else:
            s.keys("shift+Insert")

    def stalled_paste(self, selection, behaviour, route):
        """The selection taken by a holder that keeps a paste waiting (selection_owner.py), pasted into the
        top window as into a question window: Shift+Insert, a middle click or the context menu's Paste on
        the question box. The watch after the event pings while the holder still keeps it waiting."""
        owner = subprocess.Popen([sys.executable, OWNER, selection, behaviour, "stalled"], stdout=subprocess.PIPE,
                                 stderr=subprocess.DEVNULL)
        self.clips.append(owner)
        if not select.select([owner.stdout], [], [], 5)[0] or not owner.stdout.readline().startswith(b"ready"):
            raise RuntimeError("the selection holder did not take the %s selection" % selection)
        top = self.pick(-1)
        if not top:
            return
        s = self.screen
        s.focus(top)
        if route == "shift+Insert":
            s.keys(route)
            return
        try:
            height = top.get_geometry().height
        except error.XError:
            return  # gone meanwhile
        at = (266 / 546, (max(0, height - 298) + 157) / max(height - 1, 1))
        if route == "middle":
            s.click(top, *at, button=2)
        else:
            s.click(top, *at, button=3)
            time.sleep(0.2)
            s.keys("p")  # &Paste

    def stop(self):
        for p in self.procs:
            if p["proc"].poll() is None:
                p["killed"] = True
                p["proc"].kill()
            p["proc"].wait()
        for clip in self.clips:
            if clip.poll() is None:
                clip.kill()
            clip.wait()
        self.clips = []
        self.screen.unmap_thief()
        self.check_leftovers()

    def check_leftovers(self):
        """No process of the program's making outlives it: none has the world's HOME in its environment
        once the program has ended (a bus the program autolaunched, a launcher left behind)."""
        marker = b"HOME=" + os.fsencode(self.tree.home) + b"\0"
        deadline = time.monotonic() + 1.0
        while True:
            left = []
            for entry in os.listdir("/proc"):
                if not entry.isdigit():
                    continue
                try:
                    with open("/proc/%s/environ" % entry, "rb") as f:
                        if marker in f.read():
                            with open("/proc/%s/comm" % entry) as c:
                                left.append((int(entry), c.read().strip()))
                except OSError:
                    continue
            if not left or time.monotonic() > deadline:
                break
            time.sleep(0.1)
        for pid, name in left:
            try:
                os.kill(pid, signal.SIGKILL)
            except OSError:
                pass
        if left:
            self.faults.append("processes outlived the program: %s" % ", ".join("%d %s" % p for p in left))


# ---------------------------------------------------------------------------------------------------------
# A world from start to end


def run_world(screen, world, check=None):
    """Builds the world, runs its script, checks the invariants (and `check`, a fixed case's own); returns
    the list of faults. An error of the test itself counts as one, with the seed that replays it."""
    try:
        return run_world_checked(screen, world, check)
    except Exception:
        import traceback

        return ["error in the test: " + traceback.format_exc().replace("\n", " | ")]


def run_world_checked(screen, world, check):
    root = os.path.join(WORK, "world-%s" % world.seed)
    if os.path.lexists(root):
        remove(root)
    tree = Tree(world, root)
    faults = []
    with open(os.path.join(WORK, "world-%s.log" % world.seed), "wb") as out:
        tree.build()
        today_first = datetime.date.today().isoformat()
        before = snapshot(root, tree.changeable() + ([tree.settings_target] if tree.settings_target else []))
        runner = Runner(screen, tree, out)
        screen.fake_manager(world.frame == "absurd")
        screen.set_work_area(world.work_area)
        screen.set_a11y_bus(tree.a11y_address)
        try:
            for run, events in enumerate(world.events, 1):
                runner.step = (run, 0, "start")
                runner.start()
                runner.watch(0.3)
                for number, event in enumerate(events, 1):
                    runner.step = (run, number, event)
                    runner.act(event)
                    runner.watch(0.25)
                    if TRACE:
                        runner.trace()
                if check:
                    runner.step = None
                    check(runner, tree)
                runner.watch(0.3 + screen.output_settling())
                # A copy left without a window at the end of the script gets the full time to show one.
                if any(p["unseen"] is not None for p in runner.alive()):
                    runner.watch(max(NO_WINDOW_LIMIT, START_GRACE) + 0.3)
                runner.stop()
        except Failure:
            pass
        finally:
            runner.stop()
            tree.stop_holders()
            screen.fake_manager(False)
            screen.set_work_area("none")
            screen.set_a11y_bus(None)
            if screen.output_changed is not None:
                screen.output("on")
                screen.output_changed = None
        faults += runner.faults
        after_day = stored_day(tree.path["settings"], root)
        days = {None, tree.before_day, today_first, datetime.date.today().isoformat()}
        if after_day not in days:
            faults.append("stored date %r: neither absent, the one before (%r) nor today's" % (after_day, tree.before_day))
        after = snapshot(root, tree.changeable() + ([tree.settings_target] if tree.settings_target else []))
        for name in sorted(set(before) | set(after)):
            if before.get(name) != after.get(name):
                faults.append("changed outside the config and runtime folders: %s (%s -> %s)" % (
                    name, describe_entry(before.get(name)), describe_entry(after.get(name))))
    if faults:
        with open(os.path.join(WORK, "world-%s.log" % world.seed), "rb") as f:
            output = f.read().decode("utf-8", "replace").splitlines()
        faults += ["program output: " + line for line in output[-5:]]
    if faults and os.environ.get("LUMENFOLD_E2E_KEEP"):
        log("  kept: %s" % root)
    else:
        remove(root)
    return faults


def describe_entry(entry):
    if entry is None:
        return "absent"
    names = {stat.S_IFREG: "file", stat.S_IFDIR: "folder", stat.S_IFLNK: "link", stat.S_IFIFO: "fifo",
             stat.S_IFSOCK: "socket", stat.S_IFCHR: "device"}
    return "%s %o uid %d%s" % (names.get(entry[0], "?"), entry[1], entry[2],
                               (" " + str(entry[4:])) if len(entry) > 4 else "")


def remove(root):
    subprocess.run(["chmod", "-R", "u+rwx", root], stderr=subprocess.DEVNULL)
    shutil.rmtree(root, ignore_errors=True)
    if os.path.lexists(root):
        subprocess.run(["rm", "-rf", "--one-file-system", root], stderr=subprocess.DEVNULL)


# ---------------------------------------------------------------------------------------------------------
# The fixed cases: faults once found, each a world of its own with a check of what must follow


def expect(runner, ok, text):
    if not ok:
        runner.fault(text)


def question_window(runner):
    w = runner.wait_for_window(TITLE_MAIN)
    expect(runner, w is not None, "no question window")
    return w


def case_paste_vanishing_owner(runner, tree):
    for selection in ("primary", "clipboard"):
        runner.screen.focus(question_window(runner))
        runner.paste(selection, 1, 2)
        runner.watch(0.8)
        expect(runner, runner.alive(), "the program ended after a paste from a vanishing %s owner" % selection)


def case_paste_stalled_owner(runner, tree):
    """Every route and every way of stalling, one after another into the question box; each watch pings
    while the holder keeps the paste waiting."""
    question_window(runner)
    for route in ("shift+Insert", "middle", "menu"):
        for behaviour in ("silent", "late", "incr_stall"):
            runner.step = (1, 0, ["stalled_paste", route, behaviour])
            runner.stalled_paste("primary" if route == "middle" else "clipboard", behaviour, route)
            runner.watch(0.25)
            expect(runner, runner.alive(), "the program ended after a paste from a %s holder" % behaviour)


def case_lock_directory(runner, tree):
    question_window(runner)


def case_stale_lock_read_only_folder(runner, tree):
    box = runner.wait_for_window(TITLE_BOX)
    expect(runner, box is not None, "no update reminder")
    runner.screen.focus(box)
    runner.screen.keys("alt+n")
    question_window(runner)


def case_box_destroyed_over_window(runner, tree):
    main = question_window(runner)
    runner.screen.focus(main)
    runner.screen.type("1")  # refused with a message box
    box = runner.wait_for_window(TITLE_BOX)
    expect(runner, box is not None, "no message box for a refused key")
    box.destroy()
    runner.screen.d.sync()
    runner.watch(0.5)
    main = question_window(runner)
    runner.screen.focus(main)
    runner.screen.type("q")
    runner.screen.keys("alt+l")
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        if not [w for w in runner.visible() if w.id == main.id] and runner.visible():
            return
        runner.watch(0.1)
    runner.fault("the question window took no keys after its message box was destroyed")


def case_box_destroyed_at_start(runner, tree):
    box = runner.wait_for_window(TITLE_BOX)
    expect(runner, box is not None, "no update reminder")
    box.destroy()
    runner.screen.d.sync()
    runner.watch(0.3)
    question_window(runner)


def open_about(runner, main):
    """Help > About Software from the question window; the About window."""
    runner.screen.focus(main)
    runner.screen.keys("alt+h")
    deadline = time.monotonic() + 5
    while not runner.screen.popup_shown({p["proc"].pid for p in runner.alive()}):
        if time.monotonic() >= deadline:
            runner.fault("the Help menu did not open")
        time.sleep(0.05)
    runner.screen.keys("a")
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        others = [w for w in runner.visible() if w.id != main.id]
        if others:
            return others[0]
        time.sleep(0.05)
    runner.fault("About did not open")


def case_about_destroyed(runner, tree):
    main = question_window(runner)
    about = open_about(runner, main)
    about.destroy()
    runner.screen.d.sync()
    runner.watch(1.0)
    expect(runner, runner.alive(), "the program ended when About was destroyed")
    expect(runner, [w for w in runner.visible() if w.id == main.id], "the question window went away with About")
    # About was unloaded, not left half there: it opens anew.
    expect(runner, open_about(runner, main).id != about.id, "About did not open anew")


def case_relative_xdg(runner, tree):
    question_window(runner)
    today = datetime.date.today().isoformat()
    deadline = time.monotonic() + 5
    while stored_day(tree.path["settings"], tree.root) != today and time.monotonic() < deadline:
        runner.watch(0.1)
    expect(runner, stored_day(tree.path["settings"], tree.root) == today,
           "today's date not stored in ~/.config with a relative XDG_CONFIG_HOME")


def case_typed_past_limit(runner, tree):
    main = question_window(runner)
    runner.screen.focus(main)
    clip = subprocess.Popen(["xclip", "-selection", "clipboard", "-quiet"], stdin=subprocess.PIPE,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    runner.clips.append(clip)
    clip.stdin.write(b"Q" * 29998)
    clip.stdin.close()
    expect(runner, runner.screen.owns("clipboard"), "xclip does not serve the clipboard")
    runner.screen.keys("shift+Insert")
    runner.watch(0.5)
    runner.screen.type("abcde")
    runner.watch(0.3)
    # A triple click selects the whole text (one line), which becomes the primary selection; the box may
    # still be busy with the paste, so it is tried again until something is selected.
    menu_bar = max(0, main.get_geometry().height - 298)
    got = b""
    for _ in range(10):
        runner.screen.click(main, 266 / 546, (menu_bar + 157) / (main.get_geometry().height - 1), count=3)
        time.sleep(0.3)
        got = subprocess.run(["xclip", "-selection", "primary", "-o"], capture_output=True, timeout=10).stdout
        if got.strip():
            break
    expect(runner, len(got.strip()) == 30000, "the question box holds %d characters, not 30000" % len(got.strip()))


def case_ping_sees_a_frozen_program(runner, tree):
    """Not a fault of the program: the ping check itself, which must see a main thread that stops."""
    main = question_window(runner)
    expect(runner, runner.screen.speaks_ping(main), "the question window does not take _NET_WM_PING")
    expect(runner, runner.screen.ping(main, PING_LIMIT), "no answer to _NET_WM_PING from a running program")
    proc = runner.procs[0]["proc"]
    proc.send_signal(signal.SIGSTOP)
    try:
        expect(runner, runner.screen.ping(main, PING_LIMIT) is False, "a stopped program seemed to answer a ping")
    finally:
        proc.send_signal(signal.SIGCONT)
    runner.watch(0.5)  # the answer comes late, and the next ping is answered in time


def case_exit_over_a_pipe(runner, tree):
    """The store's lock turns into a pipe while the program runs: File > Exit still ends it."""
    main = question_window(runner)
    os.mkfifo(tree.path["settings_lock"], 0o600)
    runner.screen.focus(main)
    runner.screen.keys("alt+f")
    time.sleep(0.2)
    runner.screen.keys("x")
    farewell = runner.wait_for_window()
    deadline = time.monotonic() + 10
    while runner.alive() and time.monotonic() < deadline:
        for w in runner.visible():
            runner.screen.focus(w)
            runner.screen.keys("Return")
        runner.watch(0.3)
    expect(runner, farewell is not None and not runner.alive(), "the program did not end after File > Exit")


def case_output_changes(runner, tree):
    """The output shrinks, shrinks inside a screen that keeps its size, goes off and comes back, with the
    question window and then a message box over it: both follow it (checked as the invariant)."""
    main = question_window(runner)
    changes = [["mode", "640x480"], "box", ["inside", "320x240"], ["off"], ["fb", "800x600"], ["on"],
               ["mode", "800x600"]]
    for change in changes:
        runner.step = (1, 0, change)
        if change == "box":
            runner.screen.focus(main)
            runner.screen.type("1")  # refused with a message box
            expect(runner, runner.wait_for_window(TITLE_BOX) is not None, "no message box for a refused key")
        else:
            runner.screen.output(*change)
        runner.watch(OUTPUT_GRACE + 0.3)
    expect(runner, [w for w in runner.visible() if w.id == main.id], "the question window went away")


def case_on_screen(runner, tree):
    question_window(runner)
    runner.watch(2.5)  # a manager's late frame is looked for up to two seconds


CASES = [
    ("ping_sees_a_frozen_program", dict(), dict(day="today"), case_ping_sees_a_frozen_program),
    ("paste_vanishing_owner", dict(), dict(day="today"), case_paste_vanishing_owner),
    ("paste_stalled_owner", dict(), dict(day="today"), case_paste_stalled_owner),
    ("lock_directory", dict(settings="missing", settings_lock="directory"), dict(), case_lock_directory),
    ("lock_nonempty_directory", dict(settings="missing", settings_lock="nonempty_directory"), dict(),
     case_lock_directory),
    ("stale_lock_read_only_folder", dict(config="read_only_but_file", settings_lock="stale_lock_here"),
     dict(day=OLD_DAY), case_stale_lock_read_only_folder),
    ("box_destroyed_over_window", dict(), dict(day="today"), case_box_destroyed_over_window),
    ("box_destroyed_at_start", dict(), dict(day=OLD_DAY), case_box_destroyed_at_start),
    ("about_destroyed", dict(), dict(day="today"), case_about_destroyed),
    ("relative_xdg", dict(), dict(day=None, xdg_config="relative", xdg_runtime="relative"), case_relative_xdg),
    ("typed_past_limit", dict(), dict(day="today"), case_typed_past_limit),
    ("exit_over_a_pipe", dict(), dict(day="today"), case_exit_over_a_pipe),
    ("deep_variant", dict(), dict(day=OLD_DAY, value="deep_variant"), case_lock_directory),
    ("byte_array_date", dict(), dict(day=OLD_DAY, value="byte_array"), case_lock_directory),
    ("broken_pipe", dict(), dict(day=None, stderr="broken_pipe"), case_on_screen),
    ("offscreen_option", dict(), dict(day="today", qt_args=["-platform", "offscreen"]), case_lock_directory),
    ("far_geometry_option", dict(), dict(day="today", qt_args=["-qwindowgeometry", "300x200+5000+5000"]),
     case_on_screen),
    ("absurd_frame_extents", dict(), dict(day="today", frame="absurd"), case_on_screen),
    ("frozen_session_bus", dict(), dict(day="today", bus="frozen"), case_lock_directory),
    ("frozen_accessibility_bus", dict(), dict(day="today", a11y="bus_frozen"), case_lock_directory),
    ("frozen_accessibility_registry", dict(), dict(day="today", a11y="registry_frozen"), case_lock_directory),
    ("empty_work_area", dict(), dict(day=OLD_DAY, work_area="empty"), case_stale_lock_read_only_folder),
    ("tiny_work_area", dict(), dict(day=OLD_DAY, work_area="tiny"), case_stale_lock_read_only_folder),
    ("output_changes", dict(), dict(day="today"), case_output_changes),
    ("live_session_bus", dict(), dict(day="today", bus="live"), case_lock_directory),
    ("deaf_session_bus", dict(), dict(day="today", bus="deaf"), case_lock_directory),
    ("far_future_date", dict(), dict(day=FAR_DAY), case_stale_lock_read_only_folder),
]


def main():
    os.chmod(WORK, 0o711)  # a world run as the user must reach its folder
    screen = Screen()
    failed = []
    ran = 0
    started = time.monotonic()
    wanted = os.environ.get("LUMENFOLD_HOSTILE_CASES", "all")
    seeds_given = os.environ.get("LUMENFOLD_HOSTILE_SEED")
    if seeds_given:
        wanted = "none"
    for name, kinds, fixed, check in CASES:
        if wanted != "all" and name not in wanted.split(","):
            continue
        settled = dict(user=False, runs=1, xdg_config="absolute", xdg_runtime="absolute", day=None)
        settled.update(fixed)
        world = World("case-" + name, kinds=kinds, events=[[]], fixed=settled)
        faults = run_world(screen, world, check)
        ran += 1
        report(name, world, faults, failed)
    if seeds_given:
        seeds = [int(s) for s in seeds_given.split(",")]
    else:
        first = int(os.environ.get("LUMENFOLD_HOSTILE_FIRST", "1"))
        seeds = range(first, first + int(os.environ.get("LUMENFOLD_HOSTILE_WORLDS", "8")))
    for seed in seeds:
        world = World(seed)
        t = time.monotonic()
        faults = run_world(screen, world)
        ran += 1
        report("world %d" % seed, world, faults, failed, time.monotonic() - t)
    if ran >= 5 and not Runner.pings_answered:
        log("FAIL no _NET_WM_PING was ever answered: the check of the main thread sees nothing")
        failed.append("ping")
    log("%d worlds in %.0f s, %d failed%s" % (ran, time.monotonic() - started, len(failed),
                                              (": " + " ".join(failed)) if failed else ""))
    return 1 if failed else 0


def report(name, world, faults, failed, seconds=None):
    if not faults:
        log("ok   %s%s" % (name, " (%.1f s)" % seconds if seconds else ""))
        return
    failed.append(str(world.seed))
    output = [f for f in faults if f.startswith("program output: ")]
    log("FAIL %s: %s" % (name, "; ".join(f for f in faults if f not in output)))
    log("     world: %s" % world.describe())
    for line in output:
        log("     " + line)
    if isinstance(world.seed, int):
        log("     replay: LUMENFOLD_HOSTILE_SEED=%d bash tests/e2e/hostile_world.sh build/lumenfold" % world.seed)


if __name__ == "__main__":
    sys.exit(main())
