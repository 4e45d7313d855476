// The shipped environments and what counts as one of them, and when a stored
// environment is whole.
#include <gtest/gtest.h>

#include "records/environment_record.h"

namespace {

// Case and blanks at either end are ignored, but a doubled inner blank or any extra word makes
// another name; only the three names as shipped are exact.
TEST(ReferenceEnvironments, AShippedNameInAnyLettersOrBlanksIsOneOfThem)
{
    const struct {
        const char* name;
        bool exact;
        bool reference;
    } cases[] = {
        {"ZRV - standard environment", true, true},
        {"ZRV environment with vegetation added", true, true},
        {"Ostrel Environment", true, true},
        {"ostrel environment", false, true},
        {"  OSTREL ENVIRONMENT ", false, true},
        {"ZRV - Standard Environment ", false, true},
        {"Ostrel Environment 2", false, false},
        {"Ostrel  Environment", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(IsExactReferenceName(name), c.exact);
        EXPECT_EQ(IsReferenceName(name), c.reference);
    }
}

// Each value is an optional: a new record is not complete, and complete() asks that every one hold
// a value, zero included.
TEST(EnvironmentValues, WholeOnlyWhenEveryValueIsThere)
{
    EnvironmentValues record;
    EXPECT_FALSE(record.complete());
    for (auto& value : record.values) {
        value = 0.0;
    }
    EXPECT_TRUE(record.complete()) << "zero is a value";
    // EnvironmentValueCount - 1 is the last index; clearing that one alone is enough to make the
    // record incomplete.
    record.values[EnvironmentValueCount - 1].reset();
    EXPECT_FALSE(record.complete()) << "the last value missing";
}

}  // namespace
