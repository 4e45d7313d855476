/*
 * Loads reference result files into a model state and compares a model state with them. Member
 * names resolve through FindMember, and Flatten walks a file's nested lists in the same row-major
 * order as the member's cell list, so leaf i pairs with cell i; FillMembers and Departures rely on
 * that pairing, while FillInputs addresses single cells by index texts through FlatIndex.
 * Departures gathers one line per mismatch instead of stopping at the first, checking kind, shape,
 * values and display texts. UlpDistance measures two doubles by how many representable values lie
 * between them.
 */
#include "reference/reference_results.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <limits>

#include "model/format_num.h"
#include "reference/model_members.h"

namespace reference {
namespace {

// Shortest text that reads back as the same value.
template <typename Real>
std::string Exact(Real value)
{
    // to_chars without a format or precision gives the shortest text that reads back to the same
    // value; 40 chars leave room for any float or double written that way.
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// Renders {1, 3} as "[1][3]", the form used in departure lines; an empty index gives an empty
// text.
std::string IndexText(const std::vector<std::size_t>& index)
{
    std::string text;
    for (std::size_t i : index) {
        text += '[';
        text += std::to_string(i);
        text += ']';
    }
    return text;
}

// The leaves of a nested list of the given shape, row-major, with their
// indexes; false (with the reason) when the lists do not have that shape.
struct Leaf {
    std::vector<std::size_t> index;
    const json::Value* value;
};

// Recursion depth is index.size(); at full depth the current value is a leaf whatever its type, so
// leaf types are checked later by Assign or ValueDeparture. With shape {2, 3} it yields six leaves
// from [0][0] to [1][2]. The index is pushed and popped so one vector serves all levels, and the
// first wrong length stops the walk with a fault naming where.
bool Flatten(const json::Value& value, const std::vector<std::size_t>& shape, std::vector<std::size_t>& index,
             std::vector<Leaf>& out, std::string& fault)
{
    const std::size_t depth = index.size();
    if (depth == shape.size()) {
        out.push_back({index, &value});
        return true;
    }
    if (!value.isArray() || value.array().size() != shape[depth]) {
        fault = "not a list of " + std::to_string(shape[depth]) + " at " + IndexText(index);
        return false;
    }
    for (std::size_t i = 0; i < shape[depth]; ++i) {
        index.push_back(i);
        const bool ok = Flatten(value.array()[i], shape, index, out, fault);
        index.pop_back();
        if (!ok) return false;
    }
    return true;
}

// The cell that an index text of "inputs" ("3", "3,1") names, row-major.
std::size_t FlatIndex(const std::string& text, const std::vector<std::size_t>& shape, const std::string& name)
{
    // Reads one comma-separated number per dimension and folds them row-major; with shape {4, 5},
    // "3,1" gives 3 * 5 + 1 = 16. Too few numbers, an out-of-range number, text that is not a
    // number, or anything after the last number leaves dimension short or at before end, and the
    // function throws.
    std::size_t flat = 0;
    std::size_t dimension = 0;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (; dimension < shape.size(); ++dimension) {
        std::size_t i = 0;
        const auto [stop, error] = std::from_chars(at, end, i);
        if (error != std::errc() || i >= shape[dimension]) break;
        flat = flat * shape[dimension] + i;
        at = stop;
        // Reaching the end or a non-comma ends the text; the dimension just read still counts, and
        // the check below decides whether enough were read.
        if (at == end || *at != ',') {
            ++dimension;
            break;
        }
        ++at;
    }
    if (dimension != shape.size() || at != end) {
        throw json::Error("the index \"" + text + "\" does not fit " + name);
    }
    return flat;
}

// Writes one file value into one cell by the cell's type; value.string() and value.number() throw
// json::Error when the file holds another kind, and null becomes an empty optional.
void Assign(const Cell& cell, const json::Value& value)
{
    std::visit(
        [&](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, std::string>) {
                *p = value.string();
            } else if constexpr (std::is_same_v<T, std::optional<double>>) {
                *p = value.isNull() ? std::nullopt : std::optional<double>(value.number());
            } else {
                // A 32-bit member is given as the exact double of its value.
                *p = static_cast<T>(value.number());
            }
        },
        cell);
}

// Unlike FindMember, throws, so a fill stops at the first unknown name.
const MemberAccess& Access(const std::string& name)
{
    const MemberAccess* access = FindMember(name);
    if (access == nullptr) throw json::Error("the model state has no member " + name);
    return *access;
}

// The file's value against the member's; empty when they agree.
std::string ValueDeparture(const ConstCell& cell, const json::Value& expected, int maxUlps)
{
    // Texts and optional doubles compare exactly, and null must meet an empty optional; doubles
    // may differ by up to maxUlps; float and int16 widen to double, which is exact, and must equal
    // the file's number.
    return std::visit(
        [&](const auto* p) -> std::string {
            using T = std::remove_const_t<std::remove_pointer_t<decltype(p)>>;
            if constexpr (std::is_same_v<T, std::string>) {
                if (*p == expected.string()) return {};
                return "expected \"" + expected.string() + "\", got \"" + *p + "\"";
            } else if constexpr (std::is_same_v<T, std::optional<double>>) {
                if (expected.isNull()) return p->has_value() ? "expected empty, got " + Exact(**p) : "";
                if (!p->has_value()) return "expected " + Exact(expected.number()) + ", got empty";
                // Summed in 32 bits: the value of a float, exactly.
                if (**p == expected.number()) return {};
                return "expected " + Exact(expected.number()) + ", got " + Exact(**p);
            } else if constexpr (std::is_same_v<T, double>) {
                // With the default maxUlps of 4, two doubles up to four representable steps apart
                // still agree.
                const unsigned long long ulps = UlpDistance(*p, expected.number());
                if (ulps <= static_cast<unsigned long long>(maxUlps)) return {};
                return "expected " + Exact(expected.number()) + ", got " + Exact(*p) + " (" +
                       std::to_string(ulps) + " ulp)";
            } else {
                if (static_cast<double>(*p) == expected.number()) return {};
                return "expected " + Exact(expected.number()) + ", got " + Exact(*p);
            }
        },
        cell);
}

// FormatNum of the member; empty optional when the member has no display text.
std::optional<std::string> DisplayText(const ConstCell& cell)
{
    // int16 members get no display text; text members are handed to FormatNum as a string_view,
    // and the number kinds go to FormatNum directly.
    return std::visit(
        [](const auto* p) -> std::optional<std::string> {
            using T = std::remove_const_t<std::remove_pointer_t<decltype(p)>>;
            if constexpr (std::is_same_v<T, int16_t>) {
                return std::nullopt;
            } else if constexpr (std::is_same_v<T, std::string>) {
                return FormatNum(std::string_view(*p));
            } else {
                return FormatNum(*p);
            }
        },
        cell);
}

// The number kinds whose members must come with display texts in the file; int16 and text members
// need none.
bool NeedsDisplay(Kind kind) { return kind == Kind::F32 || kind == Kind::F64 || kind == Kind::OptionalF64; }

}  // namespace

unsigned long long UlpDistance(double a, double b)
{
    if (a == b) return 0;  // +0 and -0 too
    // NaN never equals itself, so a NaN on either side gets the largest distance and never agrees.
    if (a != a || b != b) return std::numeric_limits<unsigned long long>::max();
    // Doubles ordered as integers: negative ones mirrored below zero.
    auto ordered = [](double x) {
        const auto bits = std::bit_cast<std::int64_t>(x);
        return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
    };
    const std::int64_t ia = ordered(a);
    const std::int64_t ib = ordered(b);
    // Subtracting as unsigned keeps the difference exact even when it exceeds the signed range, as
    // between large values of opposite sign.
    return ia > ib ? static_cast<unsigned long long>(ia) - static_cast<unsigned long long>(ib)
                   : static_cast<unsigned long long>(ib) - static_cast<unsigned long long>(ia);
}

std::vector<std::string> ResultFiles()
{
    // The error_code overload turns a missing or unreadable folder into an empty list instead of
    // throwing; sorting fixes the test order.
    const std::filesystem::path folder = KESMO_REFERENCE_RESULTS_DIR;
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    if (files.empty()) files.push_back((folder / "no_reference_files_here").string());
    return files;
}

// stem drops the folder and only the last extension.
std::string ResultName(const std::string& path) { return std::filesystem::path(path).stem().string(); }

// A scalar input is one value, while an array input is an object keyed by index texts, so only the
// named cells change and the rest of the model state stays as it was.
void FillInputs(ModelState& m, const json::Value& reference)
{
    for (const auto& [name, value] : reference["inputs"].object()) {
        const MemberAccess& access = Access(name);
        const std::vector<Cell> cells = access.cells(m);
        if (access.shape.empty()) {
            Assign(cells[0], value);
            continue;
        }
        for (const auto& [index, item] : value.object()) {
            Assign(cells[FlatIndex(index, access.shape, name)], item);
        }
    }
}

// Every member needs its full nested list; Flatten's row-major leaves line up with the cell list,
// so leaf i goes to cell i, and a shape mismatch throws before any cell of that member is written.
void FillMembers(ModelState& m, const json::Value& reference)
{
    for (const auto& [name, value] : reference["members"].object()) {
        const MemberAccess& access = Access(name);
        const std::vector<Cell> cells = access.cells(m);
        std::vector<std::size_t> index;
        std::vector<Leaf> leaves;
        std::string fault;
        if (!Flatten(value, access.shape, index, leaves, fault)) throw json::Error(name + ": " + fault);
        for (std::size_t i = 0; i < leaves.size(); ++i) Assign(cells[i], *leaves[i].value);
    }
}

std::vector<std::string> Departures(const ModelState& m, const json::Value& reference, int maxUlps)
{
    std::vector<std::string> departures;
    const json::Object& members = reference["members"].object();
    const json::Object& types = reference["member_types"].object();
    const json::Object& display = reference["display"].object();

    std::size_t compared = 0;
    // Each problem with a member adds a line and moves on to the next member, so one bad member
    // does not hide the others.
    for (const auto& [name, value] : members) {
        const MemberAccess* access = FindMember(name);
        if (access == nullptr) {
            departures.push_back(name + ": the model state has no such member");
            continue;
        }
        const auto type = types.find(name);
        // type->second.string() throws json::Error when the file's kind entry is not a text.
        if (type == types.end() || type->second.string() != KindName(access->kind)) {
            departures.push_back(name + ": the file's kind is not " + std::string(KindName(access->kind)));
            continue;
        }
        const std::vector<ConstCell> cells = access->constCells(m);
        std::vector<std::size_t> index;
        std::vector<Leaf> leaves;
        std::string fault;
        if (!Flatten(value, access->shape, index, leaves, fault)) {
            departures.push_back(name + ": " + fault);
            continue;
        }
        for (std::size_t i = 0; i < leaves.size(); ++i) {
            const std::string departure = ValueDeparture(cells[i], *leaves[i].value, maxUlps);
            if (!departure.empty()) departures.push_back(name + IndexText(leaves[i].index) + ": " + departure);
        }

        // A member without display texts still counts as compared; it only departs when its kind
        // is a number kind.
        const auto texts = display.find(name);
        if (texts == display.end()) {
            if (NeedsDisplay(access->kind)) departures.push_back(name + ": the file has no display texts");
            ++compared;
            continue;
        }
        std::vector<Leaf> shown;
        // Flatten returns the index empty after a full walk; clear makes sure the display walk
        // starts at the outermost level.
        index.clear();
        if (!Flatten(texts->second, access->shape, index, shown, fault)) {
            departures.push_back(name + " display: " + fault);
            continue;
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // The optional is compared with the text directly; an empty optional never equals one,
            // so an int16 member with display texts always departs.
            const std::optional<std::string> actual = DisplayText(cells[i]);
            const std::string& expected = shown[i].value->string();
            if (actual != expected) {
                departures.push_back(name + IndexText(shown[i].index) + " display: expected \"" + expected +
                                     "\", got \"" + actual.value_or("(none)") + "\"");
            }
        }
        ++compared;
    }
    // The loop above starts from the members, so display names without a member would otherwise go
    // unchecked.
    for (const auto& [name, texts] : display) {
        if (members.find(name) == members.end()) departures.push_back(name + ": display texts without the member");
    }
    // A guard that fires only when nothing else was reported, so an empty result means every
    // member was compared.
    if (compared != members.size() && departures.empty()) {
        departures.push_back("only " + std::to_string(compared) + " of " + std::to_string(members.size()) +
                             " members compared");
    }
    return departures;
}

}  // namespace reference
