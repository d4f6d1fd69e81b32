#!/usr/bin/env bash
# Builds the core and command-line tests with a sanitizer and runs them; not part of the test command, as
# the instrumented runs take several times longer.
#   bash scripts/sanitize.sh address [CTEST_REGEX]   AddressSanitizer and UBSan, into build-asan/
#   bash scripts/sanitize.sh thread [CTEST_REGEX]    ThreadSanitizer, into build-tsan/
# A report of either ends the test with a failure.
set -euo pipefail
cd "$(dirname "$0")/.."
kind="${1:-address}"
filter="${2:-}"
case "$kind" in
  address)
    dir=build-asan
    flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    ;;
  thread)
    dir=build-tsan
    flags="-fsanitize=thread -fno-omit-frame-pointer"
    export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
    ;;
  *)
    echo "usage: $0 address|thread [CTEST_REGEX]" >&2
    exit 2
    ;;
esac
bash scripts/install-deps.sh
if [ ! -f "$dir/build.ninja" ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQORVEL_BUILD_APP=OFF -DQORVEL_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-O1 $flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" "${launcher[@]}"
fi
cmake --build "$dir" -j"$(nproc)" --target core_tests cli_tests
cd "$dir"
if [ -n "$filter" ]; then
  ctest --output-on-failure -j"$(nproc)" -R "$filter"
else
  ctest --output-on-failure -j"$(nproc)"
fi
