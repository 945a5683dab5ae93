// shell/popups/object_linked_list.h - links a scene object to its neighbours; no behaviour.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class ObjectLinkedList : public engine::Component {
public:
    engine::Ref<engine::Object> prev;
    engine::Ref<engine::Object> next;
};
