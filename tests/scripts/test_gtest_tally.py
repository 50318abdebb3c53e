"""scripts/gtest-tally: what it counts from Google Test's logs, and how it runs again the tests a
dying program left unrun. scripts/test runs these before its build:

    python3 -B -m unittest discover -s tests/scripts
"""
import contextlib
import importlib.machinery
import importlib.util
import io
import json
import pathlib
import signal
import sys
import tempfile
import textwrap
import unittest

HERE = pathlib.Path(__file__).resolve().parent
TALLY = HERE.parent.parent / "scripts" / "gtest-tally"
FAKE_PROGRAM = HERE / "fake_test_program.py"

loader = importlib.machinery.SourceFileLoader("gtest_tally", str(TALLY))
gtest_tally = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
loader.exec_module(gtest_tally)

SIGABRT = -signal.SIGABRT


def log_text(text):
    return textwrap.dedent(text).lstrip("\n")


# Each: a name, how the program ended, its log (as Google Test writes it), what it counts as
# passed, failed and skipped, lines among those shown, lines not shown, and how the end is told.
LOG_CASES = [
    ("a value-parameterized test that fails", 1, log_text("""
        [==========] Running 2 tests from 1 test suite.
        [----------] 2 tests from Numbers/Parity
        [ RUN      ] Numbers/Parity.IsEven/0
        [       OK ] Numbers/Parity.IsEven/0 (0 ms)
        [ RUN      ] Numbers/Parity.IsEven/1
        parity.cpp:4: Failure
        Expected equality of these values:
          GetParam() % 2
            Which is: 1
          0
        [  FAILED  ] Numbers/Parity.IsEven/1, where GetParam() = 3 (0 ms)
        [----------] 2 tests from Numbers/Parity (0 ms total)

        [==========] 2 tests from 1 test suite ran. (0 ms total)
        [  PASSED  ] 1 test.
        [  FAILED  ] 1 test, listed below:
        [  FAILED  ] Numbers/Parity.IsEven/1, where GetParam() = 3

         1 FAILED TEST
        """),
     ["Numbers/Parity.IsEven/0"], ["Numbers/Parity.IsEven/1"], [],
     ["parity.cpp:4: Failure", "    Which is: 1",
      "[  FAILED  ] Numbers/Parity.IsEven/1, where GetParam() = 3 (0 ms)"],
     ["[ RUN      ] Numbers/Parity.IsEven/0"], None),
    ("a failure whose parameter prints over lines", 1, log_text("""
        [ RUN      ] Rows/Table.Reads/first
        table.cpp:9: Failure
        Value of: read
        [  FAILED  ] Rows/Table.Reads/first, where GetParam() = { "a
        b" } (1 ms)
        [ RUN      ] Rows/Table.Reads/second
        [       OK ] Rows/Table.Reads/second (0 ms)
        """),
     ["Rows/Table.Reads/second"], ["Rows/Table.Reads/first"], [],
     ["table.cpp:9: Failure", 'b" } (1 ms)'], [], None),
    ("a typed test that fails", 1, log_text("""
        [----------] 1 test from Sizes/0, where TypeParam = int
        [ RUN      ] Sizes/0.Big
        [       OK ] Sizes/0.Big (0 ms)
        [----------] 1 test from Sizes/1, where TypeParam = char
        [ RUN      ] Sizes/1.Big
        sizes.cpp:9: Failure
        Expected: (sizeof(TypeParam)) > (1u), actual: 1 vs 1
        [  FAILED  ] Sizes/1.Big, where TypeParam = char (0 ms)
        [  FAILED  ] 1 test, listed below:
        [  FAILED  ] Sizes/1.Big, where TypeParam = char
        """),
     ["Sizes/0.Big"], ["Sizes/1.Big"], [],
     ["Expected: (sizeof(TypeParam)) > (1u), actual: 1 vs 1",
      "[  FAILED  ] Sizes/1.Big, where TypeParam = char (0 ms)"], [], None),
    ("death tests, one dying as it should and one that did not", 1, log_text("""
        [----------] 2 tests from Death
        [ RUN      ] Death.Dies
        [       OK ] Death.Dies (1 ms)
        [ RUN      ] Death.DoesNot
        death.cpp:11: Failure
        Death test: { fprintf(stderr, "still alive\\n"); }
            Result: failed to die.
         Error msg:
        [  DEATH   ] still alive
        [  DEATH   ] 
        [  FAILED  ] Death.DoesNot (1 ms)
        """),
     ["Death.Dies"], ["Death.DoesNot"], [],
     ["    Result: failed to die.", "[  DEATH   ] still alive"], [], None),
    ("a test that crashes its program", SIGABRT, log_text("""
        [ RUN      ] Store.Reads
        [       OK ] Store.Reads (3 ms)
        [ RUN      ] Store.Writes
        =================================================================
        ==4242==ERROR: AddressSanitizer: heap-use-after-free on address 0x602000000010
            #0 0x55a5 in Store::write() Store.cpp:40:5
        """),
     ["Store.Reads"], ["Store.Writes"], [],
     ["[ RUN      ] Store.Writes",
      "==4242==ERROR: AddressSanitizer: heap-use-after-free on address 0x602000000010"], [],
     "it was killed by SIGABRT in Store.Writes"),
    ("a test stopped by the time-out", 124, log_text("""
        [ RUN      ] Death.Dies
        [       OK ] Death.Dies (1 ms)
        [ RUN      ] Hang.Waits
        waiting for an answer
        """),
     ["Death.Dies"], ["Hang.Waits"], [],
     ["[ RUN      ] Hang.Waits", "waiting for an answer"], [],
     "it was stopped by the time-out in Hang.Waits"),
    ("a leak reported at exit", SIGABRT, log_text("""
        [ RUN      ] Leak.Leaks
        [       OK ] Leak.Leaks (0 ms)
        [ RUN      ] Leak.Fine
        [       OK ] Leak.Fine (0 ms)
        [==========] 2 tests from 1 test suite ran. (0 ms total)
        [  PASSED  ] 2 tests.

        =================================================================
        ==16678==ERROR: LeakSanitizer: detected memory leaks

        Direct leak of 16 byte(s) in 1 object(s) allocated from:
            #1 0x55a53eef6115 in Leak_Leaks_Test::TestBody() leak.cpp:2:21

        SUMMARY: AddressSanitizer: 16 byte(s) leaked in 1 allocation(s).
        """),
     ["Leak.Leaks", "Leak.Fine"], [], [],
     ["==16678==ERROR: LeakSanitizer: detected memory leaks",
      "SUMMARY: AddressSanitizer: 16 byte(s) leaked in 1 allocation(s)."],
     ["[  PASSED  ] 2 tests."],
     "every test that ran passed, but the program then was killed by SIGABRT (the lines above "
     "say why)"),
    ("a skipped test", 0, log_text("""
        [ RUN      ] Skip.Skips
        skip.cpp:12: Skipped
        not on this machine
        [  SKIPPED ] Skip.Skips (0 ms)
        [ RUN      ] Skip.Runs
        [       OK ] Skip.Runs (0 ms)
        """),
     ["Skip.Runs"], [], ["Skip.Skips"],
     ["not on this machine", "[  SKIPPED ] Skip.Skips (0 ms)"], [], None),
    ("tests that end their output without a new line", 1, log_text("""
        [ RUN      ] Quiet.Prints
        no new line[       OK ] Quiet.Prints (0 ms)
        [ RUN      ] Quiet.Fails
        quiet.cpp:7: Failure
        half a line[  FAILED  ] Quiet.Fails (0 ms)
        """),
     ["Quiet.Prints"], ["Quiet.Fails"], [],
     ["no new line", "quiet.cpp:7: Failure", "half a line[  FAILED  ] Quiet.Fails (0 ms)"], [],
     None),
    ("a passing test's own lines, without Google Test's", 0, log_text("""
        Note: Google Test filter = Quiet.*
        [==========] Running 1 test from 1 test suite.
        [ RUN      ] Quiet.Warns
        qt.core: a warning of its own
        [       OK ] Quiet.Warns (0 ms)
        """),
     ["Quiet.Warns"], [], [], ["qt.core: a warning of its own"],
     ["[ RUN      ] Quiet.Warns", "[       OK ] Quiet.Warns (0 ms)",
      "Note: Google Test filter = Quiet.*"], None),
]


