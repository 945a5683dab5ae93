/*
 * Passes each Send overload on to the engine's custom-event call, using EnumToString for the enum
 * overloads, so the text of a member is what the statistics are grouped by.
 */
#include "game/progress/analytics_manager.h"

#include "engine/device/analytics.h"

void AnalyticsManager::Send(AnalyticID iD) { engine::Analytics::CustomEvent(EnumToString(iD)); }

void AnalyticsManager::Send(AnalyticID iD, const std::string& /*dataLabel*/, const std::string& data) {
    const std::string name = EnumToString(iD);
    engine::Analytics::CustomEvent(name, {{name, data}});
}

void AnalyticsManager::Send(AnalyticID iD, const std::string& /*dataLabel*/, int data) {
    const std::string name = EnumToString(iD);
    engine::Analytics::CustomEvent(name, {{name, data}});
}

// Without this overload a bool argument would be promoted to int and be sent as a number.
void AnalyticsManager::Send(AnalyticID iD, const std::string& /*dataLabel*/, bool data) {
    const std::string name = EnumToString(iD);
    engine::Analytics::CustomEvent(name, {{name, data}});
}

void AnalyticsManager::Send(const std::string& iD, const std::string& /*dataLabel*/, const std::string& data) {
    engine::Analytics::CustomEvent(iD, {{iD, data}});
}
