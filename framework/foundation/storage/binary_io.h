// framework/foundation/storage/binary_io.h - little-endian binary records in memory.
//
// The writer appends to a byte buffer; the reader walks a span and never reads
// past its end: every read returns false once the bytes run out, and a text's
// length prefix is checked against the bytes that remain before anything is
// copied. Texts are their UTF-8 byte count as a 7-bit-group prefix (lowest
// group first, top bit set while more bytes follow) and then the bytes.
//
//   BinaryWriter w(buffer);  w.WriteInt32(1);  w.WriteString("key");
//   BinaryReader r(bytes);   int32_t v;  if (!r.ReadInt32(v)) return Reject();
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Veskor::Framework {

class BinaryWriter {
public:
    explicit BinaryWriter(std::vector<uint8_t>& _out) : m_Out(_out) {}

    void WriteByte(uint8_t _v) { m_Out.push_back(_v); }
    void WriteUInt32(uint32_t _v) {
        for (int i = 0; i < 4; ++i) m_Out.push_back(static_cast<uint8_t>(_v >> (8 * i)));
    }
    void WriteInt32(int32_t _v) { WriteUInt32(static_cast<uint32_t>(_v)); }
    void WriteFloat(float _v) {
        uint32_t bits = 0;
        std::memcpy(&bits, &_v, sizeof bits);
        WriteUInt32(bits);
    }
    void Write7BitLength(uint32_t _n) {
        while (_n >= 0x80) {
            m_Out.push_back(static_cast<uint8_t>(_n | 0x80));
            _n >>= 7;
        }
        m_Out.push_back(static_cast<uint8_t>(_n));
    }
    void WriteString(std::string_view _s) {
        Write7BitLength(static_cast<uint32_t>(_s.size()));
        m_Out.insert(m_Out.end(), _s.begin(), _s.end());
    }
    void WriteBytes(std::span<const uint8_t> _bytes) { m_Out.insert(m_Out.end(), _bytes.begin(), _bytes.end()); }

private:
    std::vector<uint8_t>& m_Out;
};

class BinaryReader {
public:
    explicit BinaryReader(std::span<const uint8_t> _bytes) : m_Bytes(_bytes) {}

    [[nodiscard]] size_t remaining() const { return m_Bytes.size() - m_Position; }
    [[nodiscard]] size_t position() const { return m_Position; }

    [[nodiscard]] bool ReadByte(uint8_t& _v) {
        if (remaining() < 1) return false;
        _v = m_Bytes[m_Position++];
        return true;
    }
    [[nodiscard]] bool ReadUInt32(uint32_t& _v) {
        if (remaining() < 4) return false;
        _v = 0;
        for (int i = 0; i < 4; ++i) _v |= static_cast<uint32_t>(m_Bytes[m_Position + static_cast<size_t>(i)]) << (8 * i);
        m_Position += 4;
        return true;
    }
    [[nodiscard]] bool ReadInt32(int32_t& _v) {
        uint32_t bits = 0;
        if (!ReadUInt32(bits)) return false;
        _v = static_cast<int32_t>(bits);
        return true;
    }
    [[nodiscard]] bool ReadFloat(float& _v) {
        uint32_t bits = 0;
        if (!ReadUInt32(bits)) return false;
        std::memcpy(&_v, &bits, sizeof _v);
        return true;
    }
    // At most 5 prefix bytes, a count below 2^31, and no more than what remains.
    [[nodiscard]] bool Read7BitLength(size_t& _n) {
        uint32_t value = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            uint8_t b = 0;
            if (!ReadByte(b)) return false;
            if (shift == 28 && b > 0x07) return false;
            value |= static_cast<uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) {
                _n = value;
                return value <= remaining();
            }
        }
        return false;
    }
    [[nodiscard]] bool ReadString(std::string& _s) {
        size_t n = 0;
        if (!Read7BitLength(n)) return false;
        _s.assign(reinterpret_cast<const char*>(m_Bytes.data() + m_Position), n);
        m_Position += n;
        return true;
    }
    // Exactly `_n` bytes, or false when fewer remain.
    [[nodiscard]] bool ReadBytes(size_t _n, std::vector<uint8_t>& _out) {
        if (_n > remaining()) return false;
        _out.assign(m_Bytes.begin() + static_cast<std::ptrdiff_t>(m_Position),
                    m_Bytes.begin() + static_cast<std::ptrdiff_t>(m_Position + _n));
        m_Position += _n;
        return true;
    }

private:
    std::span<const uint8_t> m_Bytes;
    size_t m_Position = 0;
};

} // namespace Veskor::Framework
