/*
 * Orders report messages field by field, the first difference deciding, and builds new ones from a
 * format string and its arguments.
 */
#include "framework/foundation/core/verify.h"

namespace Veskor::Framework {

int VerifyArgs::Message::CompareTo(const Message* _other) const {
    if (_other == nullptr) return -1;
    for (auto field : {&Message::targetPath, &Message::targetType, &Message::text}) {
        const int c = (this->*field).compare(_other->*field);
        if (c != 0) return c < 0 ? -1 : 1;
    }
    return 0;
}

VerifyArgs::Message VerifyArgs::CreateMessage(VerifyContext, std::string_view _format, FormatArgs _args) const {
    Message message;
    // Only the text is filled; the context is ignored and both target fields stay empty.
    message.text = CompositeFormat::Format(_format, _args);
    return message;
}

} // namespace Veskor::Framework
