/*
 * Turns text and pattern descriptions into timed notes and writes them as MIDI. progression parses
 * chord symbols into Chords with start beats, and chordAt looks them up by beat. Part::melody
 * parses note text, while comp, bassPattern, walkingBass and drums generate notes over a [from,
 * to) beat span by repeating a cycle of hits. Every one of them ends in Part::note, which stores
 * beats unswung with the part's transpose added. Song::write converts beats to ticks at kPpq per
 * beat, applying swing only there. It emits a conductor track, then one track per part in the
 * order the parts were added.
 */
#include "Score.h"

#include "MidiFile.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <map>
#include <stdexcept>

namespace mediagen {
namespace {

// Ticks per beat, so toTick maps beat 1.5 to 720.
constexpr int kPpq = 480;
// Tolerance for accumulated floating-point beat positions, used in bar checks, cycle bounds and
// chord lookup.
constexpr double kEpsilon = 1e-6;
// General MIDI players (FluidSynth among them) render quietly, so parts are balanced in
// relative terms and then lifted together.
constexpr double kVolumeLift = 1.27;
// Applied in write before humanise: velocity 100 becomes 120, and anything past 127 is clamped
// there.
constexpr double kVelocityLift = 1.2;

// Splits on any run of whitespace, so empty or all-blank text yields no tokens. The views point
// into text, which must outlive them.
std::vector<std::string_view> split(std::string_view text)
{
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])) != 0) {
            ++i;
        }
        const std::size_t begin = i;
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])) == 0) {
            ++i;
        }
        if (i > begin) {
            tokens.push_back(text.substr(begin, i - begin));
        }
    }
    return tokens;
}

// Unwrapped, so "Cb" is -1 and "B#" is 12: the octave number then reads as musicians expect.
int spelledPitch(std::string_view text, std::size_t& pos)
{
    // Only uppercase letters name notes. A lowercase 'b' after one is a flat, and accidentals may
    // repeat, so 'Bbb' gives 9. Empty or unknown input throws.
    static const std::map<char, int> kLetters{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                              {'G', 7}, {'A', 9}, {'B', 11}};
    const auto found = pos < text.size() ? kLetters.find(text[pos]) : kLetters.end();
    if (found == kLetters.end()) {
        throw std::invalid_argument("bad note name: " + std::string(text));
    }
    int pitch = found->second;
    ++pos;
    while (pos < text.size() && (text[pos] == '#' || text[pos] == 'b')) {
        pitch += text[pos] == '#' ? 1 : -1;
        ++pos;
    }
    return pitch;
}

int pitchClass(std::string_view text, std::size_t& pos)
{
    // Wraps into 0..11: 'Cb' gives 11 and 'B#' gives 0.
    return (spelledPitch(text, pos) + 12) % 12;
}

int parsePitch(std::string_view text)
{
    std::size_t pos = 0;
    const int pitch = spelledPitch(text, pos);
    // The octave number follows the spelling: 'C4' is 12*5+0 = 60 and 'Bb3' is 12*4+10 = 58. A
    // missing octave makes std::stoi throw std::invalid_argument.
    return 12 * (std::stoi(std::string(text.substr(pos))) + 1) + pitch;
}

double parseBeats(std::string_view text)
{
    // Accepts a plain number or a fraction: '1.5' is 1.5 and '1/3' is one third.
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return std::stod(std::string(text));
    }
    return std::stod(std::string(text.substr(0, slash)))
        / std::stod(std::string(text.substr(slash + 1)));
}

std::vector<int> qualityIntervals(std::string_view quality)
{
    // An empty quality is the major triad. Intervals above 12 place ninths in the next octave.
    // Each call returns a copy of the table entry.
    static const std::map<std::string_view, std::vector<int>> kQualities{
        {"", {0, 4, 7}},           {"m", {0, 3, 7}},           {"7", {0, 4, 7, 10}},
        {"maj7", {0, 4, 7, 11}},   {"m7", {0, 3, 7, 10}},      {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},      {"dim", {0, 3, 6}},         {"dim7", {0, 3, 6, 9}},
        {"m7b5", {0, 3, 6, 10}},   {"aug", {0, 4, 8}},         {"9", {0, 4, 7, 10, 14}},
        {"maj9", {0, 4, 7, 11, 14}}, {"m9", {0, 3, 7, 10, 14}}, {"sus4", {0, 5, 7}},
        {"7sus4", {0, 5, 7, 10}},  {"7b9", {0, 4, 7, 10, 13}}, {"add9", {0, 4, 7, 14}},
        {"mmaj7", {0, 3, 7, 11}},  {"69", {0, 4, 7, 9, 14}},
    };
    const auto found = kQualities.find(quality);
    if (found == kQualities.end()) {
        throw std::invalid_argument("unknown chord quality: " + std::string(quality));
    }
    return found->second;
}

