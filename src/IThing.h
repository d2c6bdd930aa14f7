// SPDX-License-Identifier: MIT-0
#pragma once

#include <string>

// A thing that can tell its name and its type, each a line ending with its own newline.
// Clients know things only through this interface.
class IThing {
public:
    IThing() = default;

    virtual std::string getName() = 0;
    virtual std::string getType() = 0;

    virtual ~IThing() = default;

    // Things are owned through pointers to this interface; copying or moving one through a
    // base reference would slice it.
    IThing(const IThing&) = delete;
    IThing& operator=(const IThing&) = delete;
    IThing(IThing&&) = delete;
    IThing& operator=(IThing&&) = delete;
};
