# SPDX-License-Identifier: MIT-0
# The two commands of the README, and the checks. Every target installs what it lacks from
# Debian's packages (tools/ensure-packages; INSTALL_PACKAGES=no says no) and configures its
# own preset, so each works on a fresh clone with nothing run before it. Each folder of
# extras/ may add targets with an extra.mk of its own.

SHELL := bash
.SHELLFLAGS := -o pipefail -ec
JOBS ?= $(shell nproc)

# What each target needs, as NEED=DEBIAN-PACKAGE (a command, a file, or a file the compiler
# finds: tools/ensure-packages); WISHES holds what the build can do without. The extras may
# add to both. The sanitizers' runtime is the one clang++ itself finds, and Debian's
# libclang-rt-dev brings the default clang's, as Debian's clang brings that clang: no
# clang release is named here.
NEEDS_BUILD = cmake=cmake ninja=ninja-build g++=g++
NEEDS_TESTS = $(NEEDS_BUILD) /usr/include/gtest/gtest.h=libgtest-dev \
              /usr/include/gmock/gmock.h=libgmock-dev valgrind=valgrind clang++=clang \
              clang++:libclang_rt.asan-$(shell uname -m).a=libclang-rt-dev
NEEDS_LINT = $(NEEDS_TESTS) clang-tidy=clang-tidy clang-format=clang-format \
             cppcheck=cppcheck shellcheck=shellcheck
NEEDS_COVERAGE = $(NEEDS_TESTS) gcovr=gcovr
WISHES =
space := $(subst ,, )
comma := ,
# $(call ensure,NEEDS)
ensure = tools/ensure-packages $(1) --wish $(WISHES)
# $(call hint,WHAT): after a failed check, what mends it or shows it again. No commas in WHAT.
hint = { echo "lint failed: $(1)." >&2; exit 1; }

