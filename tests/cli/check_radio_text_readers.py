#!/usr/bin/python3
"""The radio text as the tools people script with read it.

For data files with awkward values (texts that look like numbers or booleans, Chinese
comments), each export:
- passes yamllint with its default rules without a warning;
- validates against the JSON Schema `zr47ctl schema` prints (a real validator);
- after a PyYAML load and dump (booleans, numbers and key order as a YAML 1.1 reader leaves
  them) still applies onto its data file to the same bytes.

Usage: check_radio_text_readers.py ZR47CTL FIVE_CHANNELS.dat
"""
import json
import pathlib
import subprocess
import sys
import tempfile

import jsonschema
import yaml

ZR47CTL = sys.argv[1]
FIVE_CHANNELS = sys.argv[2]

# Values a YAML 1.1 reader would turn into other types, were they not quoted.
AWKWARD = ["message=0012", "password=0047", "dt07=047", "qt01=100", "qt02=88.5",
           "vox-inhibit=off", "beep=Off", "user-tones=on", "vfo-a.freq=145.5",
           "vfo-b.squelch=0", "key-p1=TDR"]
NAMES = ["name=12345", "name=00012", "name=ON", "name=1E5"]


def run(*arguments, check=True):
    done = subprocess.run([ZR47CTL, *arguments], capture_output=True, text=True)
    if check and done.returncode != 0:
        sys.exit(f"zr47ctl {' '.join(arguments)}: exit {done.returncode}: {done.stderr}")
    return done


def data_files(folder):
    default = folder / "default.dat"
    run("new", "-o", str(default))
    awkward = folder / "awkward.dat"
    run("set", FIVE_CHANNELS, *AWKWARD, "-o", str(awkward))
    for channel, name in enumerate(NAMES, start=1):
        run("edit", str(awkward), "--channels", str(channel), name)
    return [default, pathlib.Path(FIVE_CHANNELS), awkward]


def check(folder, data, language, schema):
    text = folder / f"{data.stem}-{language}.yaml"
    run("export", str(data), "-o", str(text), "--format", "yaml", "--with-password",
        "--lang", language)
    problems = []
    lint = subprocess.run(["yamllint", "--strict", "-d", "default", "-f", "parsable", str(text)],
                          capture_output=True, text=True)
    if lint.returncode != 0:
        problems.append("yamllint: " + lint.stdout.strip())
    loaded = yaml.safe_load(text.read_text(encoding="utf-8"))
    for error in jsonschema.Draft202012Validator(schema).iter_errors(loaded):
        problems.append(f"schema: {'/'.join(map(str, error.path))}: {error.message}")
    dumped = folder / f"{data.stem}-{language}-pyyaml.yaml"
    dumped.write_text(yaml.safe_dump(loaded, allow_unicode=True), encoding="utf-8")
    applied = folder / "applied.dat"
    result = run("apply", str(dumped), "--onto", str(data), "-o", str(applied), check=False)
    if result.returncode != 0:
        problems.append(f"apply after PyYAML: exit {result.returncode}: {result.stderr.strip()}")
    elif run("dump", str(applied)).stdout != run("dump", str(data)).stdout:
        differences = run("diff", str(data), str(applied), check=False).stdout.strip()
        problems.append("apply after PyYAML changed: " + differences)
    return [f"{data.name} ({language}): {problem}" for problem in problems]


def main():
    schema = json.loads(run("schema").stdout)
    jsonschema.Draft202012Validator.check_schema(schema)
    problems = []
    with tempfile.TemporaryDirectory() as name:
        folder = pathlib.Path(name)
        for data in data_files(folder):
            for language in ("en", "zh"):
                problems += check(folder, data, language, schema)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
