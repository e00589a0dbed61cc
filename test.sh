#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; no display or sound card is needed.
#   ./test.sh --sanitize    under AddressSanitizer and UndefinedBehaviorSanitizer, without the full campaign
# Further arguments go to ctest: ./test.sh -R Gacha
set -euo pipefail
cd "$(dirname "$0")"

preset=release
selection=()
if [[ ${1-} == --sanitize ]]; then
  shift
  preset=sanitize
  selection=(--exclude-regex '^Campaign\.')
fi

tools/setup.sh "$preset"
ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error --timeout 900 \
  "${selection[@]}" "$@"
