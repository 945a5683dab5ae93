// framework/foundation/core/not_implemented_error.h - raised for a case the
// framework has no code for (an unsupported platform value, an unknown type tag).
#pragma once

#include <stdexcept>
#include <string>

namespace Veskor::Framework {

class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& _what) : std::logic_error(_what) {}
};

} // namespace Veskor::Framework
