// SPDX-License-Identifier: MIT-0
#include "Glass.h"
#include "GlassHolder.h"

#include <iostream>
#include <memory>

int main() {
    GlassHolder holder(std::make_unique<Glass>());
    std::cout << holder.describe();
}
