/*
 * Checks the message catalogue byte for byte against a table. A value-initialised ModelState must
 * hold an empty string in every entry, and InitMessages must fill each entry with exactly the text
 * in kEntries, including blanks, quotation marks and each CR, LF or CRLF. A size check ties the
 * table to the struct, so an entry left out of the table makes the test fail. Each table row pairs
 * a member pointer with the member's name, and that name is printed when the row fails.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/model.h"

namespace {

// These are held as std::string so that a literal plus CR, LF or CRLF compiles as string
// concatenation. Some texts break with LF alone, and two break with LF followed by CR, so the kind
// of each break must be copied exactly.
const std::string CR = "\r";
const std::string LF = "\n";
const std::string CRLF = CR + LF;

// One catalogue entry: the name reported on failure, the member it checks and the bytes it must
// hold.
struct Entry {
    const char* name;
    // A pointer to a std::string member; applying it with .* reads that member from any
    // MessageCatalogue instance.
    std::string MessageCatalogue::*member;
    std::string text;
};

// Written line by line from the catalogue's definition: blanks, quotation
// marks and the kind of each line break matter.
const Entry kEntries[] = {
    {"MsgStyleWarn", &MessageCatalogue::MsgStyleWarn, "64"},
    {"MsgStyleInfo", &MessageCatalogue::MsgStyleInfo, "64"},
    {"TitleIncompleteField", &MessageCatalogue::TitleIncompleteField, "Incomplete Field"},
    {"TitleZeroNotPermitted", &MessageCatalogue::TitleZeroNotPermitted, "Zero Not Permitted"},
    {"TitleNegativeValue", &MessageCatalogue::TitleNegativeValue, "Negative Value Detected"},
    {"TitleNonNumeric", &MessageCatalogue::TitleNonNumeric, "Non-numeric"},
    {"TitleOutsideBounds", &MessageCatalogue::TitleOutsideBounds, "Outside Reasonable Bounds"},
    {"TitleNotValidEntry", &MessageCatalogue::TitleNotValidEntry, "Not Valid Entry"},
    {"TitleSaveToDatabase", &MessageCatalogue::TitleSaveToDatabase, "Save to Database"},
    {"TitleCannotSaveChemical", &MessageCatalogue::TitleCannotSaveChemical, "Cannot Save Current Chemical"},
    {"TitleCannotSaveEnvironment", &MessageCatalogue::TitleCannotSaveEnvironment,
     "Cannot Save Current Environment"},
    {"TitleIncompleteChemType", &MessageCatalogue::TitleIncompleteChemType, "Incomplete Chemical Type"},
    {"TitleSelectPrint", &MessageCatalogue::TitleSelectPrint, "Select Print option"},
    {"MsgFieldNotCompleted", &MessageCatalogue::MsgFieldNotCompleted,
     "The highlighted field has not" + CRLF + "been completed."},
    {"MsgZeroNotAllowed", &MessageCatalogue::MsgZeroNotAllowed,
     "The highlighted field may not have" + LF + "a zero value."},
    {"MsgNonNumeric", &MessageCatalogue::MsgNonNumeric,
     "The highlighted field contains a non-numeric" + CRLF + "character.  Please enter a number."},
    {"MsgNegativeValue", &MessageCatalogue::MsgNegativeValue,
     "The highlighted field must not be given a negative value." + CRLF + "Please enter a positive value."},
    {"MsgExponentTooLarge", &MessageCatalogue::MsgExponentTooLarge,
     "The absolute value of the exponent" + CRLF + "  of the entered value is too large." + CRLF +
         " Please enter a reasonable value."},
    {"MsgLogKowBounds", &MessageCatalogue::MsgLogKowBounds,
     "The value entered for the Log Kow is" + CRLF + "outside reasonable bounds. This " + CRLF +
         "value should fall between -3 and +12." + CRLF + "Note that this value is the logarithm" + CRLF +
         "of \"Kow\". Please enter a valid number."},
    {"MsgZeroHalfLife", &MessageCatalogue::MsgZeroHalfLife,
     "If there is no degradation, this corresponds to an" + CRLF +
         "infinitely long half-life. (Use a value of 1e+11," + CRLF +
         "for example). Zero implies an infinitely fast" + CRLF + "degradtion."},
    {"MsgChemExists", &MessageCatalogue::MsgChemExists,
     "This chemical already exists" + CRLF + "in the Chemical Database."},
    {"MsgAddChemPermanently", &MessageCatalogue::MsgAddChemPermanently,
     "If you wish to add this chemical permanently" + CRLF + "to the Chemical database, you must click on" +
         LF + CR + "the \"Save\" key under \"Database Operations\" "},
    {"MsgChemTypeNotSelected", &MessageCatalogue::MsgChemTypeNotSelected,
     "A chemical type has not been selected." + CRLF + "Please choose a \"Chemical Type\" option."},
    {"MsgOrgCarb0To1", &MessageCatalogue::MsgOrgCarb0To1,
     "The organic carbon content must" + CRLF + "    be between zero and one."},
    {"MsgLipid0To1", &MessageCatalogue::MsgLipid0To1, "The lipid content must" + CRLF + "  be between zero and one."},
    {"MsgBetween0And1", &MessageCatalogue::MsgBetween0And1,
     "The value entered is outside of reasonable bounds." + CRLF + "Please enter a value between 0 and 1."},
    {"MsgValue0To1", &MessageCatalogue::MsgValue0To1, "The value entered must be between zero and one."},
    {"MsgVolFractAddTo1", &MessageCatalogue::MsgVolFractAddTo1,
     "The volume fractions for subcompartments must" + CRLF + "add to 1 with each value being between 0 and 1."},
    {"MsgVolFractOver1", &MessageCatalogue::MsgVolFractOver1,
     "The sum of the volume fractions for subcompartments" + CRLF + "cannot be greater than 1. Please ensure the" +
         CRLF + "fraction values total less than 1."},
    {"MsgAirAreaOverWater", &MessageCatalogue::MsgAirAreaOverWater,
     "The value entered for the area of air" + CRLF + "must greater than the area of water."},
    {"MsgGreaterThanOne", &MessageCatalogue::MsgGreaterThanOne,
     "The value entered must be greater than one." + CRLF + "Please enter an appropriate value."},
    {"MsgEnvExists", &MessageCatalogue::MsgEnvExists, "This environment already exists" + CRLF + "in the Database."},
    {"MsgAddEnvPermanently", &MessageCatalogue::MsgAddEnvPermanently,
     "If you wish to add this environment permanently" + CRLF +
         "to the Environment database, you must click on" + LF + CR +
         "the \"Save\" key under \"Database Operations\" "},
    {"MsgCheckPrintOption", &MessageCatalogue::MsgCheckPrintOption,
     "Please check the desired print option before continuing with printing procedure"},
    {"MsgBelowAbsoluteZero", &MessageCatalogue::MsgBelowAbsoluteZero,
     "The temperature must be above" + CRLF + "absolute zero (-273.15 \xC2\xB0" "C)."},
};

TEST(MessageCatalogue, EveryEntryIsEmptyBeforeInitMessages)
{
    // No InitMessages call here, so any text found would have to come from construction alone.
    const ModelState m{};
    for (const auto& e : kEntries) EXPECT_TRUE((m.Messages.*e.member).empty()) << e.name;
}

TEST(MessageCatalogue, EveryEntryHoldsItsExactBytes)
{
    ModelState m{};
    // InitMessages fills the catalogue passed to it; without this call every comparison below
    // would see an empty string.
    InitMessages(m.Messages);
    // std::string equality compares every byte, so a missing blank, a swapped CR and LF, or a
    // different escaped byte sequence all fail here.
    for (const auto& e : kEntries) EXPECT_EQ(m.Messages.*e.member, e.text) << e.name;
}

// Only the two styles and the texts of the table exist: a forgotten entry
// would leave the catalogue bigger than the table.
TEST(MessageCatalogue, TableCoversEveryEntry)
{
    // This holds only if MessageCatalogue has nothing but std::string members and no padding. With
    // 35 rows in the table, the struct must be exactly 35 strings wide. A member missing from the
    // table, or a member of another type, makes the two sides differ.
    EXPECT_EQ(sizeof(MessageCatalogue), std::size(kEntries) * sizeof(std::string));
}

}  // namespace
