# Sourced by scripts/test and scripts/test-stress: how a test program runs, and which programs a
# build holds.

# The sanitizers' settings for every test run; a build without the sanitizers ignores them.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# Every program the build's tests are registered from, as ctest knows them, so that a new one is
# run without being named here: one line each, the command that runs it with its words separated
# by tabs (the program, behind the wrapper it needs when it needs one). Given programs (their paths
# in the build), only those. Fails, naming them, when programs are not built.
test_programs() { # build [program...]
    local build=$1 listing
    shift
    listing=$(mktemp)
    if ! ctest --test-dir "$build" --show-only=json-v1 >"$listing" 2>"$listing.log"; then
        cat "$listing.log" >&2
        rm -f "$listing" "$listing.log"
        echo "the tests of $build could not be listed" >&2
        return 1
    fi
    python3 - "$listing" "$build" "$@" <<'EOF'
import json, os, sys
listing, build, wanted = sys.argv[1], os.path.abspath(sys.argv[2]), sys.argv[3:]
seen, unbuilt = [], []
for test in json.load(open(listing))["tests"]:
    if "command" not in test:
        unbuilt.append(test["name"])
        continue
    # A discovered test is its program with a filter; a test of its own is its whole command.
    command = test["command"]
    words = next((command[:i] for i, word in enumerate(command)
                  if word.startswith("--gtest_filter=")), command)
    if wanted and os.path.relpath(words[-1], build) not in wanted:
        continue
    line = "\t".join(words)
    if line not in seen:
        seen.append(line)
if unbuilt:
    sys.exit("not built: " + ", ".join(unbuilt))
print("\n".join(seen))
EOF
    local status=$?
    rm -f "$listing" "$listing.log"
    return "$status"
}
