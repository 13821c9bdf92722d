/*
 * Serialises a signal of doubles as a mono 16-bit PCM WAVE file. The whole file is built in memory
 * as a 44-byte RIFF header followed by the samples, then written in one go. The two helpers append
 * integers low byte first, as RIFF requires, whatever the host's byte order.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace mediagen {
namespace {

void putU32(std::string& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}

void putU16(std::string& out, std::uint16_t v)
{
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

}  // namespace

void writeWav(const std::filesystem::path& path, const Signal& signal)
{
    constexpr std::uint16_t kChannels = 1;
    constexpr std::uint16_t kBits = 16;
    // Two bytes per mono sample; e.g. 1000 samples give a 2000-byte data chunk and a RIFF size of
    // 36 + 2000 = 2036, which is the file length minus the 8-byte RIFF tag and size.
    const auto dataBytes = static_cast<std::uint32_t>(signal.size() * 2);

    std::string out;
    out += "RIFF";
    putU32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    putU32(out, 16);
    putU16(out, 1);
    putU16(out, kChannels);
    putU32(out, kSampleRate);
    putU32(out, kSampleRate * kChannels * kBits / 8);
    putU16(out, kChannels * kBits / 8);
    putU16(out, kBits);
    out += "data";
    putU32(out, dataBytes);
    for (double v : signal) {
        // Clamping stops out-of-range samples from wrapping round; 1.0 maps to 32767 and -1.0 to
        // -32767.
        const long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        putU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(q)));
    }

    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // Checked after the write, so a failed open and a failed write both end here, since either
    // leaves the stream failed.
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace mediagen
