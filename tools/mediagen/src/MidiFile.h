#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace mediagen {

class MidiTrack {
public:
    void trackName(const std::string& name);
    void tempo(std::uint32_t tick, double bpm);
    void timeSignature(std::uint32_t tick, int numerator, int denominator);
    void programChange(std::uint32_t tick, int channel, int program);
    void controlChange(std::uint32_t tick, int channel, int controller, int value);
    void note(std::uint32_t tick, std::uint32_t length, int channel, int pitch, int velocity);

    std::uint32_t lastTick() const;
    std::vector<std::uint8_t> encode(std::uint32_t endTick) const;

private:
    struct Event {
        std::uint32_t tick;
        int rank;  // at equal ticks: setup first, then releases, then new notes
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Event> events_;
};

// Format 1 file; every track ends where the last note of the whole piece stops.
class MidiFile {
public:
    explicit MidiFile(int ppq) : ppq_(ppq) {}
    MidiTrack& addTrack();
    void write(const std::filesystem::path& path) const;

private:
    int ppq_;
    std::vector<MidiTrack> tracks_;
};

}  // namespace mediagen
