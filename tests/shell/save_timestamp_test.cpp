// The date and time of a save as the results file carries them: the user's
// short forms where Latin-1 can hold them.
#include <QDateTime>
#include <QLocale>
#include <gtest/gtest.h>

#include "shell/results_file_save.h"

namespace {

TEST(SaveTimestampFor, LocaleFormsThatLatin1CannotHoldFallBackToDigits)
{
    const QDateTime afternoon(QDate(2025, 1, 2), QTime(15, 4, 5));
    struct Case {
        const char* locale;
        const char* date;
        const char* time;
    };
    const Case cases[] = {
        {"en_GB", "02/01/2025", "15:04"},
        // The afternoon word would be lost, turning the time into 3:04.
        {"ko_KR", nullptr, "15:04"},
        // Arabic-Indic digits and direction marks.
        {"ar_EG", "2025-01-02", "15:04"},
    };
    for (const Case& c : cases) {
        const SaveTimestamp when = SaveTimestampFor(afternoon, QLocale(QString::fromLatin1(c.locale)));
        if (c.date != nullptr) {
            EXPECT_EQ(when.date, c.date) << c.locale;
        }
        EXPECT_EQ(when.time, c.time) << c.locale;
        for (const std::string* text : {&when.date, &when.time}) {
            for (const char byte : *text) {
                EXPECT_TRUE(static_cast<unsigned char>(byte) < 0x80) << c.locale << ": " << *text;
            }
        }
    }
}

}  // namespace