# What make lint reads; the extras add their own files.
TIDIED = $(wildcard src/*.cpp tests/*.cpp)
FORMATTED = $(wildcard src/*.h src/*.cpp tests/*.h tests/*.cpp tests/*/*.h tests/*/*.cpp)
CPPCHECKED = src tests
SHELL_SCRIPTS = .ci/run tools/ensure-packages
# cppcheck cannot see the members that the tests read through GoogleTest's GetParam().
CPPCHECK = cppcheck --std=c++17 --language=c++ --enable=warning,style,performance,portability \
           --library=googletest --library=tests/cppcheck-typed-suites.cfg --library=posix \
           --inline-suppr --quiet --error-exitcode=1 \
           --suppress=missingIncludeSystem --suppress=unusedStructMember -I src
# clang-tidy counts the warnings it found in system headers and then hid; only its findings
# are worth reading.
TIDY_COUNTS = '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$$'
# ctest -T memcheck frames its run with dashboard lines (site, build name, tag, where the logs
# are); a passing run ends with its results, a failing one keeps the defects it lists.
MEMCHECK_FRAME = awk '/^   (Site|Build name): |^Create new tag: |^-- Processing memory checking output:|^MemCheck log files can be found here|MemoryChecker\.<.>\.log$$/ { next } \
                      /^Memory checking results:$$/ { held = $$0; next } \
                      held != "" { print held; held = "" } { print }'

.PHONY: run test lint lint-quick lint-format lint-shell lint-cppcheck format coverage install ci-extras \
        ci-extras-list clean

# $(call build,PRESET[,CMAKE ARGUMENTS[,TARGET]])
define build
cmake --preset $(1) --log-level=NOTICE $(2)
cmake --build --preset $(1) --parallel $(JOBS) $(if $(3),--target $(3))
endef

# The program alone, in a folder of its own: it needs neither GoogleTest nor the tests'
# build time, and leaves the release build's tests as their preset describes them.
run:
	$(call ensure,$(NEEDS_BUILD))
	$(call build,program)
	build/program/decoupled

# The suite on the release build (with the projects of their own, label "projects"), again
# under ASan and UBSan with clang++, which also proves the strict warnings clean under
# clang++; then each test program of the release build, and the program itself linked
# dynamically, whole under valgrind (label "memcheck").
test:
	$(call ensure,$(NEEDS_TESTS))
	$(call build,release)
	ctest --preset release --parallel $(JOBS)
	$(call build,dev-clang)
	ctest --preset dev-clang --parallel $(JOBS)
	cd build/release && ctest -T memcheck -L memcheck -j $(JOBS) --output-on-failure --no-tests=error | \
	    $(MEMCHECK_FRAME) || { \
	    grep -L 'ERROR SUMMARY: 0 errors' Testing/Temporary/MemoryChecker.*.log | xargs cat; exit 1; }

# Lints, and builds and runs nothing: the checks that read files alone answer first, in
# seconds (the formatting, the shell scripts, whatever an extra adds to lint-quick); then
# cppcheck; then clang-tidy on the compilation database that a configure of the clang preset
# writes. Each failure names the command that mends it or shows it again.
lint: lint-quick lint-cppcheck
	$(call ensure,$(NEEDS_LINT))
	cmake --preset clang --log-level=NOTICE >/dev/null
	echo $(TIDIED) | xargs -n 1 -P $(JOBS) clang-tidy -p build/clang --quiet 2>&1 | \
	    { grep -v -E $(TIDY_COUNTS) || true; } || \
	    $(call hint,clang-tidy -p build/clang FILE shows one file's findings again)

lint-quick: lint-format lint-shell

lint-format:
	tools/ensure-packages clang-format=clang-format
	clang-format --dry-run --Werror $(FORMATTED) || $(call hint,make format rewrites the files)

lint-shell:
	tools/ensure-packages shellcheck=shellcheck
	shellcheck $(SHELL_SCRIPTS) || $(call hint,make lint-shell shows the findings again)

lint-cppcheck:
	tools/ensure-packages cppcheck=cppcheck
	$(CPPCHECK) $(CPPCHECKED) || $(call hint,make lint-cppcheck shows the findings again)

format:
	tools/ensure-packages clang-format=clang-format
	clang-format -i $(FORMATTED)

# Line, function and branch coverage of src/ from the whole suite: a report, not a gate.
# Exception edges that the compiler adds to every call, and branches it proved dead, are
# not decisions of the code.
coverage:
	$(call ensure,$(NEEDS_COVERAGE))
	$(call build,coverage)
	find build/coverage -name '*.gcda' -delete
	ctest --preset coverage
	mkdir -p build/coverage/report
	gcovr --root . --filter src/ --exclude-throw-branches --exclude-unreachable-branches \
	    --txt --print-summary --html-details build/coverage/report/index.html build/coverage
	@echo "HTML report: build/coverage/report/index.html"

# The release program, its manual page and documents, and what another project builds on,
# under PREFIX, staged under DESTDIR when it is given, as distributions' tools expect. The
# build is configured for PREFIX: the folders it installs to depend on it (lib/<multiarch>
# under /usr on Debian, lib under /usr/local).
PREFIX ?= /usr/local
install:
	$(call ensure,$(NEEDS_BUILD))
	$(call build,program,"-DCMAKE_INSTALL_PREFIX=$(PREFIX)")
	DESTDIR="$(DESTDIR)" cmake --install build/program

# Each extra's step in CI: an extra adds its target to CI_EXTRAS. The hosted CI runs each in
# a job of its own (ci-extras-list), a plain CI one after another (ci-extras).
CI_EXTRAS =
ci-extras:
	@$(if $^,:,echo "ci-extras: no extra is left in extras/, so there is no extra step")
ci-extras-list:
	@echo '[$(subst $(space),$(comma),$(patsubst %,"%",$(strip $(CI_EXTRAS))))]'

clean:
	rm -rf build

# A hidden folder of the top (a CI service's, say) may add to them the same way.
-include $(sort $(wildcard extras/*/extra.mk)) $(wildcard .[!.]*/extra.mk)
ci-extras: $(CI_EXTRAS)
