/*
 * Registers the decoration with the shop, then shows it only if bought.
 */
#include "hud/decoshop/deco_object.h"

#include "engine/core/object.h"
#include "hud/decoshop/deco_shop.h"

void DecoObject::Start() { GetObject().SetActive(DecoShop::AddObject(this)); }
