// SPDX-License-Identifier: MIT-0
#include "ReasonKeepingBuffer.h"

#include <cerrno>
#include <ios>
#include <ostream>

ReasonKeepingBuffer::ReasonKeepingBuffer(std::ostream& stream)
    : served(stream), buffer(stream.rdbuf(this)) {}

ReasonKeepingBuffer::~ReasonKeepingBuffer() { served.rdbuf(buffer); }

int ReasonKeepingBuffer::reason() const { return firstReason; }

// Each write starts with errno clear, so that a failure that sets none is reported without a
// reason rather than with one left over from an earlier call.

ReasonKeepingBuffer::int_type ReasonKeepingBuffer::overflow(int_type character) {
    if (traits_type::eq_int_type(character, traits_type::eof())) {
        return traits_type::not_eof(character); // nothing to write
    }
    errno = 0;
    const int_type result = buffer->sputc(traits_type::to_char_type(character));
    if (traits_type::eq_int_type(result, traits_type::eof())) {
        noteFailure();
    }
    return result;
}

std::streamsize ReasonKeepingBuffer::xsputn(const char_type* text, std::streamsize count) {
    errno = 0;
    const std::streamsize written = buffer->sputn(text, count);
    if (written != count) {
        noteFailure();
    }
    return written;
}

int ReasonKeepingBuffer::sync() {
    errno = 0;
    const int result = buffer->pubsync();
    if (result != 0) {
        noteFailure();
    }
    return result;
}

void ReasonKeepingBuffer::noteFailure() {
    if (!failed) {
        failed = true;
        firstReason = errno;
    }
}
