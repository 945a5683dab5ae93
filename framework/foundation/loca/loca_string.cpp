/*
 * Resolves a component's text reference on each read: the weakly held asset is locked, and
 * LocaTextAsset::GetString supplies the text that formatting then fills in.
 */
#include "framework/foundation/loca/loca_string.h"

#include "engine/core/log.h"
#include "framework/foundation/loca/loca_text_asset.h"

namespace Veskor::Framework {

std::string Hash128::ToString() const {
    return CompositeFormat::Format("{0:x08}{1:x08}{2:x08}{3:x08}", {part0, part1, part2, part3});
}

Hash128 LocaString::hash() const {
    // The casts keep the bit pattern, so a field of -1 becomes 0xffffffff.
    return {static_cast<uint32_t>(m_G), static_cast<uint32_t>(m_U), static_cast<uint32_t>(m_I),
            static_cast<uint32_t>(m_D)};
}

std::string LocaString::ToString() const {
    // The lock keeps the asset alive during the lookup; an expired one gives null, which reads as
    // "<null>".
    const std::shared_ptr<const LocaTextAsset> asset = m_Asset.lock();
    return LocaTextAsset::GetString(asset.get());
}

std::string LocaString::Format(std::span<const FormatValue> _args) const {
    const std::string text = ToString();
    std::string out;
    if (CompositeFormat::TryFormat(text, _args, out)) return out;
    engine::Log::Warning("LocaString: cannot format \"" + text + "\"; shown unformatted");
    return text;
}

} // namespace Veskor::Framework
