// Every member of the model state that a reference result names, reached by
// its name: its kind, its array shape and its cells in row-major order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/model_state.h"

namespace reference {

// The kinds as the reference files name them in "member_types".
enum class Kind { F32, F64, I16, Text, OptionalF64 };
std::string_view KindName(Kind kind);

using Cell = std::variant<float*, double*, int16_t*, std::string*, std::optional<double>*>;
using ConstCell =
    std::variant<const float*, const double*, const int16_t*, const std::string*, const std::optional<double>*>;

struct MemberAccess {
    Kind kind;
    std::vector<std::size_t> shape;  // empty for a scalar
    std::vector<Cell> (*cells)(ModelState&);
    std::vector<ConstCell> (*constCells)(const ModelState&);
};

// Null for a name the model state does not have.
const MemberAccess* FindMember(std::string_view name);

// One cell of a member as a number, by name and index (a text member holds
// the text of a number). Throws std::out_of_range for a name the model state
// lacks or an index that does not fit the member's shape.
double NumberAt(const ModelState& m, std::string_view name, const std::vector<std::size_t>& index);

}  // namespace reference
