# SPDX-License-Identifier: MIT-0
# The two commands of the README, and the extras. Every target installs what it needs from
# Debian's packages (tools/ensure-packages) and configures its own preset, so each works on a
# fresh clone with nothing run before it.

SHELL := bash
.SHELLFLAGS := -o pipefail -ec
JOBS ?= $(shell nproc)

# What each target needs, as COMMAND-OR-FILE=DEBIAN-PACKAGE.
NEEDS_BUILD = cmake=cmake ninja=ninja-build g++=g++ ld.lld=lld
NEEDS_TESTS = $(NEEDS_BUILD) /usr/include/gtest/gtest.h=libgtest-dev \
              /usr/include/gmock/gmock.h=libgmock-dev valgrind=valgrind
NEEDS_LINT = $(NEEDS_TESTS) clang++=clang clang-tidy=clang-tidy clang-format=clang-format \
             cppcheck=cppcheck shellcheck=shellcheck
NEEDS_WINDOWS = cmake=cmake ninja=ninja-build x86_64-w64-mingw32-g++-posix=g++-mingw-w64-x86-64-posix \
                /usr/lib/wine/wine64=wine64 /usr/src/googletest/CMakeLists.txt=googletest
NEEDS_COVERAGE = $(NEEDS_TESTS) gcovr=gcovr
NEEDS_STARTUP_ORDER = $(NEEDS_BUILD) valgrind=valgrind python3=python3 readelf=binutils

# The Windows launcher and its cases are built and checked in the windows preset only.
SOURCES = $(filter-out tests/WindowsLauncher%.cpp,$(wildcard src/*.cpp tests/*.cpp))
FORMATTED = $(wildcard src/*.h src/*.cpp tests/*.h tests/*.cpp bench/*.c)
# cppcheck cannot see the members that the tests read through GoogleTest's GetParam().
CPPCHECK = cppcheck --std=c++17 --language=c++ --enable=warning,style,performance,portability \
           --library=googletest --library=tests/cppcheck-typed-suites.cfg --library=posix \
           --inline-suppr --quiet --error-exitcode=1 \
           --suppress=missingIncludeSystem --suppress=unusedStructMember -I src
SHELL_SCRIPTS = .ci/run bench/run tools/ensure-packages
# clang-tidy counts the warnings it found in system headers and then hid; only its findings
# are worth reading.
TIDY_COUNTS = '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$$'
# ctest -T memcheck frames its run with dashboard lines (site, build name, tag, where the logs
# are); a passing run ends with its results, a failing one keeps the defects it lists.
MEMCHECK_FRAME = awk '/^   (Site|Build name): |^Create new tag: |^-- Processing memory checking output:|^MemCheck log files can be found here|MemoryChecker\.<.>\.log$$/ { next } \
                      /^Memory checking results:$$/ { held = $$0; next } \
                      held != "" { print held; held = "" } { print }'

.PHONY: run test test-windows bench lint coverage recipe adapting startup-order clean

# $(call build,PRESET[,CMAKE ARGUMENTS[,TARGET]])
define build
cmake --preset $(1) --log-level=WARNING $(2)
cmake --build --preset $(1) --parallel $(JOBS) $(if $(3),--target $(3))
endef

# The program alone, in a folder of its own: it needs neither GoogleTest nor the tests'
# build time, and leaves the release build's tests as their preset describes them.
run:
	tools/ensure-packages $(NEEDS_BUILD)
	$(call build,program)
	build/program/decoupled

# The suite on the release build, again under ASan and UBSan, then every test and the
# program itself under valgrind on a dynamically linked build.
test:
	tools/ensure-packages $(NEEDS_TESTS)
	$(call build,release)
	ctest --preset release
	$(call build,dev)
	ctest --preset dev
	$(call build,memcheck)
	cd build/memcheck && ctest -T memcheck -j $(JOBS) --output-on-failure --no-tests=error | \
	    $(MEMCHECK_FRAME) || { \
	    grep -L 'ERROR SUMMARY: 0 errors' Testing/Temporary/MemoryChecker.*.log | xargs cat; exit 1; }

# The program and its suite cross-built for Windows with MinGW-w64, the suite run under Wine.
# GoogleTest is built for that target from Debian's sources first.
WINDOWS_GTEST = build/windows-googletest
test-windows:
	tools/ensure-packages $(NEEDS_WINDOWS)
	cmake -S /usr/src/googletest -B $(WINDOWS_GTEST) -G Ninja --log-level=WARNING \
	    --toolchain $(CURDIR)/cmake/MinGW-w64.cmake -DCMAKE_BUILD_TYPE=Release \
	    -DCMAKE_INSTALL_PREFIX=$(CURDIR)/$(WINDOWS_GTEST)/installed
	cmake --build $(WINDOWS_GTEST) --parallel $(JOBS)
	cmake --install $(WINDOWS_GTEST) >/dev/null
	$(call build,windows,-DGTest_DIR=$(CURDIR)/$(WINDOWS_GTEST)/installed/lib/cmake/GTest)
	ctest --preset windows --parallel $(JOBS)

# Line, function and branch coverage of src/ from the whole suite: a report, not a gate.
coverage:
	tools/ensure-packages $(NEEDS_COVERAGE)
	$(call build,coverage)
	find build/coverage -name '*.gcda' -delete
	ctest --preset coverage
	tools/coverage-report build/coverage

# Start-up cost of the release program against the floor, bench/floor.c; bench/run installs
# its own tools.
bench:
	bench/run

# Rewrites tools/startup.order from a run of the unordered release link.
startup-order:
	tools/ensure-packages $(NEEDS_STARTUP_ORDER)
	$(call build,startup-profile,,decoupled_unordered)
	tools/order-startup build/startup-profile/bench/decoupled_unordered tools/startup.order

# The clang build proves the strict warnings clean under clang++ too, and gives
# clang-tidy its compilation database.
lint:
	tools/ensure-packages $(NEEDS_LINT)
	$(call build,clang)
	ctest --preset clang
	echo $(SOURCES) | xargs -n 1 -P $(JOBS) clang-tidy -p build/clang --quiet 2>&1 | \
	    { grep -v -E $(TIDY_COUNTS) || true; }
	clang-format --dry-run --Werror $(FORMATTED)
	$(CPPCHECK) src tests
	shellcheck $(SHELL_SCRIPTS)

# Follow the README's recipe for a second thing, and HACKING.md's guide to a renamed, lean
# copy, each literally in a copy of the tree.
recipe:
	tools/ensure-packages python3=python3 git=git
	tools/check-guide recipe

adapting:
	tools/ensure-packages python3=python3 git=git
	tools/check-guide adapting

clean:
	rm -rf build
