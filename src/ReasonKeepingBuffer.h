// SPDX-License-Identifier: MIT-0
#pragma once

#include <ostream>
#include <streambuf>

// Stands between a stream and its buffer while it lives, forwards every write (a string, one
// character, a flush) as it comes, and keeps the errno of the first that failed. The stream
// cannot: once it has failed it writes nothing more, and errno by the time anyone asks tells
// of whatever ran since. Holds nothing back itself, so the writes the buffer underneath makes
// are the same as without it. Gives the stream its buffer back when it ends, which, as any
// change of a stream's buffer does, clears the stream's state.
class ReasonKeepingBuffer : public std::streambuf {
public:
    // The stream must have a buffer.
    explicit ReasonKeepingBuffer(std::ostream& stream);
    ~ReasonKeepingBuffer() override;

    ReasonKeepingBuffer(const ReasonKeepingBuffer&) = delete;
    ReasonKeepingBuffer& operator=(const ReasonKeepingBuffer&) = delete;
    ReasonKeepingBuffer(ReasonKeepingBuffer&&) = delete;
    ReasonKeepingBuffer& operator=(ReasonKeepingBuffer&&) = delete;

    // The errno of the first failed write; 0 while none has failed, or if it set none.
    int reason() const;

protected:
    int_type overflow(int_type character) override;
    std::streamsize xsputn(const char_type* text, std::streamsize count) override;
    int sync() override;

private:
    void noteFailure();

    std::ostream& served;
    std::streambuf* buffer;
    bool failed = false;
    int firstReason = 0;
};
