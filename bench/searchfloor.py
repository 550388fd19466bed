#!/usr/bin/env python3
"""Bidwren's multiple search against its floor: ten bare Qt WebEngine views loading the same pages.

Bidwren: bench_search --floor (the whole program in-process, its fixture site beside it) clicks
"Search" on a ten-phrase group one second after its window showed. Bare: bench_bare_tenviews
loads the same ten addresses into ten views of a QTabWidget, one second after its window showed,
from its own fixture site. Both run offscreen; runs alternate between the two.

Time = click (bare: start of loading) until all ten pages have finished loading.
Memory = sum of PSS of the program and all its descendants (the QtWebEngineProcess children),
read one second after the last page loaded.
Usage: bench/searchfloor.py [build dir] [runs]

With --xvfb, both run under their own Xvfb server with a window manager (IceWM) and get a real
mouse click (xdotool) on their "Search Now" button, twice each: the first search meets browsers
that never loaded a page, the second the same search again. The programs note the monotonic clock
at each event; times count from the moment this script clicks: the first request reaching the
site, the tenth (last) result page asked for, the first and last load() call, the last load
event. Memory is read one second after the second search loaded.
Usage: bench/searchfloor.py --xvfb [build dir] [runs]

With --xvfb --trace, the programs also note every event on their window thread that took 8 ms or
more (BIDWREN_BENCH_EVENTS, another threshold when set; events inside events are indented by
their depth), every stall of their event loop as long (BIDWREN_BENCH_STALLS), every new native
window of their main window ("winid") and when each page reported its load started
("started"); BIDWREN_BENCH_PAINTS=1 adds every paint, resize, show and hide of a widget,
BIDWREN_BENCH_ALL=1 every event the event loop delivered. The script prints the last run of each
program as a time line from the click. "UpdateRequest" on the main window is a repaint: under
Xvfb each one puts the whole window together through software OpenGL.
"""
import os, shutil, signal, statistics, subprocess, sys, tempfile, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from proctree import descendants, pss_kib  # noqa: E402

args = sys.argv[1:]
xvfb = "--xvfb" in args
trace = "--trace" in args
args = [a for a in args if a not in ("--xvfb", "--trace")]
build = os.path.abspath(args[0] if len(args) > 0 else "build")
runs = int(args[1]) if len(args) > 1 else 5
CLICKS = 2  # first search, the same search again


def measure_and_end(proc):
    """The program's processes and their memory (PSS, KiB) once settled; then ends it."""
    time.sleep(1.0)  # let the renderer processes settle before measuring memory
    processes = descendants(proc.pid)
    memory = sum(pss_kib(p) for p in processes)
    proc.stdin.close()
    try:
        proc.wait(60)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
    return processes, memory


def run_once(cmd, env, log):
    """Returns (ms until all loaded, PSS KiB of the tree, addresses printed)."""
    with open(log, "w") as errors:
        proc = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=errors, env=env, text=True)
        addresses, loaded = [], None
        for line in proc.stdout:
            if line.startswith("BIDWREN_ADDRESS "):
                addresses.append(line.split(" ", 1)[1].strip())
            elif line.startswith("BIDWREN_LOADED "):
                loaded = float(line.split()[1])
                break
        if loaded is None:
            proc.wait(60)
            sys.exit(f"{cmd[0]} ended without loading its pages; see {log}")
        processes, memory = measure_and_end(proc)
    return loaded, memory, addresses, len(processes)


