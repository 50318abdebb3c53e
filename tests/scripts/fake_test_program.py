#!/usr/bin/env python3
"""Stands in for a Google Test program in the tests of scripts/gtest-tally: lists, shards and
filters its tests as Google Test does, and prints what Google Test prints of each.

    fake_test_program.py SPEC [--gtest_list_tests] [--gtest_filter=A.a:B.b]

SPEC is a JSON file: {"tests": {"Suite.Name": what, ...}, "dies_when_filtered": bool}, where
`what` is "passes", "fails", "skips", "crashes", "hangs" or "crashes once" (the first time it
runs, as a test does that trips over another's leftovers; a file beside SPEC remembers it).
"""
import json
import os
import signal
import sys
import time

spec_path, arguments = sys.argv[1], sys.argv[2:]
with open(spec_path, encoding="utf-8") as file:
    spec = json.load(file)
tests = list(spec["tests"])

if "--gtest_list_tests" in arguments:
    suite = None
    for test in tests:
        test_suite, name = test.split(".", 1)
        if test_suite != suite:
            print(test_suite + ".")
            suite = test_suite
        print("  " + name)
    sys.exit(0)

chosen = [test for test in tests if not test.split(".", 1)[0].startswith("DISABLED_")]
filtered = [argument.partition("=")[2].split(":") for argument in arguments
            if argument.startswith("--gtest_filter=")]
if filtered:
    if spec.get("dies_when_filtered"):
        print("a fault before the first test", flush=True)
        os.kill(os.getpid(), signal.SIGABRT)
    chosen = [test for test in chosen if test in filtered[0]]
if "GTEST_TOTAL_SHARDS" in os.environ:
    shards, index = int(os.environ["GTEST_TOTAL_SHARDS"]), int(os.environ["GTEST_SHARD_INDEX"])
    chosen = chosen[index::shards]

print(f"[==========] Running {len(chosen)} tests.", flush=True)
failed = 0
for test in chosen:
    what = spec["tests"][test]
    print(f"[ RUN      ] {test}", flush=True)
    if what == "crashes once":
        marker = f"{spec_path}.{test}.crashed"
        what = "passes" if os.path.exists(marker) else "crashes"
        open(marker, "w").close()
    if what == "crashes":
        print(f"{test} breaks", flush=True)
        os.kill(os.getpid(), signal.SIGABRT)
    if what == "hangs":
        time.sleep(3600)
    if what == "fails":
        print(f"{test} went wrong")
        print(f"[  FAILED  ] {test} (0 ms)", flush=True)
        failed += 1
    elif what == "skips":
        print(f"[  SKIPPED ] {test} (0 ms)", flush=True)
    else:
        print(f"[       OK ] {test} (0 ms)", flush=True)
print(f"[==========] {len(chosen)} tests ran.", flush=True)
sys.exit(1 if failed else 0)
