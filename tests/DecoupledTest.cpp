// SPDX-License-Identifier: MIT-0
#include "Decoupled.h"
#include "IThing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <ios>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

namespace {

// What happened, in order: what each thing was asked, what reached standard output, when
// each thing went.
using Log = std::vector<std::string>;

// A thing the program does not contain: the holder must work with any IThing. It logs what
// it is asked and when it is destroyed, and throws from the query named in throwFrom.
class FakeThing : public IThing {
public:
    FakeThing(std::string thingLabel, Log& sharedLog)
        : label(std::move(thingLabel)), log(sharedLog) {}
    // NOLINTNEXTLINE(bugprone-exception-escape): no test hands it a call that throws
    ~FakeThing() override {
        log.push_back(label + ": destroyed");
        if (whenDestroyed) {
            whenDestroyed();
        }
    }

    std::string getName() override { return answer("getName", name); }
    std::string getType() override { return answer("getType", type); }

    std::string name = "coke\n";
    std::string type = "soft drink\n";
    std::string throwFrom;
    std::function<void()> whenDestroyed;

private:
    std::string answer(const char* query, const std::string& text) {
        log.push_back(label + ": " + query);
        if (query == throwFrom) {
            throw std::runtime_error(std::string(query) + " failed");
        }
        return text;
    }

    std::string label;
    Log& log;
};

// Stands in for standard output while it lives, logging each write; told to refuse, it
// fails every write, and the stream throws.
class CapturedCout : public std::streambuf {
public:
    explicit CapturedCout(Log& sharedLog) : log(sharedLog), saved(std::cout.rdbuf(this)) {}
    ~CapturedCout() override {
        std::cout.exceptions(std::ios::goodbit);
        std::cout.rdbuf(saved);
    }
    CapturedCout(const CapturedCout&) = delete;
    CapturedCout& operator=(const CapturedCout&) = delete;
    CapturedCout(CapturedCout&&) = delete;
    CapturedCout& operator=(CapturedCout&&) = delete;

    const std::string& text() const { return written; }

    void refuseWrites() {
        refusing = true;
        std::cout.exceptions(std::ios::badbit);
    }

protected:
    std::streamsize xsputn(const char* text, std::streamsize size) override {
        if (refusing) {
            return 0;
        }
        const std::string piece(text, static_cast<std::size_t>(size));
        written += piece;
        log.push_back("wrote " + piece);
        return size;
    }

    int_type overflow(int_type character) override {
        const char one = traits_type::to_char_type(character);
        return xsputn(&one, 1) == 1 ? character : traits_type::eof();
    }

private:
    Log& log;
    std::streambuf* saved;
    std::string written;
    bool refusing = false;
};

class HolderTest : public testing::Test {
protected:
    // The returned reference stays valid until the holder destroys the thing.
    FakeThing& handOver(const std::string& label) {
        auto thing = std::make_unique<FakeThing>(label, log);
        FakeThing& fake = *thing;
        holder.setThing(std::move(thing));
        return fake;
    }

    Log log;
    CapturedCout output{log};
    Decoupled holder; // declared last, so it and its thing go before the capture ends
};

TEST_F(HolderTest, EmptyHolderWritesNothing) {
    holder.getThingDetails();
    EXPECT_EQ(log, Log{});
}

TEST_F(HolderTest, WritesTheNameBeforeItAsksTheTypeAtEachCall) {
    handOver("coke");
    holder.getThingDetails();
    holder.getThingDetails();

    const Log once{"coke: getName", "wrote coke\n", "coke: getType", "wrote soft drink\n"};
    Log twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(log, twice);
}

// Texts carry their own line ends; the holder adds nothing before, between or after.
TEST_F(HolderTest, WritesTheTextsExactlyAsReturned) {
    const std::vector<std::pair<std::string, std::string>> samples{
        {"coke\n", "soft drink\n"},
        {"no line end", "at all"},
        {"", ""},
        {"two\nlines\n", "\n"},
        {std::string(1000, 'n') + "\n", "t\n"}};
    for (const auto& [name, type] : samples) {
        FakeThing& fake = handOver("sample");
        fake.name = name;
        fake.type = type;
        const std::string before = output.text();

        holder.getThingDetails();

        EXPECT_EQ(output.text().substr(before.size()), name + type);
    }
}

TEST_F(HolderTest, AsksTheThingEvenWhenTheStreamHasFailed) {
    handOver("coke");
    std::cout.setstate(std::ios::badbit);

    holder.getThingDetails();

    EXPECT_EQ(log, (Log{"coke: getName", "coke: getType"}));
}

TEST_F(HolderTest, SecondThingDestroysTheFirstInsideTheCallBeforeItIsStored) {
    // While the first thing dies the holder must already be empty: had it stored the second
    // thing first, this would ask the second thing out of turn.
    handOver("first").whenDestroyed = [this] { holder.getThingDetails(); };

    log.emplace_back("handing over");
    holder.setThing(std::make_unique<FakeThing>("second", log));
    log.emplace_back("handed over");
    holder.getThingDetails();

    EXPECT_EQ(log, (Log{"handing over", "first: destroyed", "handed over", "second: getName",
                        "wrote coke\n", "second: getType", "wrote soft drink\n"}));
}

TEST_F(HolderTest, EmptyPointerDestroysTheThingAndEmptiesTheHolder) {
    handOver("coke");

    log.emplace_back("emptying");
    holder.setThing(nullptr);
    log.emplace_back("emptied");
    holder.getThingDetails();

    EXPECT_EQ(log, (Log{"emptying", "coke: destroyed", "emptied"}));
}

TEST_F(HolderTest, EndingHolderDestroysItsThingOnce) {
    {
        Decoupled local;
        local.setThing(std::make_unique<FakeThing>("coke", log));
    }
    log.emplace_back("holder ended");

    EXPECT_EQ(log, (Log{"coke: destroyed", "holder ended"}));
}

// A holder whose thing, or stream ("write"), fails when asked for the details: what
// happened, from the caller's catch on.
Log afterAFailureFrom(const std::string& from) {
    Log log;
    CapturedCout output{log};
    Decoupled holder;
    auto thing = std::make_unique<FakeThing>("thing", log);
    // Long enough to live on the heap, where a text left unreleased shows up as a leak under
    // the sanitizers.
    thing->name = std::string(100, 'n') + "\n";
    thing->throwFrom = from;
    holder.setThing(std::move(thing));
    if (from == "write") {
        output.refuseWrites();
    }
    try {
        holder.getThingDetails();
    } catch (const std::exception&) {
        log.emplace_back("caught");
    }
    holder.setThing(nullptr);
    log.erase(log.begin(), std::find(log.begin(), log.end(), "caught"));
    return log;
}

// The exception reaches the caller, and the thing stays held until the holder lets it go.
TEST(HolderFailure, ReachesTheCallerAndKeepsTheThing) {
    for (const char* from : {"getName", "getType", "write"}) {
        EXPECT_EQ(afterAFailureFrom(from), (Log{"caught", "thing: destroyed"})) << from;
    }
}

} // namespace
