#!/usr/bin/env python3
"""Start-up time and memory of Bidwren against a bare one-view Qt WebEngine program.

Both run offscreen and print a ready mark (Bidwren: main window shown with every list filled;
bare: its one view shown with an empty page loaded). Time = launch to ready mark. Memory = the
sum of PSS of the program and all its descendants (the QtWebEngineProcess children), read
one second after the mark. The two programs run in turns. Usage: bench/startup.py [build dir] [runs]
"""
import os, shutil, statistics, subprocess, sys, tempfile, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from proctree import descendants, pss_kib  # noqa: E402

build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7


def run_once(cmd, env):
    start = time.monotonic()
    proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env, text=True)
    for line in proc.stdout:
        if "BIDWREN_READY" in line:
            break
    elapsed = time.monotonic() - start
    time.sleep(1.0)  # let the renderer processes settle before measuring memory
    mem = sum(pss_kib(p) for p in descendants(proc.pid))
    proc.terminate()
    proc.wait(10)
    return elapsed, mem


def measure(commands, env):
    """Runs the programs in turns (one of each, then again), so that a load that comes and goes
    meets both alike; gives each program's medians and its runs."""
    for cmd in commands.values():
        run_once(cmd, env)  # warm the file cache
    samples = {name: [] for name in commands}
    for _ in range(runs):
        for name, cmd in commands.items():
            samples[name].append(run_once(cmd, env))
    return {name: (statistics.median(s[0] for s in rows), statistics.median(s[1] for s in rows),
                   rows) for name, rows in samples.items()}


def main():
    work = tempfile.mkdtemp(prefix="bidwren-bench-")
    folder = os.path.join(work, "Bidwren")
    shutil.copytree(os.path.join(build, "Bidwren"), folder)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", BIDWREN_READY_MARK="1",
               XDG_CONFIG_HOME=os.path.join(work, "config"),
               XDG_RUNTIME_DIR=os.path.join(work, "runtime"))
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
    medians = measure({"bare view": [os.path.join(build, "bench", "bench_bare_webview")],
                       "Bidwren": [os.path.join(folder, "Bidwren")]}, env)
    shutil.rmtree(work, ignore_errors=True)
    bare, bidwren = medians["bare view"], medians["Bidwren"]
    load = os.getloadavg()
    print(f"runs per program: {runs} (medians, alternating; load average {load[0]:.2f})")
    print(f"{'':12}{'start-up s':>12}{'memory MiB':>12}")
    print(f"{'bare view':12}{bare[0]:12.3f}{bare[1] / 1024:12.1f}")
    print(f"{'Bidwren':12}{bidwren[0]:12.3f}{bidwren[1] / 1024:12.1f}")
    print(f"{'ratio':12}{bidwren[0] / bare[0]:12.2f}{bidwren[1] / bare[1]:12.2f}"
          "   (targets: start-up <= 0.9, memory <= 0.7)")
    print("all runs (s / MiB):")
    for name, (_, _, rows) in medians.items():
        print(f"  {name:10}" + "  ".join(f"{t:.3f}/{m / 1024:.0f}" for t, m in rows))


main()
