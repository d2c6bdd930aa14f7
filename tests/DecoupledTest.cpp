// SPDX-License-Identifier: MIT-0
#include "Decoupled.h"
#include "IThing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ios>
#include <iostream>
#include <memory>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <utility>

namespace {

using testing::InSequence;
using testing::MockFunction;
using testing::Return;
using testing::StrictMock;
using testing::Throw;

// A thing the project does not contain: the holder must work with any IThing.
class FakeThing : public IThing {
public:
    MOCK_METHOD(std::string, getName, (), (override));
    MOCK_METHOD(std::string, getType, (), (override));
    MOCK_METHOD(void, destroyed, ());
    // NOLINTNEXTLINE(bugprone-exception-escape): no test gives this call a throwing action
    ~FakeThing() override { destroyed(); }
};

// Accepts nothing, so every write to a stream over it fails.
class RefusingBuffer : public std::streambuf {
protected:
    int_type overflow(int_type /*unused*/) override { return traits_type::eof(); }
};

// Redirects std::cout into a string while it lives.
class CapturedCout {
public:
    CapturedCout() : saved(std::cout.rdbuf(captured.rdbuf())) {}
    ~CapturedCout() {
        std::cout.exceptions(std::ios::goodbit);
        std::cout.rdbuf(saved);
    }
    CapturedCout(const CapturedCout&) = delete;
    CapturedCout& operator=(const CapturedCout&) = delete;
    CapturedCout(CapturedCout&&) = delete;
    CapturedCout& operator=(CapturedCout&&) = delete;

    std::string text() const { return captured.str(); }

    void throwOnWrite() {
        std::cout.rdbuf(&refusing);
        std::cout.exceptions(std::ios::badbit);
    }

private:
    std::ostringstream captured;
    RefusingBuffer refusing;
    std::streambuf* saved;
};

class HolderTest : public testing::Test {
protected:
    // The returned reference stays valid until the holder destroys the thing.
    StrictMock<FakeThing>& handOverFake() {
        auto thing = std::make_unique<StrictMock<FakeThing>>();
        StrictMock<FakeThing>& fake = *thing;
        holder.setThing(std::move(thing));
        return fake;
    }

