// SPDX-License-Identifier: MIT-0
#pragma once

// The routes' own interface, beside their own concrete thing.
class IThing {
public:
    virtual ~IThing() = default;
    virtual int size() const = 0;
};
