// SPDX-License-Identifier: MIT-0
#pragma once

#include "IGlass.h"

// Writes its glass's contents to standard output; the glass outlives it.
class GlassHolder {
public:
    explicit GlassHolder(const IGlass& held);
    void describe() const;

private:
    const IGlass* glass;
};
