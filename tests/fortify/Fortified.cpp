// SPDX-License-Identifier: MIT-0
// Includes a header that the C library fortifies, and stops the build where the level in
// effect is not LEVEL (tests/fortify/CMakeLists.txt); built without it, it checks nothing.
#include <cstring>

#if defined(LEVEL) && defined(_FORTIFY_SOURCE)
static_assert(_FORTIFY_SOURCE == LEVEL, "another fortify level than the one expected");
#elif defined(LEVEL)
static_assert(LEVEL == 0, "no fortify level, where one was expected");
#endif

int main() { return static_cast<int>(std::strlen("")); }
