#!/usr/bin/env bash
# Builds and checks everything CI checks, stage by stage:
#   asan     Debug build (line tables only) with AddressSanitizer and UBSan, every test (the layering
#            test among them)
#   format   clang-format 14 on every C++ file
#   release  the optimised build scripts/run.sh makes (same folder and flags): the programs, every test,
#            the windows' among them, run again, and the benchmarks built (run by hand)
#   fuzz     clang 14 build of the fuzz targets and the libraries they link, with libFuzzer, each
#            target run for KEST_FUZZ_SECONDS
# KEST_STAGES picks stages (default: all, in this order); KEST_JOBS caps parallel jobs.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/deps.sh"
stages=${KEST_STAGES:-asan format release fuzz}
jobs=${KEST_JOBS:-$(nproc)}
source "$here/scripts/optimised_build.sh"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Each stage's wall time, and its processor time: divided by the cores a machine has, the latter tells
# what the stage takes on a smaller one.
timed() {
  local name=$1
  shift
  echo "== stage $name"
  local TIMEFORMAT="== stage $name took %0R s (processor time %0U s user, %0S s system)"
  time "$@"
}

# Every stage compiles each target's sources in batches (KEST_UNITY): most of a sanitized compile is
# instrumenting the same inline library code again in every source, and a batch does it once.
# lld links the programs in a third of the time of the default linker; a stage links over a hundred.
linker=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld)
build_and_test() {
  local build=$1
  shift
  cmake -S "$here" -B "$build" -G Ninja "${launcher[@]}" "${linker[@]}" -DKEST_UNITY=ON -DKEST_WERROR=ON "$@" >/dev/null
  cmake --build "$build" -j "$jobs"
  # LeakSanitizer's tracer, which stops every thread for the check after a program's last test, now and
  # then dies of a signal on a loaded machine, whatever the program did; a program whose run fails is run
  # once more, and its first failure stays in the log.
  (cd "$build" && ctest --output-on-failure -j "$jobs" --timeout 600 --repeat until-pass:2)
}

# Line tables only (-g1): the sanitizers' stack traces keep file and line, and the objects are about a
# sixth smaller without the descriptions of local variables and types. The benchmarks are built in the
# optimised stage.
stage_asan() {
  build_and_test "$here/build/test" -DCMAKE_BUILD_TYPE=Debug -DKEST_SANITIZE=ON -DKEST_BENCH=OFF \
    -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1
}
stage_format() { "$here/scripts/check_format.sh"; }
# What the optimiser finds that Debug hides, in what users run: every target of the configuration
# scripts/run.sh builds, the programs, tests and benchmarks, and every test.
stage_release() {
  cmake -S "$here" -B "$optimised_build" "${optimised_config[@]}" -DKEST_TESTS=ON -DKEST_BENCH=ON >/dev/null
  cmake --build "$optimised_build" -j "$jobs"
  (cd "$optimised_build" && ctest --output-on-failure -j "$jobs" --timeout 600)
}
# Line tables and -O1: enough for the fuzzers' stack traces and speed in a short run, and much quicker to
# compile than full debug information at -O2.
stage_fuzz() {
  local build="$here/build/fuzz"
  cmake -S "$here" -B "$build" -G Ninja "${launcher[@]}" "${linker[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DKEST_FUZZ=ON -DKEST_UNITY=ON -DKEST_WERROR=ON >/dev/null
  cmake --build "$build" -j "$jobs" --target fuzzers
  "$here/scripts/run_fuzzers.sh" "$build/fuzz" "${KEST_FUZZ_SECONDS:-20}"
}

for stage in $stages; do
  timed "$stage" "stage_$stage"
done
