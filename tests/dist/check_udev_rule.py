#!/usr/bin/env python3
"""check_udev_rule.py RULE-FILE: the cable rule parses as udev rules.

Every line is blank, a comment, or comma-separated KEY[{ATTR}]OPERATOR"VALUE" pairs with keys
and operators udev knows (matches with == and !=, assignments with =, += and :=); each GOTO
has its LABEL; each rule that matches an adapter by vendor and product tags it "uaccess" and
sets ID_MM_DEVICE_IGNORE; the file name's number sorts before the seat rules (73) that turn
the uaccess tag into access. Where udevadm has the verify command, it checks the file too.
"""
import os
import re
import shutil
import subprocess
import sys

MATCH_KEYS = {"ACTION", "SUBSYSTEM", "SUBSYSTEMS", "KERNEL", "KERNELS", "DRIVER", "DRIVERS",
              "ATTR", "ATTRS", "ENV", "TAG", "TAGS", "DEVPATH", "PROGRAM", "RESULT"}
ASSIGN_KEYS = {"TAG", "ENV", "MODE", "GROUP", "OWNER", "GOTO", "LABEL", "RUN", "SYMLINK",
               "ATTR", "NAME", "OPTIONS", "IMPORT"}
KEYS_WITH_ATTRIBUTE = {"ATTR", "ATTRS", "ENV", "RUN", "IMPORT"}
PAIR = re.compile(r'(?P<key>[A-Z_]+)(\{(?P<attr>[A-Za-z0-9_.\-/]+)\})?'
                  r'(?P<op>==|!=|\+=|-=|:=|=)"(?P<value>[^"]*)"')


def check(path):
    problems = []
    gotos, labels = set(), set()
    name = os.path.basename(path)
    number = re.match(r"(\d+)-", name)
    if not number or int(number.group(1)) >= 73:
        problems.append(f"{name}: the number must sort before 73-seat-late.rules")
    with open(path, encoding="utf-8") as rules:
        for line_number, line in enumerate(rules, 1):
            text = line.strip()
            if not text or text.startswith("#"):
                continue
            pairs = []
            for part in text.split(", "):
                match = PAIR.fullmatch(part)
                if not match:
                    problems.append(f"{line_number}: not KEY OPERATOR \"VALUE\": {part}")
                    continue
                key, attr, op = match["key"], match["attr"], match["op"]
                known = MATCH_KEYS if op in ("==", "!=") else ASSIGN_KEYS
                if key not in known:
                    problems.append(f"{line_number}: {key} takes no {op}")
                if (attr is None) == (key in KEYS_WITH_ATTRIBUTE):
                    problems.append(f"{line_number}: {key} with a wrong {{attribute}}")
                if key == "GOTO":
                    gotos.add(match["value"])
                if key == "LABEL":
                    labels.add(match["value"])
                pairs.append(part)
            if any(p.startswith("ATTRS{idVendor}==") for p in pairs):
                for needed in ('TAG+="uaccess"', 'ENV{ID_MM_DEVICE_IGNORE}="1"'):
                    if needed not in pairs:
                        problems.append(f"{line_number}: an adapter without {needed}")
    for label in gotos - labels:
        problems.append(f"GOTO=\"{label}\" has no LABEL")
    udevadm = shutil.which("udevadm")
    if udevadm and subprocess.run([udevadm, "verify", "--help"], capture_output=True).returncode == 0:
        verified = subprocess.run([udevadm, "verify", path], capture_output=True, text=True)
        if verified.returncode != 0:
            problems.append("udevadm verify: " + verified.stdout + verified.stderr)
    return problems


if __name__ == "__main__":
    found = check(sys.argv[1])
    for problem in found:
        print(f"{sys.argv[1]}:{problem}")
    sys.exit(1 if found else 0)
