#!/usr/bin/env bash
# Builds and checks everything CI checks, stage by stage:
#   asan     Debug build (line tables only) with AddressSanitizer and UBSan, every test (the layering
#            test among them); the benchmarks are built here too, not run
#   format   clang-format 14 on every C++ file
#   release  optimised build (invariant checks stay on) of the model, sheet engine and summary tests, run again
#   fuzz     clang 14 build of the fuzz targets and the libraries they link, with libFuzzer, each
#            target run for KEST_FUZZ_SECONDS
# KEST_STAGES picks stages (default: all, in this order); KEST_JOBS caps parallel jobs.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/deps.sh"
stages=${KEST_STAGES:-asan format release fuzz}
jobs=${KEST_JOBS:-$(nproc)}
launcher=()
# Checkouts in other folders share one compiler cache, in ccache's own folder outside the checkout.
export CCACHE_BASEDIR="$here"
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

timed() {
  local name=$1 start=$SECONDS
  shift
  echo "== stage $name"
  "$@"
  echo "== stage $name took $((SECONDS - start)) s"
}

# Every stage compiles each target's sources in batches (KEST_UNITY): most of a sanitized compile is
# instrumenting the same inline library code again in every source, and a batch does it once.
# lld links the programs in a third of the time of the default linker; a stage links over a hundred.
linker=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld)
build_and_test() {
  local build=$1
  shift
  cmake -S "$here" -B "$build" -G Ninja "${launcher[@]}" "${linker[@]}" -DKEST_UNITY=ON "$@" >/dev/null
  cmake --build "$build" -j "$jobs"
  (cd "$build" && ctest --output-on-failure -j "$jobs" --timeout 600)
}

# Line tables only (-g1): the sanitizers' stack traces keep file and line, and the objects are about a
# sixth smaller without the descriptions of local variables and types. The benchmarks are only compiled
# in CI, so they are compiled here, uninstrumented, against the libraries this stage builds anyway; an
# optimised build of them would compile most libraries a second time.
stage_asan() {
  build_and_test "$here/build/test" -DCMAKE_BUILD_TYPE=Debug -DKEST_SANITIZE=ON -DKEST_BENCH=ON \
    -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1
}
stage_format() { "$here/scripts/check_format.sh"; }
# The model, the sheet engine and the summary, where the optimiser is likeliest to find what Debug hides;
# the windows above them, the plan-file tests (whose readers the fuzz stage runs optimised) and the
# damaged-input tests that drive the whole editor run in the asan stage only: each pulls the editor into
# this build, which compiling optimised took half of this stage. -O2: the optimiser at work, for less compile time than -O3.
# GCC 12 at -O3 reports false string overflows in std::string code reached through a precompiled
# header, so an optimised build compiles its headers in each source.
release_tests=(platform_tests model_tests sheet_engine_tests summary_tests)
stage_release() {
  local build="$here/build/release"
  cmake -S "$here" -B "$build" -G Ninja "${launcher[@]}" "${linker[@]}" -DCMAKE_BUILD_TYPE=Release -DKEST_BENCH=OFF -DKEST_PCH=OFF \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DKEST_UNITY=ON >/dev/null
  cmake --build "$build" -j "$jobs" --target "${release_tests[@]}"
  (cd "$build" && ctest --output-on-failure -j "$jobs" --timeout 600 -R "^($(IFS='|'; echo "${release_tests[*]}"))\$")
}
# Line tables and -O1: enough for the fuzzers' stack traces and speed in a short run, and much quicker to
# compile than full debug information at -O2.
stage_fuzz() {
  local build="$here/build/fuzz"
  cmake -S "$here" -B "$build" -G Ninja "${launcher[@]}" "${linker[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DKEST_FUZZ=ON -DKEST_UNITY=ON >/dev/null
  cmake --build "$build" -j "$jobs" --target fuzzers
  "$here/scripts/run_fuzzers.sh" "$build/fuzz" "${KEST_FUZZ_SECONDS:-20}"
}

for stage in $stages; do
  timed "$stage" "stage_$stage"
done
