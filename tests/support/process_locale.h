// Runs number text tests under several process locales: texts must not
// change when the user's locale writes decimal commas.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>

// Locales the number tables run under: the plain one and two that write a
// decimal comma (German with "." as thousands separator, French with a blank).
inline const char* const kNumberTestLocales[] = {"C", "de_DE.UTF-8", "fr_FR.UTF-8"};

// Sets the C and C++ global locale for one test and puts the old ones back.
class ProcessLocaleTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        savedC_ = std::setlocale(LC_ALL, nullptr);
        try {
            std::locale::global(std::locale(GetParam()));  // sets the C locale too
        } catch (const std::runtime_error&) {
            GTEST_SKIP() << "locale " << GetParam()
                         << " is not installed (Debian package locales-all); skipping";
        }
        changed_ = true;
    }

    void TearDown() override
    {
        if (!changed_) return;
        std::locale::global(saved_);
        std::setlocale(LC_ALL, savedC_.c_str());
    }

private:
    std::locale saved_;
    std::string savedC_;
    bool changed_ = false;
};

inline std::string LocaleTestName(const ::testing::TestParamInfo<const char*>& info)
{
    std::string name;
    for (const char* p = info.param; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

#define INSTANTIATE_FOR_NUMBER_LOCALES(Suite) \
    INSTANTIATE_TEST_SUITE_P(Locales, Suite, ::testing::ValuesIn(kNumberTestLocales), LocaleTestName)
