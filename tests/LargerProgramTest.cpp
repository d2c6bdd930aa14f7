// SPDX-License-Identifier: MIT-0
#include "Decoupled.h"
#include "IThing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>

namespace {

using decoupled::Decoupled;
using testing::Return;
using testing::StrictMock;

// Under StrictMock any unexpected call fails the test; destroyed() turns the thing's end into a
// call that can be expected.
class FakeThing : public decoupled::IThing {
public:
    MOCK_METHOD(std::string, getName, (), (const, override));
    MOCK_METHOD(std::string, getType, (), (const, override));
    MOCK_METHOD(void, destroyed, ());
    // NOLINTNEXTLINE(bugprone-exception-escape): no test gives this call a throwing action
    ~FakeThing() override { destroyed(); }
};

// The holder adds the line ends, and writes only where it is told.
TEST(LargerHolder, WritesNameThenTypeALineEach) {
    auto thing = std::make_unique<StrictMock<FakeThing>>();
    {
        // The name, then the type, then the destruction must come in this order: the holder asks
        // both before it ends the thing.
        const testing::InSequence order;
        EXPECT_CALL(*thing, getName()).WillOnce(Return("lemonade"));
        EXPECT_CALL(*thing, getType()).WillOnce(Return("soft drink"));
        EXPECT_CALL(*thing, destroyed());
    }
    std::ostringstream out;
    {
        const Decoupled holder(std::move(thing));
        holder.writeThingDetails(out);
    }
    // The mock returns bare text, so both line ends here come from the holder.
    EXPECT_EQ(out.str(), "lemonade\nsoft drink\n");
}

TEST(LargerHolder, EndingHolderDestroysItsThingOnce) {
    auto thing = std::make_unique<StrictMock<FakeThing>>();
    testing::MockFunction<void()> ended;
    {
        // The destruction must come before the call below, so the thing ends with the holder's
        // scope and not later.
        const testing::InSequence order;
        EXPECT_CALL(*thing, destroyed());
        EXPECT_CALL(ended, Call());
    }
    { const Decoupled holder(std::move(thing)); }
    ended.Call();
}

} // namespace
