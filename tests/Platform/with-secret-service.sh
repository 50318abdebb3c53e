#!/usr/bin/env bash
# Runs a command on a private session bus with an unlocked GNOME keyring in a throw-away home,
# so that tests of the Secret Service backend never touch the user's own keyring. The bus starts
# nothing the machine has installed (tests/TestSupport/test-bus.conf): the keyring is the one
# started here.
set -euo pipefail
if [ "${1:-}" != "--inside" ]; then
    exec dbus-run-session --config-file="$(dirname "$0")/../TestSupport/test-bus.conf" \
        -- "$0" --inside "$@"
fi
shift
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# A login password on stdin makes the daemon create the login keyring, unlock it and make it the
# default collection before it answers (an empty password creates no keyring at all). The daemon
# leaves when the bus does.
printf 'throw-away' | gnome-keyring-daemon --unlock --components=secrets >/dev/null
# The daemon can answer before it owns its name on the bus: a test must not ask before then.
if ! gdbus wait --session --timeout 30 org.freedesktop.secrets; then
    echo "the keyring daemon did not come onto the session bus" >&2
    exit 1
fi
# The tests refuse to run without this, so that they never write into a real keyring.
export PELFIN_THROWAWAY_KEYRING=1
"$@"
