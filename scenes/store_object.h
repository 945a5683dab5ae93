// scenes/store_object.h - the coin store's object of the park scene and its
// catalogue.
//
// The object is built switched off; Game switches it on when it is created,
// and the store then keeps it across scene loads. Every item belongs to the
// premium set, so all are owned from the start and the coin store lists
// nothing for sale.
//
//   game->storeObject = BuildStoreObject();   // inside the park's builder
#pragma once

#include <vector>

#include "hud/store/iap_item.h"

namespace engine {
class Object;
}

// The shipped catalogue: the arctic and the ranch animals and a bundle of both.
std::vector<Store::IapItem> StoreCatalogue();
engine::Object* BuildStoreObject();
