#!/usr/bin/env bash
# Fails, naming the files, when a tracked C++ file differs from what the repository's .clang-format makes
# of it. Fix with: git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
unformatted=()
while IFS= read -r file; do
  if ! clang-format --dry-run --Werror "$file" >/dev/null 2>&1; then unformatted+=("$file"); fi
done < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find core ui app cli tests bench -name '*.cpp' -o -name '*.h')
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "not formatted with .clang-format:" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "formatting: every C++ file follows .clang-format"
