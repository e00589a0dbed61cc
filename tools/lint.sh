#!/usr/bin/env bash
# Checks the format and the direction of includes everywhere, and runs clang-tidy on what changed.
#   tools/lint.sh [REVISION]    changed since REVISION; by default the last commit and the work since
#   tools/lint.sh --all         clang-tidy on everything, which takes several minutes
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh

sources() { find src tests tools -name '*.h' -o -name '*.cpp' | sort; }

echo "Format"
sources | xargs -P "$(nproc)" -n 50 clang-format --dry-run --Werror

echo "Include direction"
mapfile -t layers < <(sed -n 's/^add_layer(\([A-Za-z]*\).*/\1/p' src/CMakeLists.txt)
faults=$(
  for i in "${!layers[@]}"; do
    below=$(printf '%s/|' "${layers[@]:i+1}" drive support)
    grep -rnE "^#include \"($below\.\./|App\.h)" "src/${layers[i]}" || true
  done
  grep -rnE '^#include <(SDL|litehtml)' src | grep -v '^src/platform/sdl/' || true
)
if [[ $faults ]]; then
  printf 'These includes point down, or reach SDL from outside platform/sdl:\n%s\n' "$faults" >&2
  exit 1
fi

echo "clang-tidy"
base=${1:-HEAD~1}
if [[ $base == --all ]]; then
  changed=$(sources)
elif git rev-parse --quiet --verify "$base^{commit}" >/dev/null 2>&1; then
  changed=$(git diff --name-only --diff-filter=d "$base" -- src tests tools && git ls-files --others --exclude-standard)
else
  echo "There is no $base to compare with; tools/lint.sh --all checks everything."
  changed=
fi
# A header is checked through the source of the same name.
units=$(for file in $changed; do [[ ! -f ${file%.*}.cpp ]] || echo "${file%.*}.cpp"; done | sort -u)
if [[ $units ]]; then
  [[ -f build/release/compile_commands.json ]] || cmake --preset release >/dev/null
  xargs -P "$(nproc)" -n 1 clang-tidy-19 -p build/release --quiet <<<"$units" 2> >(grep -v 'warnings\? generated' >&2)
fi
echo "Lint passed."
