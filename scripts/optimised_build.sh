# Sourced by run.sh and test.sh: the one optimised configuration, so that what a user builds and runs
# is what the check compiled and tested. Sets `optimised_build` (the folder) and `optimised_config`.
# -O2: the optimiser at work, for less compile time than -O3. Unity batches: one compiler run per
# batch of sources. lld links the programs in a third of the time of the default linker.
optimised_build="$here/build/release"
optimised_config=(-G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"
  "-DCMAKE_C_FLAGS_RELEASE=-O2 -DNDEBUG" -DKEST_UNITY=ON -DKEST_WERROR=ON
  -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld)
# Checkouts in other folders share one compiler cache, in ccache's own folder outside the checkout.
export CCACHE_BASEDIR="$here"
command -v ccache >/dev/null &&
  optimised_config+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
