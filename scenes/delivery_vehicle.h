// scenes/delivery_vehicle.h - the template of the delivery vehicle that the
// park manager makes for every delivery.
//
//   RegisterDeliveryVehicle();
//   park->transporterTemplate = std::string(kDeliveryVehiclePrefab);
//
// The vehicle stands at the park's gate, is "pickable" (a tap sends the
// camera to its own pose, "CamTransporter") and carries particles. Its animator drives in on "start"
// (the clip ends with the event "OnArrival"), stands there at once on
// "start_instant", opens on "open" ("OnOpened" when the doors are open) and
// drives off on "leave" ("OnLeft" at the end).
#pragma once

#include <string_view>

#include "engine/anim/animator_controller.h"

inline constexpr std::string_view kDeliveryVehiclePrefab = "transporter";

// Seconds of the drive in and of the drive off.
inline constexpr float kVehicleDriveSeconds = 4.0f;
inline constexpr float kVehicleOpenSeconds = 1.0f;

[[nodiscard]] engine::AnimatorControllerRef BuildDeliveryVehicleController();
void RegisterDeliveryVehicle();   // once per world
