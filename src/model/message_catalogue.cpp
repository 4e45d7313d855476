/*
 * Fills a MessageCatalogue with the program's fixed dialog texts: eleven titles, two message-box
 * styles and the prompts. InitMessages only assigns literals and reads nothing, so no entry
 * depends on another entry or on call order, and the catalogue is complete once the function
 * returns. Prompts carry their own line breaks, mostly CR LF pairs, so each text is laid out
 * exactly as stored.
 */
#include "model/message_catalogue.h"

// The texts are kept byte for byte as users have always seen them, odd
// spellings, blanks and line breaks included: MsgZeroNotAllowed breaks with a
// bare LF, and the two "permanently" prompts with LF CR at their second break.
void InitMessages(MessageCatalogue& c)
{
    // An OK button (0) with the information icon (64).
    c.MsgStyleWarn = "64";
    c.MsgStyleInfo = "64";

    c.TitleIncompleteField = "Incomplete Field";
    c.TitleZeroNotPermitted = "Zero Not Permitted";
    c.TitleNegativeValue = "Negative Value Detected";
    c.TitleNonNumeric = "Non-numeric";
    c.TitleOutsideBounds = "Outside Reasonable Bounds";
    c.TitleNotValidEntry = "Not Valid Entry";
    c.TitleSaveToDatabase = "Save to Database";
    c.TitleCannotSaveChemical = "Cannot Save Current Chemical";
    c.TitleCannotSaveEnvironment = "Cannot Save Current Environment";
    c.TitleIncompleteChemType = "Incomplete Chemical Type";
    c.TitleSelectPrint = "Select Print option";

    // Each CR LF splits the prompt into display lines; this one has two lines.
    c.MsgFieldNotCompleted = "The highlighted field has not\r\nbeen completed.";
    c.MsgZeroNotAllowed = "The highlighted field may not have\na zero value.";
    c.MsgNonNumeric = "The highlighted field contains a non-numeric\r\ncharacter.  Please enter a number.";
    c.MsgNegativeValue =
        "The highlighted field must not be given a negative value.\r\nPlease enter a positive value.";
    c.MsgExponentTooLarge =
        "The absolute value of the exponent\r\n  of the entered value is too large.\r\n Please enter a reasonable value.";
    // Adjacent literals join into one string of five lines; the -3 and +12 here are text only, and
    // nothing in this function enforces them.
    c.MsgLogKowBounds =
        "The value entered for the Log Kow is\r\n"
        "outside reasonable bounds. This \r\n"
        "value should fall between -3 and +12.\r\n"
        "Note that this value is the logarithm\r\n"
        "of \"Kow\". Please enter a valid number.";
    // The suggested 1e+11 is the same value as NegligibleHalfLife in model_enums.h.
    c.MsgZeroHalfLife =
        "If there is no degradation, this corresponds to an\r\n"
        "infinitely long half-life. (Use a value of 1e+11,\r\n"
        "for example). Zero implies an infinitely fast\r\n"
        "degradtion.";
    c.MsgChemExists = "This chemical already exists\r\nin the Chemical Database.";
    c.MsgAddChemPermanently =
        "If you wish to add this chemical permanently\r\n"
        "to the Chemical database, you must click on\n\r"
        "the \"Save\" key under \"Database Operations\" ";
    c.MsgChemTypeNotSelected = "A chemical type has not been selected.\r\nPlease choose a \"Chemical Type\" option.";
    c.MsgOrgCarb0To1 = "The organic carbon content must\r\n    be between zero and one.";
    c.MsgLipid0To1 = "The lipid content must\r\n  be between zero and one.";
    c.MsgBetween0And1 = "The value entered is outside of reasonable bounds.\r\nPlease enter a value between 0 and 1.";
    c.MsgValue0To1 = "The value entered must be between zero and one.";
    // There are two volume-fraction texts: this one for the sum-to-one rule, and MsgVolFractOver1
    // for a sum above one.
    c.MsgVolFractAddTo1 =
        "The volume fractions for subcompartments must\r\nadd to 1 with each value being between 0 and 1.";
    c.MsgVolFractOver1 =
        "The sum of the volume fractions for subcompartments\r\n"
        "cannot be greater than 1. Please ensure the\r\n"
        "fraction values total less than 1.";
    c.MsgAirAreaOverWater = "The value entered for the area of air\r\nmust greater than the area of water.";
    c.MsgGreaterThanOne = "The value entered must be greater than one.\r\nPlease enter an appropriate value.";
    c.MsgEnvExists = "This environment already exists\r\nin the Database.";
    c.MsgAddEnvPermanently =
        "If you wish to add this environment permanently\r\n"
        "to the Environment database, you must click on\n\r"
        "the \"Save\" key under \"Database Operations\" ";
    c.MsgCheckPrintOption = "Please check the desired print option before continuing with printing procedure";
    // The degree sign is a universal character name, so its bytes follow the compiler's execution
    // character set; -273.15 matches KelvinOffset.
    c.MsgBelowAbsoluteZero = "The temperature must be above\r\nabsolute zero (-273.15 \u00B0C).";
}
