# SPDX-License-Identifier: MIT-0
# The Windows build (extras/windows/README.md): the program and its suite cross-built with
# MinGW-w64, the suite run under Wine. GoogleTest is built for that target from Debian's
# sources first.

NEEDS_WINDOWS = cmake=cmake ninja=ninja-build x86_64-w64-mingw32-g++-posix=g++-mingw-w64-x86-64-posix \
                /usr/lib/wine/wine64=wine64 /usr/src/googletest/CMakeLists.txt=googletest
WINDOWS_GTEST = build/windows-googletest
FORMATTED += $(wildcard extras/windows/*.cpp)
CPPCHECKED += extras/windows
CPPCHECK += --library=windows

.PHONY: test-windows

test-windows:
	tools/ensure-packages $(NEEDS_WINDOWS)
	cmake -S /usr/src/googletest -B $(WINDOWS_GTEST) -G Ninja --log-level=WARNING \
	    --toolchain "$(CURDIR)/extras/windows/MinGW-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
	    "-DCMAKE_INSTALL_PREFIX=$(CURDIR)/$(WINDOWS_GTEST)/installed"
	cmake --build $(WINDOWS_GTEST) --parallel $(JOBS)
	cmake --install $(WINDOWS_GTEST) >/dev/null
	$(call build,windows,"-DGTest_DIR=$(CURDIR)/$(WINDOWS_GTEST)/installed/lib/cmake/GTest")
	ctest --preset windows --parallel $(JOBS)
CI_EXTRAS += test-windows
