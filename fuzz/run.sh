#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one.
#   fuzz/run.sh [seconds per target, default 60; 0 builds only] [fuzz build folder, default build-fuzz]
# The folder is this directory's own clang build (made on first use), never the program's build/.
# Exit 77 when clang or its fuzzer runtime is missing (CTest counts that as skipped); a build
# alone exits 0 then, so that the program's build goes on without the fuzzers.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
seconds="${1:-60}"
build="${2:-$here/../build-fuzz}"
missing=77
[ "$seconds" = 0 ] && missing=0

command -v clang++ >/dev/null || { echo "clang++ not found: fuzzers skipped"; exit "$missing"; }

# The fuzzer runtime is probed once, when the folder is made: the program's build runs this
# script on every build.
if [ ! -f "$build/CMakeCache.txt" ]; then
  echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
    > "${TMPDIR:-/tmp}/bidwren_fuzz_probe.cpp"
  clang++ -fsanitize=fuzzer "${TMPDIR:-/tmp}/bidwren_fuzz_probe.cpp" -o "${TMPDIR:-/tmp}/bidwren_fuzz_probe" \
    2>/dev/null || { echo "libFuzzer runtime not found: fuzzers skipped"; exit "$missing"; }
  generator=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  CXX=clang++ cmake -S "$here" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug
fi
cmake --build "$build"
[ "$seconds" = 0 ] && exit 0

for target in title keys; do
  work="$build/corpus-$target"
  mkdir -p "$work"
  echo "== fuzz_$target for ${seconds}s"
  # New finds go to the build folder; the seeds in the source tree stay as they are.
  ASAN_OPTIONS=detect_leaks=0 "$build/fuzz_$target" -max_total_time="$seconds" -max_len=4096 \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$work" "$here/corpus/$target"
done
