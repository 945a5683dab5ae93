/*
 * Looks up enum names by value, so each list must keep its enum's order without gaps: owl is 8 and
 * stands at index 8.
 */
#include "game/animals/vocabulary.h"

#include <array>

std::string_view ToString(AnimalType _type) {
    static constexpr std::array<std::string_view, 19> names{
        "none", "all", "squirrel", "skunk", "marmot", "wolf", "raccoon", "bear", "owl", "deer", "beaver",
        "eagle", "polar_fox", "bighorn_sheep", "reindeer", "white_tail_deer", "horse", "otter", "numTypes"};
    // A negative value turns into a huge index, fails the bound check and gives an empty name.
    const auto i = static_cast<size_t>(_type);
    return i < names.size() ? names[i] : std::string_view{};
}

std::string_view ToString(TutorialTarget _target) {
    static constexpr std::array<std::string_view, 11> names{
        "none", "box", "tabFood", "btnShop", "btnAchievements", "btnZoo", "btnTransporter", "btnBack",
        "btnClockout", "btnMap", "clipboard"};
    const auto i = static_cast<size_t>(_target);
    return i < names.size() ? names[i] : std::string_view{};
}
