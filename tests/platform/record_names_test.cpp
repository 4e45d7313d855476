// Record names compared the way a user reads them.
#include <gtest/gtest.h>

#include "platform/database/record_names.h"

namespace {

TEST(RecordNames, SameNameIgnoringCaseByFullCaseFolding)
{
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"Benzene", "benzene", true},
        {"Äthanol", "äthanol", true},
        {"ÄTHANOL", "äthanol", true},
        {"STRASSE", "straße", true},       // ß folds to ss
        {"Straße", "STRAẞE", true},        // capital sharp s
        {"ﬁsh oil", "FISH OIL", true},     // ligature
        {"ΣΟΦΟΣ", "σοφος", true},          // final sigma
        {"İ", "i\u0307", true},            // capital I with dot above
        {"ı", "I", false},                 // dotless i is its own letter
        {"Athanol", "Äthanol", false},     // accents count
        {"Benzene ", "Benzene", false},    // blanks count
        {" Benzene", "Benzene", false},
        {"", "", true},
        {"%_", "ab", false},
    };
    for (const auto& c : cases) {
        const QString a = QString::fromUtf8(c.a);
        const QString b = QString::fromUtf8(c.b);
        EXPECT_EQ(SameNameIgnoringCase(a, b), c.same) << c.a << " / " << c.b;
        EXPECT_EQ(SameNameIgnoringCase(b, a), c.same) << c.b << " / " << c.a;
    }
}

TEST(RecordNames, TrimmedComparisonIgnoresSurroundingBlanksOnly)
{
    EXPECT_TRUE(SameTrimmedNameIgnoringCase(QStringLiteral("  ostrel environment "),
                                            QStringLiteral("Ostrel Environment")));
    EXPECT_TRUE(SameTrimmedNameIgnoringCase(QStringLiteral("\tBenzene\r\n"), QStringLiteral("BENZENE")));
    EXPECT_FALSE(SameTrimmedNameIgnoringCase(QStringLiteral("Ostrel  Environment"),
                                             QStringLiteral("Ostrel Environment")));
    EXPECT_EQ(TrimmedName(QStringLiteral("   ")), QString());
    EXPECT_EQ(TrimmedName(QStringLiteral(" a b ")), QStringLiteral("a b"));
}

}  // namespace