class LogTest(unittest.TestCase):
    def test_each_outcome_is_counted_and_its_lines_shown(self):
        for name, status, text, passed, failed, skipped, shown, hidden, ending in LOG_CASES:
            with self.subTest(name):
                log = gtest_tally.Log(status, text)
                self.assertEqual(log.passed, passed)
                self.assertEqual(log.failed, failed)
                self.assertEqual(log.skipped, skipped)
                for line in shown:
                    self.assertIn(line, log.lines_to_show)
                for line in hidden:
                    self.assertNotIn(line, log.lines_to_show)
                self.assertEqual(log.ending(), ending)
                self.assertEqual(log.ok, status == 0 and not failed)


class ListingTest(unittest.TestCase):
    LISTING = log_text("""
        Sizes/0.  # TypeParam = int
          Big
        Death.
          Dies
          DISABLED_Someday
        DISABLED_Off.
          Never
        Numbers/Parity.
          IsEven/0  # GetParam() = 2
          IsEven/1  # GetParam() = 3
        Numbers/DISABLED_Odd.
          IsOdd/0  # GetParam() = 1
        """)

    def test_the_tests_a_program_runs_are_those_it_lists_but_holds_disabled(self):
        self.assertEqual(gtest_tally.listed_tests(self.LISTING),
                         ["Sizes/0.Big", "Death.Dies", "Numbers/Parity.IsEven/0",
                          "Numbers/Parity.IsEven/1"])

    def test_a_shard_takes_every_nth_test_from_its_index(self):
        tests = gtest_tally.listed_tests(self.LISTING)
        self.assertEqual(gtest_tally.shard_tests(tests, 2, 0),
                         ["Sizes/0.Big", "Numbers/Parity.IsEven/0"])
        self.assertEqual(gtest_tally.shard_tests(tests, 2, 1),
                         ["Death.Dies", "Numbers/Parity.IsEven/1"])

    def test_a_long_filter_is_cut_into_arguments_the_kernel_takes(self):
        tests = [f"Suite.Test{index:05}" for index in range(20000)]
        groups = list(gtest_tally.filters(tests))
        self.assertGreater(len(groups), 1)
        self.assertEqual([test for group in groups for test in group], tests)
        for group in groups:
            self.assertLessEqual(len(":".join(group)), gtest_tally.FILTER_LENGTH)


