/*
 * Turns calls into animator triggers and routes the clip events back to the park manager, with
 * particles running from arrival until the doors are open. Without an animator the triggers are
 * skipped.
 */
#include "game/park/animal_delivery.h"

#include "engine/core/world.h"
#include "game/park/park_manager.h"

void AnimalDelivery::Awake() {
    animator = GetComponent<engine::Animator>();
    Receive("OnArrival", [this] { OnArrival(); });
    Receive("OnOpened", [this] { OnOpened(); });
    Receive("OnLeft", [this] { OnLeft(); });
}

void AnimalDelivery::Start(bool _instant) {
    if (animator) animator->SetTrigger(_instant ? "start_instant" : "start");
    if (_instant && particles) particles->Play();
}

void AnimalDelivery::Open() {
    if (animator) animator->SetTrigger("open");
}

void AnimalDelivery::Leave() {
    if (animator) animator->SetTrigger("leave");
}

void AnimalDelivery::OnArrival() {
    if (ParkManager* park = ParkManager::instance) park->OnTransporterArrived();
    if (particles) particles->Play();
}

void AnimalDelivery::OnOpened() {
    if (ParkManager* park = ParkManager::instance) park->OnTransporterOpened();
    if (particles) particles->Stop();
}

void AnimalDelivery::OnLeft() {
    ParkManager* park = ParkManager::instance;
    // Only the vehicle that the park currently holds is handed to OnTransporterLeft; any other, or
    // one without a park, destroys itself here.
    if (park && ParkManager::transporter.get().Get() == this) {
        park->OnTransporterLeft();
    } else {
        engine::Destroy(&GetObject());
    }
}
