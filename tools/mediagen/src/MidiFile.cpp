/*
 * Builds Standard MIDI File bytes. Each MidiTrack collects events as an absolute tick, a sort rank
 * and raw bytes, added in any order. encode sorts them, turns the ticks into variable-length
 * deltas and wraps the result in an MTrk chunk. MidiFile::write gives every track the latest tick
 * found across all tracks, so all end-of-track events share one tick. It then writes a format 1
 * MThd header followed by the chunks.
 */
#include "MidiFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace mediagen {
namespace {

// Emits 7 bits per byte, most significant group first, with the top bit set on every byte but the
// last. 200 gives 0x81 0x48, and 0 gives a single 0x00. Five groups are enough for any 32-bit
// value.
void putVarLen(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    std::uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count > 1) {
        out.push_back(static_cast<std::uint8_t>(groups[--count] | 0x80));
    }
    out.push_back(groups[0]);
}

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i) {
        out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
    }
}

// Clamps to the 0..127 data-byte range, so an accented velocity of 140 becomes 127 instead of
// wrapping.
std::uint8_t data7(int value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0, 127));
}

}  // namespace

void MidiTrack::trackName(const std::string& name)
{
    std::vector<std::uint8_t> bytes{0xFF, 0x03};
    putVarLen(bytes, static_cast<std::uint32_t>(name.size()));
    bytes.insert(bytes.end(), name.begin(), name.end());
    events_.push_back({0, 0, std::move(bytes)});
}

void MidiTrack::tempo(std::uint32_t tick, double bpm)
{
    // Tempo is stored as microseconds per quarter note in three bytes: 120 bpm gives 500000.
    const auto micros = static_cast<std::uint32_t>(std::lround(60000000.0 / bpm));
    std::vector<std::uint8_t> bytes{0xFF, 0x51, 0x03};
    putBigEndian(bytes, micros, 3);
    events_.push_back({tick, 0, std::move(bytes)});
}

void MidiTrack::timeSignature(std::uint32_t tick, int numerator, int denominator)
{
    // Stores the denominator as the smallest power of two at least that large: 4 gives 2 and 8
    // gives 3.
    std::uint8_t power = 0;
    while ((1 << power) < denominator) {
        ++power;
    }
    events_.push_back(
        {tick, 0, {0xFF, 0x58, 0x04, static_cast<std::uint8_t>(numerator), power, 24, 8}});
}

void MidiTrack::programChange(std::uint32_t tick, int channel, int program)
{
    events_.push_back({tick, 1, {static_cast<std::uint8_t>(0xC0 | channel), data7(program)}});
}

void MidiTrack::controlChange(std::uint32_t tick, int channel, int controller, int value)
{
    events_.push_back(
        {tick, 1, {static_cast<std::uint8_t>(0xB0 | channel), data7(controller), data7(value)}});
}

void MidiTrack::note(std::uint32_t tick, std::uint32_t length, int channel, int pitch,
                     int velocity)
{
    // At one tick, note-offs (rank 2) sort before note-ons (rank 3), so a repeated pitch is
    // released before it starts again.
    events_.push_back(
        {tick, 3, {static_cast<std::uint8_t>(0x90 | channel), data7(pitch), data7(velocity)}});
    events_.push_back(
        {tick + length, 2, {static_cast<std::uint8_t>(0x80 | channel), data7(pitch), 64}});
}

std::uint32_t MidiTrack::lastTick() const
{
    std::uint32_t last = 0;
    for (const Event& e : events_) {
        last = std::max(last, e.tick);
    }
    return last;
}

std::vector<std::uint8_t> MidiTrack::encode(std::uint32_t endTick) const
{
    // A copy is sorted so encode can stay const, and stable_sort keeps insertion order among
    // events with equal tick and rank.
    std::vector<Event> sorted = events_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.rank < b.rank;
    });
    std::vector<std::uint8_t> body;
    std::uint32_t now = 0;
    for (const Event& e : sorted) {
        putVarLen(body, e.tick - now);
        now = e.tick;
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
    }
    // endTick must not be earlier than the last event's tick, or the unsigned delta wraps.
    putVarLen(body, endTick - now);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});

    std::vector<std::uint8_t> chunk{'M', 'T', 'r', 'k'};
    putBigEndian(chunk, static_cast<std::uint32_t>(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

MidiTrack& MidiFile::addTrack()
{
    return tracks_.emplace_back();
}

void MidiFile::write(const std::filesystem::path& path) const
{
    std::uint32_t end = 0;
    for (const MidiTrack& track : tracks_) {
        end = std::max(end, track.lastTick());
    }
    std::vector<std::uint8_t> out{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    putBigEndian(out, static_cast<std::uint32_t>(tracks_.size()), 2);
    putBigEndian(out, static_cast<std::uint32_t>(ppq_), 2);
    for (const MidiTrack& track : tracks_) {
        const std::vector<std::uint8_t> chunk = track.encode(end);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace mediagen
