#!/usr/bin/env bash
# Installs what is missing, builds Numbrix and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUMBRIX_TESTS=OFF >/dev/null
cmake --build build/release --parallel
exec build/release/numbrix "$@"
