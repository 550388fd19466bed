#!/bin/sh
# Starts the installed Bidwren from its program folder, wherever the tree was installed.
here=$(dirname "$(readlink -f "$0")")
exec "$here/../lib/bidwren/Bidwren" "$@"