Chord parseChord(std::string_view text)
{
    // Example 'A7/C#' gives root 9, quality '7' and bass 1. The root consumes its own accidentals
    // first, so in 'Ebdim7' the flat belongs to the root and 'dim7' is left as the quality.
    Chord chord;
    std::size_t pos = 0;
    chord.root = pitchClass(text, pos);
    const std::size_t slash = text.find('/', pos);
    chord.intervals = qualityIntervals(text.substr(pos, slash == std::string_view::npos
                                                            ? std::string_view::npos
                                                            : slash - pos));
    chord.bass = chord.root;
    if (slash != std::string_view::npos) {
        std::size_t bassPos = slash + 1;
        chord.bass = pitchClass(text, bassPos);
    }
    return chord;
}

// Nearest pitch of class `pc` to `target`, kept inside [low, high].
int nearestPitch(int pc, int target, int low, int high)
{
    // Scans the whole range, and ties go to the lower pitch because only a strictly closer pitch
    // replaces best. Pitch class 7 near 50 in [29, 50] picks 43 over 31. A range narrower than an
    // octave can lack the class and throw.
    int best = -1;
    for (int p = low; p <= high; ++p) {
        const bool closer = best < 0 || std::abs(p - target) < std::abs(best - target);
        if ((p % 12 + 12) % 12 == pc && closer) {
            best = p;
        }
    }
    if (best < 0) {
        throw std::invalid_argument("range holds no such pitch class");
    }
    return best;
}

int fifthOf(const Chord& chord)
{
    // Takes the first interval of 6, 7 or 8, so 'dim' gives its flat fifth and 'aug' its sharp
    // fifth. A quality with none of them falls back to a perfect fifth above the root.
    for (int interval : chord.intervals) {
        if (interval == 6 || interval == 7 || interval == 8) {
            return (chord.root + interval) % 12;
        }
    }
    return (chord.root + 7) % 12;
}

int thirdOf(const Chord& chord)
{
    // Uses the second listed interval, which is the third in every quality except 'sus4' and
    // '7sus4', where it is the fourth. Throws std::out_of_range when fewer than two intervals are
    // present.
    return (chord.root + chord.intervals.at(1)) % 12;
}

// Stable tiny variations so that repeated notes do not sound machine-stamped.
int humanise(int velocity, double beat, int pitch)
{
    // The seed depends only on the unswung tick and the pitch, so a note always gets the same
    // offset and reruns write identical files. The offset lies in -3..+3 before clamping to
    // 1..127.
    const auto seed = static_cast<unsigned>(std::lround(beat * 480.0)) * 2654435761u
        + static_cast<unsigned>(pitch) * 40503u;
    const int offset = static_cast<int>((seed >> 16) % 7) - 3;
    return std::clamp(velocity + offset, 1, 127);
}

}  // namespace

void Part::mix(int volume, int pan, int reverb)
{
    volume_ = volume;
    pan_ = pan;
    reverb_ = reverb;
}

void Part::note(double beat, double beats, int pitch, int velocity)
{
    // Transpose is added when the note is stored, so it must be set before the notes it should
    // affect. Changing it later leaves earlier notes alone.
    notes_.push_back({beat, beats, pitch + transpose, velocity});
}

