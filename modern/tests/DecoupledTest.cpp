// SPDX-License-Identifier: MIT-0
#include "Decoupled.h"
#include "IThing.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace {

using decoupled::Decoupled;

// A thing the program does not contain, which counts its own end.
class FakeThing : public decoupled::IThing {
public:
    explicit FakeThing(int& endCounter) : ends(endCounter) {}
    ~FakeThing() override { ++ends; }

    std::string getName() const override { return "lemonade"; }
    std::string getType() const override { return "soft drink"; }

private:
    int& ends;
};

// The holder adds the line ends, and writes only where it is told; it ends its thing once.
TEST(ModernHolder, WritesNameThenTypeALineEachAndEndsItsThingOnce) {
    int destroyed = 0;
    std::ostringstream out;
    {
        const Decoupled holder(std::make_unique<FakeThing>(destroyed));
        holder.writeThingDetails(out);
        holder.writeThingDetails(out);
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(out.str(), "lemonade\nsoft drink\nlemonade\nsoft drink\n");
    EXPECT_EQ(destroyed, 1);
}

TEST(ModernHolder, RefusesANullThingAtOnce) {
    EXPECT_THROW(Decoupled(nullptr), std::invalid_argument);
}

// Nothing takes the thing away: a holder that could be moved from would be left empty.
static_assert(!std::is_move_constructible_v<Decoupled>);
static_assert(!std::is_move_assignable_v<Decoupled>);

} // namespace
