#!/usr/bin/env python3
"""Runs every browser test of the site (PAARFIX_WEB_SITE, else build/web/site) and
ends with one line "N passed, N failed"; the exit status is 1 on any failure."""

import pathlib
import sys

sys.dont_write_bytecode = True  # nothing written beside the sources
import unittest


def main():
    here = pathlib.Path(__file__).resolve().parent
    suite = unittest.defaultTestLoader.discover(str(here), pattern="test_*.py", top_level_dir=str(here))
    result = unittest.TextTestRunner(verbosity=2, stream=sys.stdout).run(suite)
    failed = len(result.failures) + len(result.errors) + len(result.unexpectedSuccesses)
    passed = result.testsRun - failed - len(result.skipped)
    print(f"browser: {passed} passed, {failed} failed, {len(result.skipped)} skipped")
    return 0 if failed == 0 and result.testsRun > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
