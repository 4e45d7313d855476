/*
 * Builds every label text of the process diagram for one emission case from the model state. The
 * fixed tables give the compartment order of the medium, reaction and concentration labels and the
 * (from, to) pairs of the transfer labels. MakeDiagramTexts walks them with scenario s as the
 * first index into each per-case array, and only the totals block differs between window and
 * paper.
 */
#include "reports/diagram_texts.h"

#include "model/model.h"

// Entry i feeds lblTransRateK[i], so reordering the pairs moves numbers between labels.
const std::array<std::array<int, 2>, 9> DiagramTransferLinks{{{Air, Water},
                                                              {Air, Soil},
                                                              {Water, Air},
                                                              {Water, Sediment},
                                                              {Soil, Air},
                                                              {Soil, Water},
                                                              {Sediment, Water},
                                                              {Air, Vegetation},
                                                              {Vegetation, Air}}};
const std::array<int, 5> DiagramCompartments{Air, Water, Soil, Sediment, Vegetation};

namespace {
// A type-2 chemical's "fugacity" is an aquivalence: say so, in its own unit.
std::string ThirdMediumLine(const ModelState& m, float value)
{
    // For ChemType 2 the value stored as fugacity is shown as an aquivalence in micromol per cubic
    // metre; otherwise it is a fugacity in micropascals.
    if (m.ChemType == 2) {
        return "Aquiv. = " + FormatNum(value) + " " + m.MicroSign + "mol/m" + m.CubedSign;
    }
    return "Fug. = " + FormatNum(value) + " " + m.MicroSign + "Pa";
}

std::string TotalsBlock(const ModelState& m, int s, DiagramSheet sheet)
{
    std::string text;
    if (s == EmitToAir) {
        const char* range = sheet == DiagramSheet::Paper ? "   Long-Range Transport = " : "   Long-range transport = ";
        // The air case reads index 0 of the travel distance and persistence arrays and adds the
        // hops line; the water case reads index 1 and has no hops line.
        text = "   Average Wind Speed = " + FormatNum(m.Velocity[Air]) + " km/h\n" + range +
               FormatNum(m.TravelDistance[0]) + " km\n" + "   Persistence = " + FormatNum(m.PersistenceHours[0]) +
               " h\n" + "   Average Number of Hops = " + FormatNum(m.AverageHops[0]) + "\n";
    } else {
        text = "   Average River Current = " + FormatNum(m.Velocity[Water]) + " km/h\n" +
               "   Long-range transport = " + FormatNum(m.TravelDistance[1]) + " km\n" + "   Persistence = " +
               FormatNum(m.PersistenceHours[1]) + " h\n";
    }
    text += "   Total Mass = " + FormatNum(m.TotalAmountKg[s]) + " kg\n\n" + "   All emission, transfer, and\n" +
            "      loss rates have units of kg/h.";
    return text;
}
}  // namespace

DiagramTexts MakeDiagramTexts(const ModelState& m, int s, DiagramSheet sheet)
{
    DiagramTexts t;
    t.NameParts = {m.ChemName, "in  " + m.EnvName};
    // Only the emitting compartment's text is set, so the other lblEmis label is cleared when the
    // texts are filled.
    if (s == EmitToAir) {
        t.Emission[0] = FormatNum(m.EmissionKg[s][Air]);
    } else {
        t.Emission[1] = FormatNum(m.EmissionKg[s][Water]);
    }
    for (std::size_t i = 0; i < DiagramCompartments.size(); ++i) {
        const int c = DiagramCompartments[i];
        // Three lines per compartment: the amount in kg, its share in percent in parentheses, then
        // the fugacity or aquivalence line.
        t.Medium[i] = FormatNum(m.AmountKg[s][c]) + " kg\n (" + FormatNum(m.AmountPercent[s][c]) + " %)\n" +
                      ThirdMediumLine(m, m.FugacityMicroPa[s][c]);
        t.Reaction[i] = FormatNum(m.ReactionRateKg[s][c]);
    }
    const auto& conc = m.DiagramConc[s];
    // Air is per cubic metre, water per litre, and soil, sediment and vegetation per gram.
    t.Concentration = {"Conc = " + FormatNum(conc[Air]) + " ng/m" + m.CubedSign,
                       "Conc = " + FormatNum(conc[Water]) + " ng/L", "Conc = " + FormatNum(conc[Soil]) + " ng/g",
                       "Conc = " + FormatNum(conc[Sediment]) + " ng/g",
                       "Conc = " + FormatNum(conc[Vegetation]) + " ng/g"};
    for (std::size_t i = 0; i < DiagramTransferLinks.size(); ++i) {
        t.Transfer[i] = FormatNum(m.TransferRateKg[s][DiagramTransferLinks[i][0]][DiagramTransferLinks[i][1]]);
    }
    t.Totals = TotalsBlock(m, s, sheet);
    return t;
}
