// The texts of the process diagram's number labels for one emission case,
// the same on screen and on paper.
#pragma once

#include <array>
#include <string>

struct ModelState;

// The paper's totals block spells its second line "Long-Range Transport".
enum class DiagramSheet { Window, Paper };

struct DiagramTexts {
    std::array<std::string, 2> NameParts;    // Label1: the chemical; "in" and the environment
    std::array<std::string, 2> Emission;     // lblEmis: air, water; the other case's is empty
    std::array<std::string, 5> Medium;       // lblMedium: air, water, soil, sediment, vegetation
    std::array<std::string, 5> Concentration;  // lblConcNg, same order
    std::array<std::string, 9> Transfer;     // lblTransRateK, in the order of DiagramTransferLinks
    std::array<std::string, 5> Reaction;     // Label11, Label13, Label14, Label17, Label18
    std::string Totals;                      // Label8
};

// The diagram's nine transfers as (from, to) compartments, in label order.
extern const std::array<std::array<int, 2>, 9> DiagramTransferLinks;
// Air, water, soil, sediment, vegetation: the diagram's compartment order.
extern const std::array<int, 5> DiagramCompartments;

// scenario: 0 emission to air, 1 emission to water.
DiagramTexts MakeDiagramTexts(const ModelState& m, int scenario, DiagramSheet sheet);
