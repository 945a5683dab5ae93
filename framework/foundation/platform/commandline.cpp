#include "framework/foundation/platform/commandline.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/net/web_request.h"
#include "engine/storage/files.h"
#include "framework/foundation/platform/application_utility.h"
#include "framework/foundation/platform/unicode_utility.h"

namespace Veskor::Framework {
namespace {

constexpr const char* k_ObjectName = "Zzz_CommandlineWebRequest";

// A file's text: UTF-8 unless a UTF-16 or UTF-32 byte-order mark says otherwise.
std::string FileText(const std::vector<uint8_t>& _bytes) {
    const auto startsWith = [&](std::initializer_list<uint8_t> _mark) {
        return _bytes.size() >= _mark.size() && std::equal(_mark.begin(), _mark.end(), _bytes.begin());
    };
    if (startsWith({0xFE, 0xFF}) || startsWith({0xFF, 0xFE}) || startsWith({0x00, 0x00, 0xFE, 0xFF})) {
        return UnicodeUtility::GetString(_bytes);
    }
    const size_t skip = startsWith({0xEF, 0xBB, 0xBF}) ? 3 : 0;
    return std::string(_bytes.begin() + static_cast<std::ptrdiff_t>(skip), _bytes.end());
}

} // namespace

std::string Commandline::commandlinePath() { return ApplicationUtility::CombineStreamingAssetsPath("commandline.txt"); }

Commandline::CommandlineWebRequest::CommandlineWebRequest() {
    GetObject().SetName(k_ObjectName);
    engine::DontDestroyOnLoad(&GetObject());
}

void Commandline::CommandlineWebRequest::LoadAsync() { StartRoutine(LoadFromWeb()); }

engine::Routine Commandline::CommandlineWebRequest::LoadFromWeb() {
    std::string text;
    const std::string path = commandlinePath();
    if (path.find("://") != std::string::npos) {
        // The streaming-assets folder is an address (a packed application).
        std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(path);
        co_await request->Send();
        if (!request->HasError()) text = UnicodeUtility::GetString(request->Bytes());
    } else if (engine::Files::Exists(path)) {
        if (auto bytes = engine::Files::ReadAllBytes(path)) text = FileText(*bytes);
    }
    // The shipped store takes no switches in: the text ends with the routine.
}

} // namespace Veskor::Framework