def offscreen():
    work = tempfile.mkdtemp(prefix="bidwren-floor-")
    env = private_env(work)
    env["QT_QPA_PLATFORM"] = "offscreen"
    log = os.path.join(work, "stderr.txt")
    bidwren_cmd = [os.path.join(build, "bench", "bench_search"), "--floor"]
    bare_path = os.path.join(build, "bench", "bench_bare_tenviews")

    # A first round of each warms the file cache and gives Bidwren's ten addresses.
    _, _, addresses, _ = run_once(bidwren_cmd, env, log)
    if len(addresses) != 10:
        sys.exit(f"bench_search printed {len(addresses)} addresses, not 10")
    bare_cmd = [bare_path] + addresses
    run_once(bare_cmd, env, log)

    samples = {"bare": [], "Bidwren": []}
    for _ in range(runs):
        samples["bare"].append(run_once(bare_cmd, env, log))
        samples["Bidwren"].append(run_once(bidwren_cmd, env, log))
    shutil.rmtree(work, ignore_errors=True)

    medians = {name: (statistics.median(s[0] for s in rows),
                      statistics.median(s[1] for s in rows),
                      statistics.median(s[3] for s in rows))
               for name, rows in samples.items()}
    load = os.getloadavg()
    print(f"ten result pages, runs per program: {runs} (medians, alternating; "
          f"load average {load[0]:.2f})")
    print(f"{'':12}{'loaded ms':>12}{'memory MiB':>12}{'processes':>11}")
    for name in ("bare", "Bidwren"):
        loaded, memory, processes = medians[name]
        print(f"{name:12}{loaded:12.0f}{memory / 1024:12.1f}{processes:11.0f}")
    bare, bidwren = medians["bare"], medians["Bidwren"]
    print(f"{'ratio':12}{bidwren[0] / bare[0]:12.2f}{bidwren[1] / bare[1]:12.2f}"
          "              (targets: <= 1.2)")
    print("all runs (loaded ms / MiB):")
    for name in ("bare", "Bidwren"):
        print(f"  {name:8}" + "  ".join(f"{s[0]:.0f}/{s[1] / 1024:.0f}" for s in samples[name]))


def private_env(work):
    env = dict(os.environ)
    for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"):
        env[name] = os.path.join(work, name.lower())
        os.makedirs(env[name], mode=0o700)
    return env


# --- Under a real display ---