    CapturedCout output;
    MockFunction<void(const char*)> step;
    Decoupled holder; // declared last, so it and its thing go before the capture ends
};

TEST_F(HolderTest, EmptyHolderWritesNothing) {
    holder.getThingDetails();
    EXPECT_EQ(output.text(), "");
}

TEST_F(HolderTest, NameIsWrittenBeforeTypeIsAsked) {
    auto& fake = handOverFake();
    {
        const InSequence order;
        EXPECT_CALL(fake, getName()).WillOnce(Return("coke\n"));
        EXPECT_CALL(fake, getType()).WillOnce([this] {
            EXPECT_EQ(output.text(), "coke\n");
            return std::string("soft drink\n");
        });
    }
    EXPECT_CALL(fake, destroyed());

    holder.getThingDetails();

    EXPECT_EQ(output.text(), "coke\nsoft drink\n");
}

TEST_F(HolderTest, TwoCallsWriteTheDetailsTwice) {
    auto& fake = handOverFake();
    EXPECT_CALL(fake, getName()).Times(2).WillRepeatedly(Return("coke\n"));
    EXPECT_CALL(fake, getType()).Times(2).WillRepeatedly(Return("soft drink\n"));
    EXPECT_CALL(fake, destroyed());

    holder.getThingDetails();
    holder.getThingDetails();

    EXPECT_EQ(output.text(), "coke\nsoft drink\ncoke\nsoft drink\n");
}

TEST_F(HolderTest, AsksTheThingEvenWhenTheStreamHasFailed) {
    auto& fake = handOverFake();
    EXPECT_CALL(fake, getName()).WillOnce(Return("coke\n"));
    EXPECT_CALL(fake, getType()).WillOnce(Return("soft drink\n"));
    EXPECT_CALL(fake, destroyed());
    std::cout.setstate(std::ios::badbit);

    holder.getThingDetails();

    EXPECT_EQ(output.text(), "");
}

struct Texts {
    std::string name;
    std::string type;
};

// gtest prints every parameter when it registers the cases; its fallback, a byte dump, would
// read the padding inside the struct.
void PrintTo(const Texts& texts, std::ostream* out) {
    *out << testing::PrintToString(texts.name) << " then " << testing::PrintToString(texts.type);
}

class HolderWrites : public HolderTest, public testing::WithParamInterface<Texts> {};

// Texts carry their own line ends; the holder adds nothing before, between or after.
TEST_P(HolderWrites, TheTextsExactlyAsReturned) {
    auto& fake = handOverFake();
    EXPECT_CALL(fake, getName()).WillOnce(Return(GetParam().name));
    EXPECT_CALL(fake, getType()).WillOnce(Return(GetParam().type));
    EXPECT_CALL(fake, destroyed());

    holder.getThingDetails();

    EXPECT_EQ(output.text(), GetParam().name + GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(Samples, HolderWrites,
                         testing::Values(Texts{"coke\n", "soft drink\n"},
                                         Texts{"no line end", "at all"}, Texts{"", ""},
                                         Texts{"two\nlines\n", "\n"},
                                         Texts{std::string(1000, 'n') + "\n", "t\n"}));

TEST_F(HolderTest, SecondThingDestroysTheFirstInsideTheCallBeforeItIsStored) {
    auto& first = handOverFake();
    auto second = std::make_unique<StrictMock<FakeThing>>();
    {
        const InSequence order;
        EXPECT_CALL(step, Call("handing over"));
        // While the first thing dies the holder must already be empty: had it stored the
        // second thing first, this would ask the second thing out of turn.
        EXPECT_CALL(first, destroyed()).WillOnce([this] { holder.getThingDetails(); });
        EXPECT_CALL(step, Call("handed over"));
        EXPECT_CALL(*second, getName()).WillOnce(Return("second\n"));
        EXPECT_CALL(*second, getType()).WillOnce(Return("thing\n"));
        EXPECT_CALL(*second, destroyed());
    }

    step.Call("handing over");
    holder.setThing(std::move(second));
    step.Call("handed over");
    holder.getThingDetails();

    EXPECT_EQ(output.text(), "second\nthing\n");
}

TEST_F(HolderTest, EmptyPointerDestroysTheThingAndEmptiesTheHolder) {
    auto& fake = handOverFake();
    {
        const InSequence order;
        EXPECT_CALL(step, Call("emptying"));
        EXPECT_CALL(fake, destroyed());
        EXPECT_CALL(step, Call("emptied"));
    }

    step.Call("emptying");
    holder.setThing(nullptr);
    step.Call("emptied");
    holder.getThingDetails();

    EXPECT_EQ(output.text(), "");
}

TEST_F(HolderTest, EndingHolderDestroysItsThingOnce) {
    auto thing = std::make_unique<StrictMock<FakeThing>>();
    {
        const InSequence order;
        EXPECT_CALL(*thing, destroyed());
        EXPECT_CALL(step, Call("holder ended"));
    }

    {
        Decoupled local;
        local.setThing(std::move(thing));
    }
    step.Call("holder ended");
}

struct Failure {
    std::string name;
    std::function<void(StrictMock<FakeThing>&, CapturedCout&)> arrange;
};

void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.name; }

class HolderFailure : public HolderTest, public testing::WithParamInterface<Failure> {};

// Long texts live on the heap, so a string left unreleased shows up as a leak under the
// sanitizers and valgrind.
std::string longName() { return std::string(100, 'n') + "\n"; }

// The exception reaches the caller, and the thing stays held until the holder ends.
TEST_P(HolderFailure, ReachesTheCallerAndKeepsTheThing) {
    auto& fake = handOverFake();
    GetParam().arrange(fake, output);
    {
        const InSequence order;
        EXPECT_CALL(step, Call("caught"));
        EXPECT_CALL(fake, destroyed());
    }

    EXPECT_ANY_THROW(holder.getThingDetails());
    step.Call("caught");
}

INSTANTIATE_TEST_SUITE_P(
    Exceptions, HolderFailure,
    testing::Values(
        Failure{"FromGetName",
                [](StrictMock<FakeThing>& fake, CapturedCout& /*unused*/) {
                    EXPECT_CALL(fake, getName()).WillOnce(Throw(std::runtime_error("no name")));
                }},
        Failure{"FromGetType",
                [](StrictMock<FakeThing>& fake, CapturedCout& /*unused*/) {
                    EXPECT_CALL(fake, getName()).WillOnce(Return(longName()));
                    EXPECT_CALL(fake, getType()).WillOnce(Throw(std::runtime_error("no type")));
                }},
        Failure{"FromTheStream",
                [](StrictMock<FakeThing>& fake, CapturedCout& output) {
                    EXPECT_CALL(fake, getName()).WillOnce(Return(longName()));
                    output.throwOnWrite();
                }}),
    [](const testing::TestParamInfo<Failure>& tested) { return tested.param.name; });

} // namespace
