#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds, and runs every test through ctest (widget tests
# offscreen).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check-format.sh
bash scripts/build.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
