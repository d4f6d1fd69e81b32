#!/usr/bin/env bash
# Builds the Debian package ./qorvel_<version>_<arch>.deb (install it with: apt-get install ./qorvel_*.deb).
# It builds into ./build-package with the flags of the everyday build, so unchanged files come from the
# compiler cache when there is one, and leaves the tests and benchmarks out.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
missing=()
for p in dpkg-dev file; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
  -DQORVEL_BUILD_TESTS=OFF -DQORVEL_BUILD_BENCH=OFF "${launcher[@]}"
cmake --build build-package -j"$(nproc)"
(cd build-package && cpack -G DEB)
cp build-package/qorvel_*.deb .
ls -1 qorvel_*.deb
