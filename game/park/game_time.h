// game/park/game_time.h - a calendar date as the season code holds it.
//
//   GameTime christmas(std::chrono::year{2024} / 12 / 24);
//   GameTime none;                        // 0 / 0 / 0
#pragma once

#include <chrono>

struct GameTime {
    int year = 0;
    int month = 0;    // 1..12
    int day = 0;      // 1..31

    GameTime() = default;
    explicit GameTime(const std::chrono::year_month_day& _date)
        : year(static_cast<int>(_date.year())),
          month(static_cast<int>(static_cast<unsigned>(_date.month()))),
          day(static_cast<int>(static_cast<unsigned>(_date.day()))) {}

    friend bool operator==(const GameTime&, const GameTime&) = default;
};
