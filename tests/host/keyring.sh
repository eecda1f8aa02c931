#!/usr/bin/env bash
# The password store against a real keyring daemon, on a session bus and in a home of its own, both gone at the end.
# The argument is the build folder.
set -euo pipefail
build=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

HOME=$home XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home dbus-run-session -- bash -c '
    printf unlock | gnome-keyring-daemon --foreground --unlock --components=secrets &>"$HOME/daemon.log" &
    daemon=$!
    trap "kill $daemon 2>/dev/null; wait $daemon 2>/dev/null" EXIT
    for _ in {1..100}; do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
            string:org.freedesktop.secrets 2>/dev/null | grep -q "boolean true" && break
        sleep 0.1
    done
    IRONBLOOM_TEST_KEYRING=1 "$1/unit_tests" --gtest_also_run_disabled_tests --gtest_filter="DISABLED_Keyring.*"' _ "$build" 2>&1 |
    grep -v "Failed to set fd limit"
