# SPDX-License-Identifier: MIT-0
# Read by cpack once for each generator (CPACK_PROJECT_CONFIG_FILE).
if(CPACK_GENERATOR STREQUAL "DEB")
    set(CPACK_INSTALL_SCRIPTS ${CPACK_DECOUPLED_DEBIAN_FILES})
endif()
