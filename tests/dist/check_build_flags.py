#!/usr/bin/env python3
"""check_build_flags.py COMPILE-COMMANDS FLAGS: every compile of the build passes each of FLAGS
(the distribution's, as dpkg-buildflags gives them) and optimises as they say: its last -O
option is theirs, so no flag of the build system (CMake's -O3 of Release) overrides them."""
import json
import shlex
import sys


def last_optimisation(args):
    levels = [a for a in args if a.startswith("-O")]
    return levels[-1] if levels else None


def main():
    commands, flags = sys.argv[1], shlex.split(sys.argv[2])
    wanted = last_optimisation(flags)
    failures = []
    entries = json.load(open(commands, encoding="utf-8"))
    for entry in entries:
        args = shlex.split(entry["command"])
        missing = [f for f in flags if f not in args]
        level = last_optimisation(args)
        if missing or level != wanted:
            failures.append(f"{entry['file']}: optimises with {level}, lacks {missing}")
    for failure in failures[:10]:
        print(failure)
    if not entries:
        print(f"{commands}: no compile commands")
    return 1 if failures or not entries else 0


sys.exit(main())
