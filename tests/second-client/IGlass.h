// SPDX-License-Identifier: MIT-0
#pragma once

// The glasses' interface. No standard header: every case compiles a unit of its own, and a
// header such as <string> would cost each several times what the check itself does.
class IGlass {
public:
    IGlass() = default;
    virtual ~IGlass() = default;
    IGlass(const IGlass&) = delete;
    IGlass& operator=(const IGlass&) = delete;
    IGlass(IGlass&&) = delete;
    IGlass& operator=(IGlass&&) = delete;

    virtual const char* contents() const = 0;
};
