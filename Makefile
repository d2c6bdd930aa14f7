# SPDX-License-Identifier: MIT-0
# The README's two commands, and the everyday ones. Each target first sees to the Debian packages
# it needs (tools/ensure-packages) and configures its preset: each works on a fresh clone.
SHELL := bash
.SHELLFLAGS := -o pipefail -ec
JOBS ?= $(shell nproc)
# What each target needs, as NEED=DEBIAN-PACKAGE (tools/ensure-packages says what NEED is).
NEEDS_BUILD = cmake=cmake ninja=ninja-build g++=g++
NEEDS_TEST = $(NEEDS_BUILD) /usr/include/gmock/gmock.h=libgmock-dev \
             /usr/include/gtest/gtest.h=libgtest-dev strace=strace clang++=clang \
             clang++:libclang_rt.asan-$(shell uname -m).a=libclang-rt-dev
NEEDS_LINT = $(NEEDS_TEST) clang-tidy=clang-tidy clang-format=clang-format cppcheck=cppcheck \
             shellcheck=shellcheck

# The project's own files, wherever they are and whatever their folders are called.
SOURCES = $(sort $(wildcard $(shell git -c core.quotePath=false ls-files --cached --others --exclude-standard '*.h' '*.cpp')))
UNITS = $(filter-out tests/routes/%,$(filter %.cpp,$(SOURCES)))
SCRIPTS = .ci/run tools/ensure-packages tools/rename
CPPCHECK = cppcheck --std=c++17 --language=c++ --enable=warning,style,performance,portability \
           --library=googletest --library=tests/cppcheck-typed-suites.cfg --inline-suppr \
           --quiet --error-exitcode=1 --suppress=missingIncludeSystem

.PHONY: run test check lint format install clean
# $(call build,PRESET[,ARGS]): builds a preset, configured first if new, changed, or ARGS given.
build = { [ -z '$(2)' ] && [ build/$(1)/build.ninja -nt CMakePresets.json ] || \
          cmake --preset $(1) --log-level=WARNING $(2); } && cmake --build build/$(1) --parallel $(JOBS)

run:
	tools/ensure-packages $(NEEDS_BUILD)
	$(call build,program)
	build/program/decoupled

test: # the suite on the release build, then built by clang++ under ASan and UBSan
	tools/ensure-packages $(NEEDS_TEST)
	$(call build,release)
	ctest --preset release --parallel $(JOBS)
	$(call build,dev)
	ctest --preset dev --parallel $(JOBS)

check: # the everyday loop: make test's sanitizer build, and its quick tests
	tools/ensure-packages $(NEEDS_TEST)
	$(call build,dev)
	ctest --preset check --parallel $(JOBS)

# clang-tidy reads the commands of make test's clang++ build, built first for its PCH.
lint:
	tools/ensure-packages $(NEEDS_LINT)
	clang-format --dry-run --Werror $(SOURCES) || { echo "make format mends it" >&2; exit 1; }
	shellcheck $(SCRIPTS)
	$(CPPCHECK) $(filter-out tests/routes/%,$(SOURCES))
	$(call build,dev) >/dev/null
	echo $(UNITS) | xargs -n 1 -P $(JOBS) clang-tidy -p build/dev --quiet 2>&1 | \
	    { grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$$' || true; }

format:
	tools/ensure-packages clang-format=clang-format
	clang-format -i $(SOURCES)

# The program and its manual page under PREFIX, staged under DESTDIR when it is given.
PREFIX ?= /usr/local
install:
	tools/ensure-packages $(NEEDS_BUILD)
	$(call build,program,"-DCMAKE_INSTALL_PREFIX=$(PREFIX)")
	DESTDIR="$(DESTDIR)" cmake --install build/program

clean:
	rm -rf build