double Part::melody(double startBeat, int beatsPerBar, std::string_view text, int velocity)
{
    double now = startBeat;
    // Length persists from token to token and across bar lines, starting at one beat: 'C5:0.5 D5
    // E5' gives three half-beat notes.
    double length = 1.0;
    for (std::string_view token : split(text)) {
        if (token == "|") {
            // Adding kEpsilon before fmod lets a position just under a bar line pass: at beat
            // 7.9999999 in 4/4 the remainder is about 0, not nearly 4. Anything more than
            // 2*kEpsilon past a bar line throws.
            const double inBar = std::fmod(now + kEpsilon, static_cast<double>(beatsPerBar));
            if (inBar > 2 * kEpsilon) {
                throw std::invalid_argument(name_ + ": bar line off the beat at " +
                                            std::to_string(now));
            }
            continue;
        }
        int accent = 0;
        // Prefixes stack: '>>' adds 32 and '>_' adds 2. The sum reaches note unclamped and is
        // clamped later.
        while (!token.empty() && (token.front() == '>' || token.front() == '_')) {
            accent += token.front() == '>' ? 16 : -14;
            token.remove_prefix(1);
        }
        double noteGate = gate;
        // The '.' is stripped before the colon split, so 'D3:1.' is a one-beat note at gate 0.45.
        // The gate applies to this token only.
        if (!token.empty() && token.back() == '.') {
            noteGate = 0.45;
            token.remove_suffix(1);
        }
        const std::size_t colon = token.find(':');
        if (colon != std::string_view::npos) {
            length = parseBeats(token.substr(colon + 1));
            token = token.substr(0, colon);
        }
        // 'r' only advances time, but a length given on a rest still persists to the next tokens.
        if (token != "r") {
            std::size_t begin = 0;
            // Splits on '+' into simultaneous notes with equal length and velocity. Using <= lets
            // the segment after the last '+' run, after which begin passes the size and the loop
            // ends.
            while (begin <= token.size()) {
                const std::size_t plus = token.find('+', begin);
                const std::size_t end = plus == std::string_view::npos ? token.size() : plus;
                note(now, length * noteGate, parsePitch(token.substr(begin, end - begin)),
                     velocity + accent);
                begin = end + 1;
            }
        }
        now += length;
    }
    return now;
}

Part& Song::addPart(const std::string& name, int channel, int program)
{
    return parts_.emplace_back(name, channel, program);
}

void Song::tempoAt(double beat, double bpm)
{
    tempoChanges_.push_back({beat, bpm});
}

double Song::swingBeat(double beat) const
{
    // Adding kEpsilon before floor treats 2.9999999 as beat 3, and max keeps the fraction from
    // going negative.
    const double whole = std::floor(beat + kEpsilon);
    const double frac = std::max(0.0, beat - whole);
    if (frac <= 0.5) {
        return whole + frac * (swing_ / 0.5);
    }
    return whole + swing_ + (frac - 0.5) * ((1.0 - swing_) / 0.5);
}

double Song::endBeat() const
{
    double end = 0.0;
    for (const Part& part : parts_) {
        for (const Part::Note& n : part.notes()) {
            // Uses the swung end for swung parts, matching where write places the note-off.
            end = std::max(end, part.swung ? swingBeat(n.beat + n.beats) : n.beat + n.beats);
        }
    }
    return end;
}

double Song::seconds() const
{
    // Sums each tempo segment's beats at 60/bpm seconds per beat, stopping at endBeat: 120 bpm to
    // beat 4 then 60 bpm to beat 8 gives 2 + 4 = 6 s. Segments follow the order of the tempoAt
    // calls, so changes must be added in rising beat order. A segment starting past the end adds
    // nothing.
    std::vector<TempoChange> changes{{0.0, bpm_}};
    changes.insert(changes.end(), tempoChanges_.begin(), tempoChanges_.end());
    const double end = endBeat();
    double total = 0.0;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const double from = changes[i].beat;
        const double to = i + 1 < changes.size() ? changes[i + 1].beat : end;
        total += std::max(0.0, std::min(to, end) - from) * 60.0 / changes[i].bpm;
    }
    return total;
}

