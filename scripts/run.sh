#!/usr/bin/env bash
# Builds Trasomat (installing what is missing) and starts the window application.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec build/src/app/trasomat "$@"
