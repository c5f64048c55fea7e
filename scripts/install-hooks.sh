#!/usr/bin/env bash
# Installs a git pre-commit hook that runs the format check (scripts/check-format.sh) on the
# files being committed, so that a commit the land would refuse for its format stops here.
# Run once in each clone or worktree; `git commit --no-verify` skips the hook.
set -euo pipefail
cd "$(dirname "$0")/.."
hooks=$(git rev-parse --git-path hooks)
mkdir -p "$hooks"
cat > "$hooks/pre-commit" <<'HOOK'
#!/usr/bin/env bash
# Installed by scripts/install-hooks.sh: the staged C++ files must be formatted as
# .clang-format says.
set -euo pipefail
files=()
while IFS= read -r -d '' file; do
  files+=("$file")
done < <(git diff --cached --name-only --diff-filter=ACMR -z -- '*.cpp' '*.h')
[ ${#files[@]} -eq 0 ] && exit 0
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "pre-commit: format these files with clang-format -i, add them, and commit again." >&2
  exit 1
fi
HOOK
chmod +x "$hooks/pre-commit"
echo "install-hooks: $hooks/pre-commit runs the format check before each commit"
