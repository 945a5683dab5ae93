// game/progress/analytics_manager.h - usage-statistics events of the game.
//
// A component on the Game object (Game::AnalyticsManager holds it). Each
// Send is one custom event of the platform's usage-statistics service: the
// event is named after the AnalyticID member (or the free text), and a value,
// when there is one, goes under that same name as its single key. The label
// argument is not sent. It keeps no state; the service's answer is ignored.
//
//   Game::instance->AnalyticsManager->Send(AnalyticID::AnimalAdoption, "type", std::string("otter"));
//       // event "AnimalAdoption" { AnimalAdoption = "otter" }
//   Game::instance->AnalyticsManager->Send("Achievement", "count", "10");
//       // event "Achievement" { Achievement = "10" }
#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/core/vocabulary.h"

class AnalyticsManager : public engine::Component {
public:
    void Send(AnalyticID iD);                                                       // no values
    void Send(AnalyticID iD, const std::string& dataLabel, const std::string& data);
    void Send(AnalyticID iD, const std::string& dataLabel, int data);
    void Send(AnalyticID iD, const std::string& dataLabel, bool data);
    void Send(const std::string& iD, const std::string& dataLabel, const std::string& data);
    // A C string is text, not a flag.
    void Send(AnalyticID iD, const std::string& dataLabel, const char* data) { Send(iD, dataLabel, std::string(data)); }
};
