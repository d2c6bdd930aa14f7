# SPDX-License-Identifier: MIT-0
# The start-up benchmark and the start-up order of the release link (extras/bench/README.md).

# The release link takes the order with lld; without lld it goes on without the order.
WISHES += ld.lld=lld
FORMATTED += extras/bench/floor.c
SHELL_SCRIPTS += extras/bench/run extras/bench/loops

.PHONY: bench bench-briefly startup-order

bench:
	extras/bench/run

# CI's step: the whole benchmark in a few rounds, to show that it runs; its figures mean little.
bench-briefly:
	ROUNDS=4 RUNS=5 MEMORY_RUNS=3 extras/bench/run
CI_EXTRAS += bench-briefly

# Rewrites startup.order from a run of the unordered release link, unstripped.
startup-order:
	tools/ensure-packages $(NEEDS_BUILD) ld.lld=lld valgrind=valgrind python3=python3 readelf=binutils
	cmake --preset program -B build/startup-profile -DDECOUPLED_STRIP=OFF --log-level=NOTICE
	cmake --build build/startup-profile --parallel $(JOBS) --target decoupled_unordered
	extras/bench/order-startup build/startup-profile/extras/bench/decoupled_unordered \
	    extras/bench/startup.order
