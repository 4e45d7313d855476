// The model cells that the output windows show, by name and index, so that a
// test can give each one a value that identifies it (a fingerprint) and
// describe what a window should show as "this member at these indexes".
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "model/model.h"
#include "numtext/number_text.h"

namespace model_cells {

using Index = std::array<int, 3>;  // unused positions are -1

struct Leaf {
    std::string name;
    Index index;
    std::function<void(ModelState&, double)> set;
    std::function<std::string(const ModelState&)> formatNum;     // FormatNum of the value
    std::function<std::string(const ModelState&)> defaultText;   // the default text form
};

inline std::string Key(const std::string& name, const Index& index)
{
    std::string key = name;
    for (int i : index) {
        if (i >= 0) key += "[" + std::to_string(i) + "]";
    }
    return key;
}

template <typename T>
struct IsArray : std::false_type {};
template <typename T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

// Walks a member down to its scalar cells.
template <typename T, typename Access>
void AddLeaves(std::vector<Leaf>& leaves, const std::string& name, Index index, int depth, Access access)
{
    if constexpr (IsArray<T>::value) {
        using Element = typename T::value_type;
        for (std::size_t i = 0; i < std::tuple_size<T>::value; ++i) {
            Index next = index;
            next[std::size_t(depth)] = int(i);
            auto child = [access, i](auto& m) -> auto& { return access(m)[i]; };
            AddLeaves<Element>(leaves, name, next, depth + 1, child);
        }
    } else {
        Leaf leaf{name, index, {}, {}, {}};
        leaf.set = [access](ModelState& m, double value) {
            auto& cell = access(m);
            if constexpr (std::is_same_v<T, std::string>) {
                cell = DefaultText(value);
            } else if constexpr (std::is_same_v<T, std::optional<double>>) {
                cell = value;
            } else {
                cell = static_cast<T>(value);
            }
        };
        leaf.formatNum = [access](const ModelState& m) { return FormatNum(access(m)); };
        leaf.defaultText = [access](const ModelState& m) -> std::string {
            if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                return DefaultText(access(m));
            } else {
                return "?";
            }
        };
        leaves.push_back(std::move(leaf));
    }
}

class Registry {
public:
    template <typename T>
    void Add(const char* name, T ModelState::* member)
    {
        AddLeaves<T>(leaves_, name, Index{-1, -1, -1}, 0, [member](auto& m) -> auto& { return m.*member; });
    }

    // Gives every cell a distinct whole number from 1000 up, which the display
    // rule writes as plain digits; returns nothing.
    void Fingerprint(ModelState& m) const
    {
        double code = 1000;
        for (const Leaf& leaf : leaves_) {
            leaf.set(m, code);
            code += 1;
        }
    }

    // Gives every cell the same value.
    void FillAll(ModelState& m, double value) const
    {
        for (const Leaf& leaf : leaves_) leaf.set(m, value);
    }

    const Leaf& Find(const std::string& name, const Index& index) const
    {
        if (byKey_.empty()) {
            for (const Leaf& leaf : leaves_) byKey_[Key(leaf.name, leaf.index)] = &leaf;
        }
        const auto it = byKey_.find(Key(name, index));
        if (it == byKey_.end()) throw std::out_of_range("no model cell " + Key(name, index));
        return *it->second;
    }

    // The member whose fingerprint a text is, for failure messages.
    std::string Describe(const std::string& text) const
    {
        const auto value = LeadingNumber(text);
        if (!IsNumericText(text) || !value) return "";
        const long code = long(*value) - 1000;
        if (code < 0 || code >= long(leaves_.size()) || double(code + 1000) != *value) return "";
        return Key(leaves_[std::size_t(code)].name, leaves_[std::size_t(code)].index);
    }

private:
    std::vector<Leaf> leaves_;
    mutable std::map<std::string, const Leaf*> byKey_;
};

// Every member that one of the output windows reads.
const Registry& OutputCells();

}  // namespace model_cells
