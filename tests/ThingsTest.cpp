// SPDX-License-Identifier: MIT-0
#include "IThing.h"
#include "TheRealThing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>

namespace {

// The rules every thing keeps, whatever it is. A thing joins them with one line at the end of
// this file; it needs a default constructor.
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

// GoogleTest's own names (the thing's number), given explicitly: leaving out the macro's
// optional namer is a GNU extension before C++20.
struct Numbered {
    template <typename Thing> static std::string GetName(int index) {
        return std::to_string(index);
    }
};

REGISTER_TYPED_TEST_SUITE_P(ThingContract, NameAndTypeAreEachOneLine,
                            GivesTheSameTextsAtEveryCallInAnyOrder);

TEST(TheRealThing, IsCokeASoftDrink) {
    TheRealThing concrete;
    IThing& thing = concrete;
    EXPECT_EQ(thing.getName(), "coke\n");
    EXPECT_EQ(thing.getType(), "soft drink\n");
}

// Each overrides one operation and so stays abstract, as long as both are pure in IThing: a
// thing cannot leave one out and inherit a default.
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

} // namespace

// Every thing of the program keeps the contract.
INSTANTIATE_TYPED_TEST_SUITE_P(TheRealThing, ThingContract, TheRealThing, Numbered);
