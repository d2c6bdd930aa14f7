// SPDX-License-Identifier: MIT-0
#include "ReasonKeepingBuffer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <ios>
#include <ostream>
#include <streambuf>
#include <string>

namespace {

// Takes every write and flush until told to fail; from then on each one fails, setting errno to
// the reason it was given, or leaving errno alone when that is 0.
class TargetBuffer : public std::streambuf {
public:
    void failFromNowOn(int reason) {
        failing = true;
        failureReason = reason;
    }

    std::string received;
    int flushes = 0;

protected:
    int_type overflow(int_type character) override {
        if (fails()) {
            return traits_type::eof();
        }
        received += traits_type::to_char_type(character);
        return character;
    }

    std::streamsize xsputn(const char_type* text, std::streamsize count) override {
        if (fails()) {
            return 0;
        }
        received.append(text, static_cast<std::string::size_type>(count));
        return count;
    }

    int sync() override {
        if (fails()) {
            return -1;
        }
        ++flushes;
        return 0;
    }

private:
    bool fails() const {
        if (failing && failureReason != 0) {
            errno = failureReason;
        }
        return failing;
    }

    bool failing = false;
    int failureReason = 0;
};

class ReasonKeepingBufferTest : public testing::Test {
protected:
    TargetBuffer target;
    std::ostream stream{&target};
    ReasonKeepingBuffer keeper{stream};
};

TEST_F(ReasonKeepingBufferTest, ForwardsEveryWriteAsItComes) {
    stream << "main\n";
    EXPECT_EQ(target.received, "main\n");
    stream.put('x');
    EXPECT_EQ(target.received, "main\nx");
    stream.flush();

    EXPECT_EQ(target.flushes, 1);
    EXPECT_TRUE(stream.good());
    EXPECT_EQ(keeper.reason(), 0);
}

// Each way a stream writes reaches its buffer through a different call.
struct WriteKind {
    const char* name;
    std::function<void(std::ostream&)> write;
};

void PrintTo(const WriteKind& kind, std::ostream* out) { *out << kind.name; }

class EachWriteKind : public ReasonKeepingBufferTest,
                      public testing::WithParamInterface<WriteKind> {};

TEST_P(EachWriteKind, KeepsTheReasonItsFailureGave) {
    target.failFromNowOn(ENOSPC);
    errno = 0;

    GetParam().write(stream);
    errno = 0; // whatever runs after the failure

    EXPECT_TRUE(stream.bad());
    EXPECT_EQ(keeper.reason(), ENOSPC);
}

TEST_P(EachWriteKind, GivesNoReasonForAFailureThatSetsNone) {
    target.failFromNowOn(0);
    errno = EINTR; // left over from an earlier call

    GetParam().write(stream);

    EXPECT_TRUE(stream.bad());
    EXPECT_EQ(keeper.reason(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, EachWriteKind,
    testing::Values(WriteKind{"String", [](std::ostream& out) { out << "soft drink\n"; }},
                    WriteKind{"OneCharacter", [](std::ostream& out) { out.put('\n'); }},
                    WriteKind{"Flush", [](std::ostream& out) { out.flush(); }}),
    [](const testing::TestParamInfo<WriteKind>& kind) { return std::string(kind.param.name); });

// A failed stream writes nothing more, but a caller may clear it and write again.
TEST_F(ReasonKeepingBufferTest, KeepsTheFirstFailureEvenWithoutAReason) {
    target.failFromNowOn(0);
    stream << "coke\n";
    stream.clear();
    target.failFromNowOn(EIO);
    stream << "soft drink\n";

    EXPECT_TRUE(stream.bad());
    EXPECT_EQ(keeper.reason(), 0);
}

TEST(ReasonKeepingBuffer, StandsBetweenTheStreamAndItsBufferWhileItLives) {
    TargetBuffer target;
    std::ostream stream{&target};
    {
        const ReasonKeepingBuffer keeper(stream);
        EXPECT_EQ(stream.rdbuf(), &keeper);
    }
    EXPECT_EQ(stream.rdbuf(), &target);
    stream << "main\n";
    EXPECT_EQ(target.received, "main\n");
}

} // namespace
