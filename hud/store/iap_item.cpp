/*
 * Matches catalogue items by id, bundles also by the ids directly listed in them, and orders items
 * by priority.
 */
#include "hud/store/iap_item.h"

#include <algorithm>

namespace Store {

bool IapItem::Contains(std::string_view _id) const {
    if (_id.empty()) return false;
    if (id == _id) return true;
    return type == IapType::bundle && std::find(bundleContent.begin(), bundleContent.end(), _id) != bundleContent.end();
}

int IapItem::Compare(const IapItem& _a, const IapItem& _b) {
    // Comparing, unlike subtracting, cannot overflow.
    if (_a.displayPriority == _b.displayPriority) return 0;
    return _a.displayPriority > _b.displayPriority ? -1 : 1;
}

} // namespace Store
