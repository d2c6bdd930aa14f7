// SPDX-License-Identifier: MIT-0
#pragma once

#include <string>

namespace decoupled {

// A thing that can tell its name and its type, as bare text; whoever writes them decides
// how. Clients know things only through this interface.
class IThing {
public:
    IThing() = default;
    virtual ~IThing() = default;

    // Things are owned through pointers to this interface; copying one through a base
    // reference would slice it.
    IThing(const IThing&) = delete;
    IThing& operator=(const IThing&) = delete;
    IThing(IThing&&) = delete;
    IThing& operator=(IThing&&) = delete;

    virtual std::string getName() const = 0;
    virtual std::string getType() const = 0;
};

} // namespace decoupled
