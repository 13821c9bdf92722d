#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mediagen {

inline constexpr int kDrumChannel = 9;

struct Chord {
    double start = 0.0;
    double beats = 0.0;
    int root = 0;  // pitch class
    int bass = 0;  // pitch class, differs from root for slash chords
    std::vector<int> intervals;
};

class Part {
public:
    struct Note {
        double beat;
        double beats;
        int pitch;
        int velocity;
    };

    Part(std::string name, int channel, int program) :
        name_(std::move(name)), channel_(channel), program_(program)
    {}

    void mix(int volume, int pan, int reverb);
    void note(double beat, double beats, int pitch, int velocity);

    // Compact text: "C5:1 D5 >E5:0.5 r G4+B4:2 | ..." where ':' gives beats (kept until
    // changed, fractions such as 1/3 allowed), '>' accents, '_' softens, '.' is staccato and
    // '|' checks that a bar line falls there. Returns the beat after the last token.
    double melody(double startBeat, int beatsPerBar, std::string_view text, int velocity);

    double gate = 0.92;
    bool swung = true;
    int transpose = 0;

    const std::string& name() const { return name_; }
    int channel() const { return channel_; }
    int program() const { return program_; }
    int volume() const { return volume_; }
    int pan() const { return pan_; }
    int reverb() const { return reverb_; }
    const std::vector<Note>& notes() const { return notes_; }

private:
    std::string name_;
    int channel_;
    int program_;
    int volume_ = 100;
    int pan_ = 64;
    int reverb_ = 40;
    std::vector<Note> notes_;
};

class Song {
public:
    Song(double bpm, int beatsPerBar) : bpm_(bpm), beatsPerBar_(beatsPerBar) {}

    Part& addPart(const std::string& name, int channel, int program);
    void tempoAt(double beat, double bpm);
    // Off-beat eighths move to this fraction of the beat (0.5 is straight).
    void setSwing(double offbeat) { swing_ = offbeat; }
    int beatsPerBar() const { return beatsPerBar_; }
    double bar(int index) const { return static_cast<double>(index * beatsPerBar_); }

    double seconds() const;
    void write(const std::filesystem::path& path) const;

private:
    struct TempoChange {
        double beat;
        double bpm;
    };
    double swingBeat(double beat) const;
    double endBeat() const;

    double bpm_;
    int beatsPerBar_;
    double swing_ = 0.5;
    std::vector<TempoChange> tempoChanges_;
    std::deque<Part> parts_;  // deque keeps handed-out references valid
};

// "Dm7 G7 | Cmaj7 | % | A7/C#" from `start`; chords in a bar share it evenly unless
// given ":beats"; '%' repeats the previous chord.
std::vector<Chord> progression(double start, int beatsPerBar, std::string_view text);
const Chord& chordAt(const std::vector<Chord>& chords, double beat);

// Close voicing inside [low, high] that moves least from `previous`.
std::vector<int> voicing(const Chord& chord, int low, int high, const std::vector<int>& previous,
                         std::size_t maxNotes);

struct Hit {
    double offset;
    double beats;
    int velocity;
    bool anticipates = false;  // takes the chord that starts just after it
};

void comp(Part& part, const std::vector<Chord>& chords, double from, double to, double cycle,
          const std::vector<Hit>& hits, int low, int high, std::size_t maxNotes);

enum class Degree { Root, Third, Fifth, Octave, Approach };

struct BassHit {
    double offset;
    double beats;
    Degree degree;
    int velocity;
};

void bassPattern(Part& part, const std::vector<Chord>& chords, double from, double to,
                 double cycle, const std::vector<BassHit>& hits, int low, int high);

// Quarter-note line: chord tones leading chromatically into each next chord.
void walkingBass(Part& part, const std::vector<Chord>& chords, double from, double to,
                 int velocity, int low, int high);

struct DrumHit {
    double offset;
    int key;
    int velocity;
};

void drums(Part& part, double from, double to, double cycle, const std::vector<DrumHit>& hits);

}  // namespace mediagen