void Song::write(const std::filesystem::path& path) const
{
    MidiFile file(kPpq);
    const auto toTick = [](double beat) {
        return static_cast<std::uint32_t>(std::lround(beat * kPpq));
    };
    // The conductor is the first track and carries only the name, a time signature over a
    // quarter-note denominator, and tempo events placed at unswung beats.
    MidiTrack& conductor = file.addTrack();
    conductor.trackName("Twenty-One");
    conductor.timeSignature(0, beatsPerBar_, 4);
    conductor.tempo(0, bpm_);
    for (const TempoChange& change : tempoChanges_) {
        conductor.tempo(toTick(change.beat), change.bpm);
    }
    for (const Part& part : parts_) {
        MidiTrack& track = file.addTrack();
        track.trackName(part.name());
        const int ch = part.channel();
        // All these tick-0 setup events share rank 1, and encode's stable sort keeps this order.
        // Controller 121 therefore goes out before the program, volume (7), pan (10) and reverb
        // (91) values.
        track.controlChange(0, ch, 121, 0);
        track.programChange(0, ch, part.program());
        // Volume 100 lifts to 127; anything larger is clamped at 127 by the track.
        track.controlChange(0, ch, 7, static_cast<int>(part.volume() * kVolumeLift));
        track.controlChange(0, ch, 10, part.pan());
        track.controlChange(0, ch, 91, part.reverb());
        for (const Part::Note& n : part.notes()) {
            // Swing moves both ends of a note, so an off-beat note's length changes too. humanise
            // still receives the unswung beat.
            const double start = part.swung ? swingBeat(n.beat) : n.beat;
            const double end = part.swung ? swingBeat(n.beat + n.beats) : n.beat + n.beats;
            const std::uint32_t tick = toTick(start);
            // At least one tick, so a note-off never shares its note-on's tick and sorts ahead of
            // it.
            const std::uint32_t length = std::max<std::uint32_t>(1, toTick(end) - tick);
            const int velocity = static_cast<int>(n.velocity * kVelocityLift);
            track.note(tick, length, ch, n.pitch, humanise(velocity, n.beat, n.pitch));
        }
    }
    file.write(path);
}

std::vector<Chord> progression(double start, int beatsPerBar, std::string_view text)
{
    // Tokens are gathered per bar and flushed at each '|' and at the end, so text without bars
    // forms one bar. Chords without ':beats' share what the given lengths leave: in 4/4, 'Dm7:3
    // G7' gives G7 one beat and 'Dm7 G7' gives two each. '%' copies the previous chord, slash bass
    // included, and throws std::out_of_range when no chord precedes it.
    std::vector<Chord> chords;
    std::vector<std::string_view> bar;
    double now = start;
    const auto flush = [&]() {
        if (bar.empty()) {
            return;
        }
        double given = 0.0;
        int open = 0;
        for (std::string_view token : bar) {
            const std::size_t colon = token.find(':');
            if (colon == std::string_view::npos) {
                ++open;
            } else {
                given += parseBeats(token.substr(colon + 1));
            }
        }
        const double share = open > 0 ? (beatsPerBar - given) / open : 0.0;
        for (std::string_view token : bar) {
            const std::size_t colon = token.find(':');
            const double beats =
                colon == std::string_view::npos ? share : parseBeats(token.substr(colon + 1));
            const std::string_view symbol = token.substr(0, colon);
            Chord chord = symbol == "%" ? chords.at(chords.size() - 1) : parseChord(symbol);
            chord.start = now;
            chord.beats = beats;
            chords.push_back(chord);
            // now advances by the lengths actually given, so a bar that sums to more or less than
            // beatsPerBar shifts every later chord.
            now += beats;
        }
        bar.clear();
    };
    for (std::string_view token : split(text)) {
        if (token == "|") {
            flush();
        } else {
            bar.push_back(token);
        }
    }
    flush();
    return chords;
}

const Chord& chordAt(const std::vector<Chord>& chords, double beat)
{
    // Returns the last chord starting at or before beat, with kEpsilon slack, and beats before the
    // first chord get the first chord. The list must be non-empty and in start order, as
    // progression produces it.
    const Chord* found = &chords.front();
    for (const Chord& chord : chords) {
        if (chord.start <= beat + kEpsilon) {
            found = &chord;
        }
    }
    return *found;
}

