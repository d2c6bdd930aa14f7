// SPDX-License-Identifier: MIT-0
#pragma once

#include <string>

class IGlass {
public:
    IGlass() = default;
    virtual ~IGlass() = default;
    IGlass(const IGlass&) = delete;
    IGlass& operator=(const IGlass&) = delete;
    IGlass(IGlass&&) = delete;
    IGlass& operator=(IGlass&&) = delete;

    virtual std::string contents() = 0;
};
