// The results file: a computed simulation as comma-separated text that a
// spreadsheet opens. Building the bytes needs no Qt; writing them to disk is
// in results_file_save.h.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/model_state.h"

// The moment of the save as the user's locale writes the date and the time.
struct SaveTimestamp {
    std::string date;
    std::string time;
};

// The whole file: Latin-1 bytes, every line (the last, empty one too) ending
// in CR LF. Reads only; the emission-to-water block is written when the
// environment has water.
std::string ResultsFileText(const ModelState& m, const SaveTimestamp& when);

// The user's texts in the file that lose characters to Latin-1 ("?" in the
// file), named as a message names them: "the simulation ID", "the comment",
// "the chemical name", "the environment name". Empty when all fit.
std::vector<std::string> TextsLosingCharacters(const ModelState& m);

// One number as the file writes it: a blank before a value that is not
// negative, the default number text (7 significant digits for a 32-bit
// member, 15 for a 64-bit one) and a blank after it.
std::string ResultsNumber(float value);
std::string ResultsNumber(double value);
// The total of the VZ products: at 32-bit precision while it lies in the
// 32-bit range, at 64-bit beyond it; empty (before any run) writes nothing.
std::string ResultsNumber(const std::optional<double>& value);
