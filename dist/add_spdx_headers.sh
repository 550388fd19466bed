#!/bin/sh
# Puts the licence line at the top of every C++ source file of the repository that lacks it.
# Safe to run again (after a merge brings new files); --check only lists the files without it.
set -eu
cd "$(dirname "$0")/.."
line='// SPDX-License-Identifier: GPL-3.0-or-later'
missing=0
for f in $(git ls-files '*.cpp' '*.h'); do
  [ "$(head -n 1 "$f")" = "$line" ] && continue
  missing=1
  if [ "${1:-}" = "--check" ]; then
    echo "$f"
  else
    { printf '%s\n' "$line"; cat "$f"; } > "$f.spdx" && mv "$f.spdx" "$f"
  fi
done
[ "${1:-}" != "--check" ] || [ "$missing" -eq 0 ]
