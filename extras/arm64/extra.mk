# SPDX-License-Identifier: MIT-0
# Linux on 64-bit ARM (extras/arm64/README.md): the release configuration and its whole suite
# cross-built with Debian's aarch64 g++, the suite run under qemu-user. GoogleTest is built
# for that target from Debian's sources first.

NEEDS_ARM64 = cmake=cmake ninja=ninja-build aarch64-linux-gnu-g++=g++-aarch64-linux-gnu \
              qemu-aarch64=qemu-user /usr/src/googletest/CMakeLists.txt=googletest
ARM64_GTEST = build/arm64-googletest
# The emulator as the toolchain file sets it, for runs by hand.
ARM64_RUN = qemu-aarch64 -L /usr/aarch64-linux-gnu

.PHONY: test-arm64 measure-arm64

test-arm64:
	tools/ensure-packages $(NEEDS_ARM64)
	cmake -S /usr/src/googletest -B $(ARM64_GTEST) -G Ninja --log-level=WARNING \
	    --toolchain "$(CURDIR)/extras/arm64/aarch64-linux-gnu.cmake" -DCMAKE_BUILD_TYPE=Release \
	    "-DCMAKE_INSTALL_PREFIX=$(CURDIR)/$(ARM64_GTEST)/installed"
	cmake --build $(ARM64_GTEST) --parallel $(JOBS)
	cmake --install $(ARM64_GTEST) >/dev/null
	$(call build,linux-arm64,"-DGTest_DIR=$(CURDIR)/$(ARM64_GTEST)/installed/lib/cmake/GTest")
	ctest --preset linux-arm64 --parallel $(JOBS)
CI_EXTRAS += test-arm64

# Figures, not goals: the suite under qemu beside the same cases and the whole suite run
# natively, then the program's start-up under qemu beside the x86-64 release program.
measure-arm64: test-arm64
	tools/ensure-packages $(NEEDS_TESTS) hyperfine=hyperfine
	$(call build,release)
	hyperfine --warmup 1 --runs $${RUNS:-5} \
	    -n 'suite under qemu' 'ctest --preset linux-arm64 --parallel $(JOBS)' \
	    -n 'same cases, native' "ctest --preset release --parallel $(JOBS) -LE projects" \
	    -n 'whole suite, native' 'ctest --preset release --parallel $(JOBS)'
	hyperfine -N --warmup 20 --runs $${STARTS:-300} \
	    -n 'aarch64 under qemu' '$(ARM64_RUN) build/linux-arm64/decoupled' \
	    -n 'x86-64' 'build/release/decoupled'
