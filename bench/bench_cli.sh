#!/usr/bin/env bash
# zr47ctl's reading commands (channels, settings, diff, export --format yaml) on a data file of
# 128 programmed channels, each against cli_floor, a Qt Core program that reads the same files,
# timed by farm-bench from outside the process, pair by pair. Quote the median ratio.
#   bench/bench_cli.sh [BUILD_FOLDER] [RUNS]     (default build-release, 30 runs)
set -euo pipefail
build=${1:-build-release}
runs=${2:-30}
ctl="$build/zr47ctl"
floor="$build/bench/cli_floor"
[ -x "$ctl" ] && [ -x "$floor" ] || { echo "build $ctl and $floor first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# 128 channels from a channel list, and a second file with another model to compare with.
{
  echo "Location,Name,Frequency"
  for n in $(seq 1 128); do printf '%d,CH%d,%d.%05d\n' "$n" "$n" $((400 + n / 8)) $((n % 8 * 12500)); done
} > "$work/list.csv"
"$ctl" -q new -o "$work/a.dat"
"$ctl" -q import "$work/a.dat" "$work/list.csv"
"$ctl" -q new -o "$work/b.dat" --model 1
# Each command with the files its anchor reads: the data files the command reads (diff reads
# both), not the one export writes.
while IFS='|' read -r command files; do
  echo "== zr47ctl $command   (anchor reads:$files)"
  # shellcheck disable=SC2086 # the command's words are meant to split
  farm-bench -n "$runs" --vs "$floor$files" -- "$ctl" $command
done <<EOF
channels $work/a.dat| $work/a.dat
settings $work/a.dat| $work/a.dat
diff $work/a.dat $work/b.dat| $work/a.dat $work/b.dat
export $work/a.dat -o $work/a.yaml --format yaml| $work/a.dat
EOF
