// SPDX-License-Identifier: MIT-0
#include "IThing.h"
#include "TheRealThing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// The rules every thing keeps, whatever it is. A thing joins them with one line at the end of
// this file; it needs a default constructor and must not be final (the destruction rule
// derives from it to count).
template <typename Thing> class ThingContract : public testing::Test {};
TYPED_TEST_SUITE_P(ThingContract);

// One line of printable ASCII, ended by exactly one newline: the holder writes the text as it
// is and adds no line end of its own.
testing::AssertionResult isOneLine(const std::string& text) {
    const auto printable = [](char character) { return character >= ' ' && character <= '~'; };
    if (text.size() < 2 || text.back() != '\n' ||
        !std::all_of(text.begin(), text.end() - 1, printable)) {
        return testing::AssertionFailure()
               << testing::PrintToString(text) << " is not one line ended by one newline";
    }
    return testing::AssertionSuccess();
}

TYPED_TEST_P(ThingContract, NameAndTypeAreEachOneLine) {
    TypeParam concrete;
    IThing& thing = concrete;
    EXPECT_TRUE(isOneLine(thing.getName()));
    EXPECT_TRUE(isOneLine(thing.getType()));
}

TYPED_TEST_P(ThingContract, GivesTheSameTextsAtEveryCallInAnyOrder) {
    TypeParam nameFirst;
    TypeParam typeFirst;
    IThing& one = nameFirst;
    IThing& other = typeFirst;
    const std::string name = one.getName();
    const std::string type = one.getType();
    EXPECT_EQ(other.getType(), type);
    EXPECT_EQ(other.getName(), name);
    EXPECT_EQ(one.getType(), type);
    EXPECT_EQ(one.getName(), name);
}

// Counts the destructions of a thing of its base class; the leak and double-free checks of
// the sanitizer and valgrind runs see its storage.
template <typename Thing>
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions): IThing forbids copy and move
class Counted final : public Thing {
public:
    explicit Counted(int& counter) : destructions(counter) {}
    ~Counted() override { ++destructions; }

private:
    int& destructions;
};

TYPED_TEST_P(ThingContract, IsDestroyedOnceThroughTheInterface) {
    int destructions = 0;
    std::unique_ptr<IThing> thing = std::make_unique<Counted<TypeParam>>(destructions);

    thing.reset();

    EXPECT_EQ(destructions, 1);
}

// GoogleTest's own names (the thing's number), given explicitly: leaving out the macro's
// optional namer is a GNU extension before C++20.
struct Numbered {
    template <typename Thing> static std::string GetName(int index) {
        return std::to_string(index);
    }
};

REGISTER_TYPED_TEST_SUITE_P(ThingContract, NameAndTypeAreEachOneLine,
                            GivesTheSameTextsAtEveryCallInAnyOrder,
                            IsDestroyedOnceThroughTheInterface);

TEST(TheRealThing, IsCokeASoftDrink) {
    TheRealThing concrete;
    IThing& thing = concrete;
    EXPECT_EQ(thing.getName(), "coke\n");
    EXPECT_EQ(thing.getType(), "soft drink\n");
}

// Overrides only one of the two operations, so it must stay abstract.
class NameOnly : public IThing {
public:
    std::string getName() override { return "name\n"; }
};

class TypeOnly : public IThing {
public:
    std::string getType() override { return "type\n"; }
};

static_assert(std::is_abstract_v<IThing>);
static_assert(std::is_abstract_v<NameOnly>);
static_assert(std::is_abstract_v<TypeOnly>);
static_assert(!std::is_abstract_v<TheRealThing>);
static_assert(std::has_virtual_destructor_v<IThing>);

// Records the order in which a thing's parts are torn down and its storage freed.
std::vector<std::string>& teardownLog() {
    static std::vector<std::string> log;
    return log;
}

// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions): IThing forbids copy and move
class LoggedBase : public IThing {
public:
    ~LoggedBase() override { teardownLog().emplace_back("base destroyed"); }
};

// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions): IThing forbids copy and move
class LoggedThing final : public LoggedBase {
public:
    ~LoggedThing() override { teardownLog().emplace_back("derived destroyed"); }

    std::string getName() override { return "logged\n"; }
    std::string getType() override { return "probe\n"; }

    static void* operator new(std::size_t size) { return ::operator new(size); }

    static void operator delete(void* storage) {
        teardownLog().emplace_back("storage released");
        ::operator delete(storage);
    }
};

TEST(IThing, DestroyingThroughTheInterfaceRunsDerivedThenBaseDestructorAndFreesOnce) {
    teardownLog().clear();
    std::unique_ptr<IThing> thing = std::make_unique<LoggedThing>();
    thing.reset();
    const std::vector<std::string> expected{"derived destroyed", "base destroyed",
                                            "storage released"};
    EXPECT_EQ(teardownLog(), expected);
}

} // namespace

// Every thing of the program keeps the contract.
INSTANTIATE_TYPED_TEST_SUITE_P(TheRealThing, ThingContract, TheRealThing, Numbered);
