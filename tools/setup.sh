#!/usr/bin/env bash
# Installs whichever packages of packages.txt are missing, then builds the given CMake preset:
#   tools/setup.sh [PRESET [TARGET...]]
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
for package in $(grep -v '^#' tools/packages.txt); do
  [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done

if ((${#missing[@]})); then
  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian: install the equivalents of tools/packages.txt yourself." >&2
  else
    echo "Installing: ${missing[*]}"
    asRoot=()
    ((EUID == 0)) || asRoot=(sudo)
    "${asRoot[@]}" apt-get update -qq
    "${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
fi

if (($#)); then
  preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
  ninja -C "build/$preset" "$@"
fi
