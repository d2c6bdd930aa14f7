# The two commands of the README, and the extras. Every target configures what it needs,
# so each works on a fresh clone with nothing run before it.

JOBS ?= $(shell nproc)
VALGRIND = valgrind --quiet --suppressions=tests/valgrind.supp --leak-check=full \
           --show-leak-kinds=all --errors-for-leak-kinds=all --error-exitcode=99
MEMCHECK_TARGETS = build/memcheck/decoupled build/memcheck/tests/things_tests \
                   build/memcheck/tests/holder_tests build/memcheck/tests/program_tests

SOURCES = $(wildcard src/*.cpp tests/*.cpp)
FORMATTED = $(wildcard src/*.h src/*.cpp tests/*.cpp bench/*.c)
# cppcheck cannot see the members that the tests read through GoogleTest's GetParam().
CPPCHECK = cppcheck --std=c++17 --language=c++ --enable=warning,style,performance,portability \
           --library=googletest --library=posix --inline-suppr --quiet --error-exitcode=1 \
           --suppress=missingIncludeSystem --suppress=unusedStructMember -I src

.PHONY: run test bench lint startup-order clean

define build
cmake --preset $(1)
cmake --build --preset $(1) --parallel $(JOBS)
endef

run:
	$(call build,release)
	build/release/decoupled

test:
	$(call build,release)
	ctest --preset release
	$(call build,dev)
	ctest --preset dev
	$(call build,memcheck)
	@for target in $(MEMCHECK_TARGETS); do \
	    echo "valgrind $$target"; $(VALGRIND) $$target >/dev/null || exit 1; \
	done

# Start-up cost of the release program against the floor, bench/floor.c.
bench:
	bench/run

# Rewrites tools/startup.order from a run of the unordered release link.
startup-order:
	cmake --preset startup-profile
	cmake --build --preset startup-profile --parallel $(JOBS) --target decoupled
	tools/order-startup build/startup-profile/decoupled tools/startup.order

# The clang build proves the strict warnings clean under clang++ too, and gives
# clang-tidy its compilation database.
lint:
	$(call build,clang)
	echo $(SOURCES) | xargs -n 1 -P $(JOBS) clang-tidy -p build/clang --quiet
	clang-format --dry-run --Werror $(FORMATTED)
	$(CPPCHECK) src tests

clean:
	rm -rf build
