#!/usr/bin/env bash
# Installs what is missing, builds the game and its assets, and starts it.
set -euo pipefail
cd "$(dirname "$0")"

tools/setup.sh release pelloran pelloran-drive
exec build/release/pelloran