std::vector<int> voicing(const Chord& chord, int low, int high, const std::vector<int>& previous,
                         std::size_t maxNotes)
{
    // Tones are removed only while the chord is over maxNotes: '9' with maxNotes 4 loses 7 to give
    // {0, 4, 10, 14}, and with 3 it also loses 0. Since only 7 and 0 are ever removed, a chord can
    // stay larger than maxNotes.
    std::vector<int> tones = chord.intervals;
    // Thin big chords by dropping the fifth first, then the root: both are implied.
    for (int drop : {7, 0}) {
        if (tones.size() > maxNotes) {
            std::erase(tones, drop);
        }
    }
    std::vector<int> pcs;
    for (int interval : tones) {
        pcs.push_back((chord.root + interval) % 12);
    }
    std::vector<int> best;
    double bestScore = std::numeric_limits<double>::max();
    // Tries each chord tone as the bottom note at its one position in [low, low+11], stacking the
    // others above it in rotation order, each as close as possible. Candidates whose top note
    // passes high are skipped.
    for (std::size_t rotation = 0; rotation < pcs.size(); ++rotation) {
        for (int base = low; base < low + 12; ++base) {
            if (base % 12 != pcs[rotation]) {
                continue;
            }
            std::vector<int> candidate{base};
            for (std::size_t k = 1; k < pcs.size(); ++k) {
                int next = candidate.back() + 1;
                while (next % 12 != pcs[(rotation + k) % pcs.size()]) {
                    ++next;
                }
                candidate.push_back(next);
            }
            if (candidate.back() > high) {
                continue;
            }
            // With no previous voicing, the score is twice the distance between the candidate's
            // middle and the range's middle. Otherwise it is the total movement of each voice,
            // with extra voices measured from previous's top note. Ties keep the first candidate
            // found. C major in [55, 70] gives {60, 64, 67} (score 2) over {55, 60, 64} (score 6),
            // because {64, 67, 72} passes 70.
            double score = 0.0;
            if (previous.empty()) {
                score = std::abs(candidate.front() + candidate.back() - low - high);
            } else {
                for (std::size_t k = 0; k < candidate.size(); ++k) {
                    score += std::abs(candidate[k] - previous[std::min(k, previous.size() - 1)]);
                }
            }
            if (score < bestScore) {
                bestScore = score;
                best = candidate;
            }
        }
    }
    if (best.empty()) {
        throw std::invalid_argument("no voicing fits the range");
    }
    return best;
}

void comp(Part& part, const std::vector<Chord>& chords, double from, double to, double cycle,
          const std::vector<Hit>& hits, int low, int high, std::size_t maxNotes)
{
    // Each voicing is fed back as previous for the next hit, so successive chords move as little
    // as voicing allows. Hits repeat every cycle beats from `from`, and any at or past `to` are
    // skipped.
    std::vector<int> previous;
    for (double start = from; start < to - kEpsilon; start += cycle) {
        for (const Hit& hit : hits) {
            const double at = start + hit.offset;
            if (at >= to - kEpsilon) {
                continue;
            }
            // An anticipating hit looks half a beat ahead, so a hit at 3.5 sounds the chord that
            // starts at 4.
            const Chord& chord = chordAt(chords, at + (hit.anticipates ? 0.5 : 0.0));
            // Let a chord ring no further than the next change.
            const double chordEnd = std::max(chord.start + chord.beats, at + 0.5);
            // A 1.5-beat hit at 3 in a chord ending at 4 is cut to one beat. chordEnd never falls
            // below at + 0.5, so a hit at 3.75 in that chord may still ring until 4.25. The result
            // is then scaled by the part's gate.
            const double until = std::min(at + hit.beats, chordEnd);
            previous = voicing(chord, low, high, previous, maxNotes);
            for (int pitch : previous) {
                part.note(at, (until - at) * part.gate, pitch, hit.velocity);
            }
        }
    }
}