def start_display(work):
    """Xvfb on a free display number with IceWM on it; gives (environment, processes)."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp"], pass_fds=(write_end,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as f:
        number = f.readline().strip()
    if not number:
        sys.exit("Xvfb did not start")
    env = private_env(work)
    env.update(DISPLAY=":" + number, QT_QPA_PLATFORM="xcb")
    if trace:
        env.setdefault("BIDWREN_BENCH_EVENTS", "8")
        env.setdefault("BIDWREN_BENCH_STALLS", env["BIDWREN_BENCH_EVENTS"])
    manager = subprocess.Popen(["icewm"], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    for _ in range(300):  # the manager announces itself on the root window once it owns it
        check = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                               capture_output=True, text=True)
        if "window id" in check.stdout:
            break
        time.sleep(0.1)
    else:
        sys.exit("the window manager did not start")
    return env, [manager, server]


def clicked_runs(cmd, env, log):
    """Runs the program through CLICKS real clicks; gives ([times of each click], PSS KiB)."""
    runs_seen = []
    with open(log, "w") as errors:
        proc = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=errors, env=env, text=True)
        notes, clicked = [], None
        for line in proc.stdout:
            parts = line.split()
            if not parts:
                continue
            if parts[0] == "BIDWREN_CLICK_AT":
                subprocess.run(["xdotool", "mousemove", parts[1], parts[2]], env=env, check=True)
                time.sleep(0.3)  # the hover repaint is over before the click
                notes, clicked = [], time.monotonic()
                subprocess.run(["xdotool", "click", "1"], env=env, check=True)
            elif parts[0] == "BIDWREN_T":
                notes.append((parts[1], int(parts[2]), float(parts[3]) - clicked,
                              " ".join(parts[4:])))
            elif parts[0] == "BIDWREN_RUN_DONE":
                runs_seen.append(notes)
                if len(runs_seen) == CLICKS:
                    break
        if len(runs_seen) < CLICKS:
            proc.wait(60)
            with open(log) as errors:
                sys.exit(f"{cmd[0]} ended after {len(runs_seen)} clicked searches:\n"
                         + "".join(errors.readlines()[-20:]))
        _, memory = measure_and_end(proc)
    return [figures(n) for n in runs_seen], memory, runs_seen


def figures(notes):
    """Seconds from the click: the figures of one clicked search."""
    def times(what):
        return sorted(t for w, _, t, _ in notes if w == what)
    requests, loads, loaded = times("request"), times("load"), times("loaded")
    press = times("press")
    return {
        "press": press[0] if press else float("nan"),
        "first load()": loads[0],
        "last load()": loads[-1],
        "first request": requests[0],
        "last page asked": requests[min(9, len(requests) - 1)],
        "last load event": loaded[-1],
    }


def print_time_lines(samples):
    """The last run of each program, note by note, in ms from the click."""
    for name in ("bare", "Bidwren"):
        for click, title in ((0, "first search"), (1, "same search again")):
            print(f"time line, {name}, {title} (ms from the click; events: ms, depth, type, "
                  "receiver):")
            for what, index, t, detail in sorted(samples[name][-1][2][click],
                                                 key=lambda n: n[2]):
                print(f"  {t * 1000:8.1f}  {what:8} {index:5}  {detail}")


def with_display():
    work = tempfile.mkdtemp(prefix="bidwren-floor-")
    env, processes = start_display(work)
    try:
        log = os.path.join(work, "stderr.txt")
        # Bidwren's ten addresses, from an offscreen round (which warms the file cache too).
        off_env = dict(env, QT_QPA_PLATFORM="offscreen")
        _, _, addresses, _ = run_once([os.path.join(build, "bench", "bench_search"), "--floor"],
                                      off_env, log)
        if len(addresses) != 10:
            sys.exit(f"bench_search printed {len(addresses)} addresses, not 10")
        commands = {
            "bare": [os.path.join(build, "bench", "bench_bare_tenviews"), "--xclick", str(CLICKS)]
            + addresses,
            "Bidwren": [os.path.join(build, "bench", "bench_search"), "--floor", "--xclick",
                        str(CLICKS)],
        }
        for cmd in commands.values():  # warm-up under the display
            clicked_runs(cmd, env, log)
        samples = {"bare": [], "Bidwren": []}
        for _ in range(runs):
            for name in ("bare", "Bidwren"):
                samples[name].append(clicked_runs(commands[name], env, log))
    finally:
        for p in processes:
            p.send_signal(signal.SIGTERM)
            p.wait(10)
        shutil.rmtree(work, ignore_errors=True)

    load = os.getloadavg()
    print(f"ten result pages under Xvfb with IceWM, a real click; runs per program: {runs} "
          f"(medians, alternating; load average {load[0]:.2f})")
    print(f"{'seconds from the click':28}{'bare':>8}{'Bidwren':>9}{'ratio':>7}")
    keys = ["press", "first load()", "last load()", "first request", "last page asked",
            "last load event"]
    for click, title in ((0, "first search"), (1, "same search again")):
        print(title)
        for key in keys:
            bare = statistics.median(s[0][click][key] for s in samples["bare"])
            ours = statistics.median(s[0][click][key] for s in samples["Bidwren"])
            ratio = f"{ours / bare:7.2f}" if key in ("first request", "last page asked",
                                                     "last load event") else ""
            print(f"  {key:26}{bare:8.3f}{ours:9.3f}{ratio}")
    memory = {name: statistics.median(s[1] for s in rows) for name, rows in samples.items()}
    ratio = f"{memory['Bidwren'] / memory['bare']:7.2f}" if memory["bare"] else "    n/a"
    print(f"  {'memory MiB after the load':26}{memory['bare'] / 1024:8.0f}"
          f"{memory['Bidwren'] / 1024:9.0f}{ratio}")
    print("(targets: first request and last load event <= 1.1, memory <= 1.05)")
    if trace:
        print_time_lines(samples)
    print("all runs, first request / last load event ms, first search | again:")
    for name in ("bare", "Bidwren"):
        print(f"  {name:8}" + "  ".join(
            f"{s[0][0]['first request'] * 1000:.0f}/{s[0][0]['last load event'] * 1000:.0f}|"
            f"{s[0][1]['first request'] * 1000:.0f}/{s[0][1]['last load event'] * 1000:.0f}"
            for s in samples[name]))


if xvfb:
    with_display()
else:
    offscreen()
