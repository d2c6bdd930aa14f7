// SPDX-License-Identifier: MIT-0
#include "Glass.h"
#include "GlassHolder.h"

int main() {
    const Glass glass;
    // Glass is constructed first because the holder is built from it.
    const GlassHolder holder(glass);
    // Holder is const, so describe must be a const member function.
    holder.describe();
}
