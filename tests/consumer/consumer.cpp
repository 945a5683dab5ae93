// A program of another project built against the engine library: it finds the
// engine's headers, and the content folder of the project the engine came
// from (not this project's).
#include <cstdio>
#include <optional>
#include <string>

#include "engine/core/resources.h"
#include "engine/text/utf8.h"

int main() {
    const std::optional<std::string> table = engine::Resources::LoadText("xml/loca_en");
    if (!table || !engine::utf8::IsValid(*table)) {
        std::puts("park_consumer: the English language table is missing");
        return 1;
    }
    std::puts("park_consumer: built against the engine");
    return 0;
}
