#pragma once
// The icons the app draws itself, named in content by these names.

#include <iterator>
#include <string_view>

#include "engine/Fields.h"

namespace engine {

enum class Icon {
    none = 0,
    coin,
    skull,
    lock,
    aim,
    hand,
    star,
    arrow,
    check,
    circle,
    // Weapons in profile, muzzle to the right.
    rifle,
    twingun,
    cannon,
    autocannon,
    minigun,
};

template <>
struct EnumNames<Icon> {
    static constexpr EnumEntry entries[] = {
        {0, "none"},   {1, "coin"},     {2, "skull"},   {3, "lock"},        {4, "aim"},
        {5, "hand"},   {6, "star"},     {7, "arrow"},   {8, "check"},       {9, "circle"},
        {10, "rifle"}, {11, "twingun"}, {12, "cannon"}, {13, "autocannon"}, {14, "minigun"}};
};

// The icon's name as content and the app's icon shapes spell it; "none" for none.
inline std::string_view IconName(Icon icon) {
    const auto index = static_cast<size_t>(icon);
    const auto& entries = EnumNames<Icon>::entries;
    return index < std::size(entries) ? entries[index].name : entries[0].name;
}

}  // namespace engine
