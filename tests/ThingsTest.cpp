#include "IThing.h"
#include "TheRealThing.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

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

enum class Operation { Name, Type };

struct Expected {
    std::string text;
    std::size_t length;
};

Expected expectedFor(Operation operation) {
    return operation == Operation::Name ? Expected{"coke\n", 5} : Expected{"soft drink\n", 11};
}

std::string call(IThing& thing, Operation operation) {
    return operation == Operation::Name ? thing.getName() : thing.getType();
}

class TheRealThingCalls : public testing::TestWithParam<std::vector<Operation>> {};

// Results must not depend on earlier calls or on their order.
TEST_P(TheRealThingCalls, GiveTheSameTextsAtEveryCallInAnyOrder) {
    TheRealThing thing;
    for (const Operation operation : GetParam()) {
        const Expected expected = expectedFor(operation);
        const std::string result = call(thing, operation);
        EXPECT_EQ(result, expected.text);
        EXPECT_EQ(result.size(), expected.length);
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, TheRealThingCalls,
                         testing::Values(std::vector<Operation>{Operation::Name},
                                         std::vector<Operation>{Operation::Type},
                                         std::vector<Operation>{Operation::Name, Operation::Type},
                                         std::vector<Operation>{Operation::Type, Operation::Name},
                                         std::vector<Operation>{Operation::Name, Operation::Name,
                                                                Operation::Type, Operation::Type,
                                                                Operation::Name}));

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
