# SPDX-License-Identifier: MIT-0
# find_package(decoupled) reads this file, installed as decoupled-config.cmake: the libraries
# under their namespaced names, and decoupled_knows_only for the consumer's own clients.
include(${CMAKE_CURRENT_LIST_DIR}/decoupled-targets.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/KnowsOnly.cmake)
