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
"""
import os, shutil, statistics, subprocess, sys, tempfile, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from proctree import descendants, pss_kib  # noqa: E402

build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5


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
        time.sleep(1.0)  # let the renderer processes settle before measuring memory
        processes = descendants(proc.pid)
        memory = sum(pss_kib(p) for p in processes)
        proc.stdin.close()
        try:
            proc.wait(60)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
    return loaded, memory, addresses, len(processes)


def main():
    work = tempfile.mkdtemp(prefix="bidwren-floor-")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"):
        env[name] = os.path.join(work, name.lower())
        os.makedirs(env[name], mode=0o700)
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
    print(f"ten result pages, runs per program: {runs} (medians, alternating)")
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


main()
