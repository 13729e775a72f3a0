#!/usr/bin/python3
# Starts Orca with its debug log written line by line: Orca opens the log with the default
# buffer, and its spoken lines would reach the file only in blocks.
import builtins
import functools
import runpy
import sys

builtins.open = functools.partial(builtins.open, buffering=1)
sys.argv = ["orca"] + sys.argv[1:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
