// The reference results: simulations of shipped records computed by an
// independent implementation, one JSON file each (see the README.md beside
// them). Read into a model state, and a model state compared with them.
#pragma once

#include <string>
#include <vector>

#include "model/model_state.h"
#include "reference/json.h"

namespace reference {

// Every reference file, sorted by name. When the folder holds none, one
// path that names the missing folder, so that a test over the list fails.
std::vector<std::string> ResultFiles();
// A file's name without folder and extension, e.g. "01_Benzene__ZRV_standard_environment".
std::string ResultName(const std::string& path);

// Puts the file's "inputs" into the model state, as the two property
// windows' OK put them there. Throws json::Error on a name the model state
// lacks or an index outside its member.
void FillInputs(ModelState& m, const json::Value& reference);
// Puts every member of the file's "members" into the model state, as the
// run left them.
void FillMembers(ModelState& m, const json::Value& reference);

// Where the model state departs from the file, one line each ("AmountMol[1][3]:
// ..."): every member of "members" (32-bit and integer members and texts
// exactly, 64-bit members within maxUlps units in the last place) and every
// "display" text against FormatNum of the member. A name the model state
// lacks, a member whose kind or shape differs, a display text without its
// member and a number member without its display text are departures too.
// Empty when they agree.
std::vector<std::string> Departures(const ModelState& m, const json::Value& reference, int maxUlps = 4);

// How far apart two doubles are, in units in the last place.
unsigned long long UlpDistance(double a, double b);

}  // namespace reference