void bassPattern(Part& part, const std::vector<Chord>& chords, double from, double to,
                 double cycle, const std::vector<BassHit>& hits, int low, int high)
{
    // Each pitch is the nearest allowed one to the previous pitch, starting from the middle of the
    // range, which keeps the line compact.
    int last = (low + high) / 2;
    for (double start = from; start < to - kEpsilon; start += cycle) {
        for (const BassHit& hit : hits) {
            const double at = start + hit.offset;
            if (at >= to - kEpsilon) {
                continue;
            }
            const Chord& chord = chordAt(chords, at);
            int pitch = 0;
            switch (hit.degree) {
            case Degree::Root:
                pitch = nearestPitch(chord.bass, last, low, high);
                break;
            case Degree::Third:
                pitch = nearestPitch(thirdOf(chord), last, low, high);
                break;
            case Degree::Fifth:
                pitch = nearestPitch(fifthOf(chord), last, low, high);
                break;
            case Degree::Octave:
                // Takes the nearest bass pitch to last + 12 that fits the range, so near the top
                // it can fall back an octave.
                pitch = nearestPitch(chord.bass, last + 12, low, high);
                break;
            case Degree::Approach: {
                // Looks up the chord at the end of this hit and sits a semitone below its bass, or
                // above it when below would leave the range: with low 33, a target of 33 gives 34.
                const Chord& next = chordAt(chords, at + hit.beats);
                const int target = nearestPitch(next.bass, last, low, high);
                pitch = target + (target - 1 >= low ? -1 : 1);
                break;
            }
            }
            part.note(at, hit.beats * part.gate, pitch, hit.velocity);
            last = pitch;
        }
    }
}

void walkingBass(Part& part, const std::vector<Chord>& chords, double from, double to,
                 int velocity, int low, int high)
{
    // Starts from the bass of the chord at `from`, nearest the middle of the range. Each chord
    // starting inside [from, to) then gets one note per beat, with its length rounded, so 1.5
    // beats becomes 2.
    int last = nearestPitch(chordAt(chords, from).bass, (low + high) / 2, low, high);
    for (const Chord& chord : chords) {
        if (chord.start < from - kEpsilon || chord.start >= to - kEpsilon) {
            continue;
        }
        const int beats = static_cast<int>(std::lround(chord.beats));
        const bool hasNext = chord.start + chord.beats < to - kEpsilon;
        // When a chord runs up to `to`, hasNext is false, so no approach is made and its last beat
        // follows the b == 1 or b == 2 rule, or repeats the root.
        const Chord& next = chordAt(chords, chord.start + chord.beats);
        const int root = nearestPitch(chord.bass, last, low, high);
        // Climb through the chord when there is room above, otherwise walk down it.
        const bool rising = root + 7 <= high;
        for (int b = 0; b < beats; ++b) {
            int pitch = root;
            // On the last beat of a chord lasting at least two beats, the line steps a semitone
            // into the next bass from the side it is coming from. Over F6 then D7 in [29, 50] with
            // the F at 41, the beats are 41, 45 and 48, then target 50 gives 49, and the next
            // chord's root lands on 50.
            if (b == beats - 1 && b > 0 && hasNext) {
                const int target = nearestPitch(next.bass, last, low, high);
                pitch = target + (last < target ? -1 : 1);
                // A step that leaves the range comes from the other side of the target instead.
                if (pitch < low || pitch > high) {
                    pitch = target + (pitch < low ? 1 : -1);
                }
                // A chromatic step onto the note just played would stall: lead in by a fifth.
                if (pitch == last) {
                    pitch = target + 7 <= high ? target + 7 : target - 5;
                }
            } else if (b == 1) {
                // Beats 2 and 3 outline the chord: a rising line plays the third, then the fifth
                // above the root, and a falling line plays the fifth, then the third below it.
                pitch = rising ? nearestPitch(thirdOf(chord), root + 4, low, high)
                               : nearestPitch(fifthOf(chord), root - 5, low, high);
            } else if (b == 2) {
                pitch = rising ? nearestPitch(fifthOf(chord), root + 7, low, high)
                               : nearestPitch(thirdOf(chord), root - 9, low, high);
            }
            // Each note lasts one beat times the gate, and the first beat of each chord gets 6
            // more velocity.
            part.note(chord.start + b, part.gate, pitch, velocity + (b == 0 ? 6 : 0));
            last = pitch;
        }
    }
}

void drums(Part& part, double from, double to, double cycle, const std::vector<DrumHit>& hits)
{
    // Each hit becomes a quarter-beat note on its key with no gate applied. Hits at or past `to`
    // are dropped, so a span shorter than cycle plays only the hits that fit.
    for (double start = from; start < to - kEpsilon; start += cycle) {
        for (const DrumHit& hit : hits) {
            const double at = start + hit.offset;
            if (at < to - kEpsilon) {
                part.note(at, 0.25, hit.key, hit.velocity);
            }
        }
    }
}

}  // namespace mediagen