class RunTest(unittest.TestCase):
    """Whole programs, through a stand-in that behaves as a Google Test program does."""

    def run_program(self, tests, shards=2, time_limit=30, **spec):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        spec_path = pathlib.Path(folder.name) / "spec.json"
        spec_path.write_text(json.dumps(dict(spec, tests=tests)), encoding="utf-8")
        program = gtest_tally.Program("fake", [sys.executable, str(FAKE_PROGRAM), str(spec_path)],
                                      shards, time_limit)
        output = io.StringIO()
        with contextlib.redirect_stdout(output):
            counts = program.run()
        return counts, output.getvalue()

    def assertCounts(self, counts, passed, failed, skipped=0, not_run=0):
        self.assertEqual((counts["passed"], counts["failed"], counts["skipped"],
                          counts["not_run"]), (passed, failed, skipped, not_run))

    def test_a_program_whose_tests_pass(self):
        counts, output = self.run_program({"A.a": "passes", "A.b": "passes", "B.a": "skips",
                                           "DISABLED_C.a": "fails"})
        self.assertCounts(counts, 2, 0, skipped=1)
        self.assertTrue(counts["ok"])
        self.assertEqual(output, "-- fake: 2 passed, 0 failed, 1 skipped\n")

    def test_the_tests_a_dead_shard_left_are_named_and_run_in_a_fresh_process(self):
        tests = {f"A.t{index}": "passes" for index in range(8)}
        tests["A.t2"] = "crashes"  # shard 0 runs t0, t2, t4, t6
        counts, output = self.run_program(tests)
        self.assertCounts(counts, 7, 1)
        self.assertFalse(counts["ok"])
        self.assertIn("---- it was killed by SIGABRT in A.t2\n", output)
        self.assertIn("---- 2 tests of shard 0 of 2 did not run:\n    A.t4\n    A.t6\n", output)
        self.assertIn("---- run again: 2 passed, 0 failed\n", output)
        self.assertTrue(output.endswith("-- fake: 7 passed, 1 failed · FAILED\n"))

    def test_runs_again_go_on_while_each_gets_further(self):
        tests = {f"A.t{index}": "passes" for index in range(6)}
        tests["A.t0"] = tests["A.t1"] = tests["A.t3"] = "crashes"
        counts, output = self.run_program(tests, shards=1)
        self.assertCounts(counts, 3, 3)
        self.assertIn("---- 4 tests still not run, to run again\n", output)
        self.assertIn("---- 2 tests still not run, to run again\n", output)
        self.assertIn("---- run again: 3 passed, 2 failed\n", output)

    def test_a_test_that_crashed_once_counts_as_failed_though_it_would_pass_again(self):
        counts, output = self.run_program({"A.a": "crashes once", "A.b": "passes"}, shards=1)
        self.assertCounts(counts, 1, 1)
        self.assertIn("---- 1 test of shard 0 of 1 did not run:\n    A.b\n", output)

    def test_a_hung_shard_is_stopped_and_its_other_tests_run(self):
        counts, output = self.run_program({"A.a": "hangs", "A.b": "passes", "A.c": "passes"},
                                          shards=1, time_limit=1)
        self.assertCounts(counts, 2, 1)
        self.assertIn("---- it was stopped by the time-out in A.a\n", output)

    def test_tests_that_never_run_are_counted_and_fail_the_program(self):
        counts, output = self.run_program({"A.a": "crashes", "A.b": "passes", "A.c": "fails"},
                                          shards=1, dies_when_filtered=True)
        self.assertCounts(counts, 0, 1, not_run=2)
        self.assertFalse(counts["ok"])
        self.assertIn("a fault before the first test\n", output)
        self.assertIn("---- 2 tests still not run, and no run got further\n", output)
        self.assertTrue(output.endswith("-- fake: 0 passed, 1 failed, 2 not run · FAILED\n"))


class TotalTest(unittest.TestCase):
    def test_the_closing_line_counts_every_program_and_fails_on_unrun_tests(self):
        with tempfile.TemporaryDirectory() as folder:
            totals = str(pathlib.Path(folder) / "totals.json")
            gtest_tally.add_to_totals(totals, "one", {"passed": 3, "failed": 0, "skipped": 1,
                                                      "not_run": 0, "ok": True})
            gtest_tally.add_to_totals(totals, "two", {"passed": 2, "failed": 0, "skipped": 0,
                                                      "not_run": 4, "ok": False})
            output = io.StringIO()
            with contextlib.redirect_stdout(output):
                status = gtest_tally.tally_total(totals)
        self.assertEqual(status, 1)
        self.assertEqual(output.getvalue(), "5 passed, 0 failed, 1 skipped, 4 not run\nfailed: two\n")


if __name__ == "__main__":
    unittest.main()
