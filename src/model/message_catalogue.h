// The program's message texts: titles, prompts and message-box styles. Every
// entry is empty until InitMessages fills it, once, at start-up.
#pragma once

#include <string>

struct MessageCatalogue {
    // Styles: the decimal text of a message-box buttons-and-icon code.
    std::string MsgStyleWarn;
    std::string MsgStyleInfo;

    // Titles.
    std::string TitleIncompleteField;
    std::string TitleZeroNotPermitted;
    std::string TitleNegativeValue;
    std::string TitleNonNumeric;
    std::string TitleOutsideBounds;
    std::string TitleNotValidEntry;
    std::string TitleSaveToDatabase;
    std::string TitleCannotSaveChemical;
    std::string TitleCannotSaveEnvironment;
    std::string TitleIncompleteChemType;
    std::string TitleSelectPrint;

    // Prompts.
    std::string MsgFieldNotCompleted;
    std::string MsgZeroNotAllowed;
    std::string MsgNonNumeric;
    std::string MsgNegativeValue;
    std::string MsgExponentTooLarge;
    std::string MsgLogKowBounds;
    std::string MsgZeroHalfLife;
    std::string MsgChemExists;
    std::string MsgAddChemPermanently;
    std::string MsgChemTypeNotSelected;
    std::string MsgOrgCarb0To1;
    std::string MsgLipid0To1;
    std::string MsgBetween0And1;
    std::string MsgValue0To1;
    std::string MsgVolFractAddTo1;
    std::string MsgVolFractOver1;
    std::string MsgAirAreaOverWater;
    std::string MsgGreaterThanOne;
    std::string MsgEnvExists;
    std::string MsgAddEnvPermanently;
    std::string MsgCheckPrintOption;
    std::string MsgBelowAbsoluteZero;
};

// Writes every entry. Running it again writes the same texts.
void InitMessages(MessageCatalogue& catalogue);
