// What the process diagram's labels read for the model state of
// support/band_state.h, written out by hand for each emission case.
#pragma once

#include <QString>
#include <array>

// One emission case's expected label texts, each written as the label holds it with its line
// breaks. The print test compares them after simplified(), and the arrays follow the index orders
// noted beside them.
struct DiagramCaseTexts {
    QString names;
    std::array<QString, 2> emission;  // lblEmis: air, water
    std::array<QString, 5> medium;    // lblMedium: air, water, soil, sediment, vegetation
    std::array<QString, 5> concentration;
    std::array<QString, 9> transfer;  // lblTransRateK
    std::array<QString, 5> reaction;  // Label11, Label13, Label14, Label17, Label18
    // The screen and paper totals differ for the air case only in the capital letters of
    // "Long-range" versus "Long-Range".
    QString totalsWindow;             // Label8 on screen
    QString totalsPaper;              // Label8 on the printed page
};

// Gives the air texts for scenario 0 and the water texts for any other value. The static locals
// are built once on the first call, so the returned reference stays valid for the whole run.
inline const DiagramCaseTexts& DiagramBandTexts(int scenario)
{
    // The units note is appended to both totals texts of each case.
    static const QString note = QStringLiteral("\n\n   All emission, transfer, and\n      loss rates have units of kg/h.");
    // Only the air emission label carries a number for this case, and the water slot is empty. In
    // the water case the reverse holds.
    static const DiagramCaseTexts air{
        QStringLiteral("Bandol  in  Band Valley"),
        {QStringLiteral("1000"), QString()},
        {QStringLiteral("12.3 kg\n (45.7 %)\nFug. = 2.50E-03 \u00B5Pa"),
         QStringLiteral("0.0456 kg\n (0.0123 %)\nFug. = 12.3 \u00B5Pa"),
         QStringLiteral("1.23E+05 kg\n (54.3 %)\nFug. = 2.00E+05 \u00B5Pa"),
         QStringLiteral("0 kg\n (0 %)\nFug. = 0 \u00B5Pa"),
         QStringLiteral("7.89E-04 kg\n (5.00E-03 %)\nFug. = 0.500 \u00B5Pa")},
        {QStringLiteral("Conc = 1.50E-04 ng/m\u00B3"), QStringLiteral("Conc = 32.0 ng/L"),
         QStringLiteral("Conc = 40.0 ng/g"), QStringLiteral("Conc = 0 ng/g"), QStringLiteral("Conc = 0.300 ng/g")},
        {QStringLiteral("9.90E-03"), QStringLiteral("0.0100"), QStringLiteral("0.100"), QStringLiteral("1.00"),
         QStringLiteral("10.0"), QStringLiteral("100"), QStringLiteral("99999"), QStringLiteral("1.00E+05"),
         QStringLiteral("0")},
        {QStringLiteral("2346"), QStringLiteral("1.23E-03"), QStringLiteral("67.9"), QStringLiteral("0"),
         QStringLiteral("0.999")},
        QStringLiteral("   Average Wind Speed = 12.0 km/h\n   Long-range transport = 1.23E+05 km\n"
                       "   Persistence = 1235 h\n   Average Number of Hops = 0.500\n   Total Mass = 100000 kg") +
            note,
        QStringLiteral("   Average Wind Speed = 12.0 km/h\n   Long-Range Transport = 1.23E+05 km\n"
                       "   Persistence = 1235 h\n   Average Number of Hops = 0.500\n   Total Mass = 100000 kg") +
            note,
    };
    // The water case has no wind speed and no hops line. Its screen and paper texts are identical,
    // so one string serves both fields.
    static const QString waterTotals =
        QStringLiteral("   Average River Current = 0.100 km/h\n   Long-range transport = 5.00E-03 km\n"
                       "   Persistence = 0.0625 h\n   Total Mass = 2.50E+05 kg") +
        note;
    static const DiagramCaseTexts water{
        QStringLiteral("Bandol  in  Band Valley"),
        {QString(), QStringLiteral("1500")},
        {QStringLiteral("0.500 kg\n (0.250 %)\nFug. = 3.00E-06 \u00B5Pa"),
         QStringLiteral("4568 kg\n (12.3 %)\nFug. = 400 \u00B5Pa"), QStringLiteral("9.88 kg\n (3.21 %)\nFug. = 0 \u00B5Pa"),
         QStringLiteral("6.54E+05 kg\n (24.0 %)\nFug. = 20.0 \u00B5Pa"),
         QStringLiteral("1.00E-03 kg\n (1.00E-04 %)\nFug. = 0.0750 \u00B5Pa")},
        {QStringLiteral("Conc = 1.23E+05 ng/m\u00B3"), QStringLiteral("Conc = 9.00E-03 ng/L"),
         QStringLiteral("Conc = 5.50 ng/g"), QStringLiteral("Conc = 0.0550 ng/g"), QStringLiteral("Conc = 0 ng/g")},
        {QStringLiteral("0.500"), QStringLiteral("5.00"), QStringLiteral("50.0"), QStringLiteral("500"),
         QStringLiteral("5.00E+05"), QStringLiteral("5.00E-03"), QStringLiteral("0.0500"), QStringLiteral("0"),
         QStringLiteral("1.00E+11")},
        {QStringLiteral("0.0345"), QStringLiteral("8.77E+05"), QStringLiteral("0"), QStringLiteral("3.33"),
         QStringLiteral("4.56E-03")},
        waterTotals,
        waterTotals,
    };
    // Any scenario other than 0 selects the water texts.
    return scenario == 0 ? air : water;
}
