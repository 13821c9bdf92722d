/*
 * Synthesises the game's short sound cues from scratch and writes each one to a numbered .wav
 * file. Small voice builders (glock, fmBell, mallet, brass, filteredSaw, noiseBurst, sine) each
 * render one note into a fresh Signal. The cue functions place those notes in time with mixInto,
 * may smooth them with softenHighs, and end with finish, which fades the edges and scales the peak
 * to kPeakDb. Every Noise is seeded with a fixed value inside its cue, so each run writes the same
 * samples whatever order the cues are built in.
 */
#include "Cues.h"

#include "Dsp.h"
#include "WavWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iostream>
#include <string>

namespace mediagen {
namespace {

// Every cue is normalised to this peak, 10^(-3/20), or about 0.708 of full scale.
constexpr double kPeakDb = -3.0;

// Inharmonic partials give the glassy ring of a glockenspiel bar.
Signal glock(double hz, double seconds, double ring)
{
    // Partials at these multiples of the note, each with its own level and a decay time scaled
    // from `ring`, so higher partials die sooner.
    constexpr std::array<double, 4> kRatio{1.0, 2.76, 5.40, 8.93};
    constexpr std::array<double, 4> kLevel{1.0, 0.35, 0.16, 0.07};
    constexpr std::array<double, 4> kDecay{1.0, 0.45, 0.2, 0.1};
    Signal s = makeSignal(seconds);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double v = 0.0;
        for (std::size_t p = 0; p < kRatio.size(); ++p) {
            // Partials above 16 kHz are left out. For note 103 (about 3136 Hz), the 5.40 and 8.93
            // partials would land near 16.9 and 28.0 kHz, so both are skipped.
            if (hz * kRatio[p] > 16000.0) {
                continue;
            }
            v += kLevel[p] * std::sin(2.0 * kPi * hz * kRatio[p] * t)
                * percussiveEnvelope(t, 0.001, ring * kDecay[p]);
        }
        s[i] = v;
    }
    return s;
}

// Chowning-style FM: the decaying index makes the strike bright and the tail pure.
Signal fmBell(double hz, double seconds, double ring, double index)
{
    // Keep the strongest sidebands under 18 kHz so high bells do not alias.
    index = std::min(index, std::max(0.0, (18000.0 - hz) / (3.5 * hz) - 1.5));
    // For note 96 (about 2093 Hz), the cap above is (18000 − 2093) / (3.5·2093) − 1.5 ≈ 0.67, so
    // an index of 2.5 is cut to that. For note 84 (about 1047 Hz), the cap is about 3.13, so 2.5
    // stands.
    Signal s = makeSignal(seconds);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double env = percussiveEnvelope(t, 0.002, ring);
        // The modulator runs at 3.5 times the note, and its depth decays with a time constant of
        // 0.4·ring.
        const double mod = index * std::exp(-t / (ring * 0.4)) * std::sin(2.0 * kPi * hz * 3.5 * t);
        s[i] = env * std::sin(2.0 * kPi * hz * t + mod);
    }
    return s;
}

// Marimba-like: a sine body with a quickly dying fourth partial for the mallet knock.
Signal mallet(double hz, double seconds, double ring)
{
    Signal s = makeSignal(seconds);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The body rings for `ring`, the 4× partial dies within about 40 ms and the 9.2× partial
        // within about 15 ms.
        s[i] = std::sin(2.0 * kPi * hz * t) * percussiveEnvelope(t, 0.002, ring)
            + 0.25 * std::sin(2.0 * kPi * hz * 4.0 * t) * percussiveEnvelope(t, 0.001, 0.04)
            + 0.08 * std::sin(2.0 * kPi * hz * 9.2 * t) * percussiveEnvelope(t, 0.001, 0.015);
    }
    return s;
}

// 1:1 FM with the index riding the envelope: louder means brighter, as with real brass.
Signal brass(double hz, double seconds, double attack, double release, double brightness)
{
    Signal s = makeSignal(seconds);
    // Taking the max means the release never starts before the attack has ended.
    const double sustainEnd = std::max(attack, seconds - release);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double env = 0.0;
        if (t < attack) {
            env = t / attack;
        } else if (t < sustainEnd) {
            // Starts at 1.0 where the attack ends, then settles toward 0.8 with an 80 ms time
            // constant.
            env = 0.8 + 0.2 * std::exp(-(t - attack) / 0.08);
        } else {
            // Linear fall from 0.8 toward zero over `release`.
            env = 0.8 * (1.0 - (t - sustainEnd) / release);
        }
        // Vibrato of 0.4% at 5.5 Hz, faded in over the first 0.3 s.
        const double vibrato = 1.0 + 0.004 * std::min(1.0, t / 0.3) * std::sin(2.0 * kPi * 5.5 * t);
        const double phase = 2.0 * kPi * hz * vibrato * t;
        // The modulation index is brightness × env, so the timbre thins out as the note fades.
        s[i] = env * std::sin(phase + brightness * env * std::sin(phase));
    }
    return s;
}

// Band-limited sawtooth whose pitch and brightness follow the given curves.
Signal filteredSaw(double seconds, const std::function<double(double)>& hzAt,
                   const std::function<double(double)>& cutoffAt,
                   const std::function<double(double)>& levelAt, double q)
{
    Signal s = makeSignal(seconds);
    Svf filter;
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double hz = hzAt(t);
        // Phase is accumulated per sample, so a changing pitch curve bends smoothly instead of
        // jumping.
        phase += 2.0 * kPi * hz / kSampleRate;
        // Harmonics stop below 15 kHz, with at most 40. At 110 Hz the limit is 136, so 40 are
        // used. At 1000 Hz it is 15. Above 15 kHz no harmonic is summed and the sample is silent.
        const int harmonics = std::min(40, static_cast<int>(15000.0 / hz));
        double v = 0.0;
        for (int k = 1; k <= harmonics; ++k) {
            v += std::sin(k * phase) / k;
        }
        // The low-pass output of the filter, with cutoff and level following their curves sample
        // by sample.
        s[i] = levelAt(t) * filter.process(v, cutoffAt(t), q).low;
    }
    return s;
}

// A filtered noise tick: the building block of paper and card sounds.
Signal noiseBurst(Noise& noise, double seconds, double centreHz, double q, double attack,
                  double decay)
{
    // `noise` is shared by reference, so each burst continues the caller's sequence and two bursts
    // in one cue differ.
    Signal s = makeSignal(seconds);
    Svf filter;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double envelope = percussiveEnvelope(t, attack, decay);
        // The band-pass output leaves a pitched hiss around `centreHz`.
        s[i] = filter.process(noise.next(), centreHz, q).band * envelope;
    }
    return s;
}

Signal sine(double hz, double seconds, double attack, double decay)
{
    Signal s = makeSignal(seconds);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        s[i] = std::sin(2.0 * kPi * hz * t) * percussiveEnvelope(t, attack, decay);
    }
    return s;
}

void softenHighs(Signal& s, double cutoffHz)
{
    // Runs the whole signal through one low-pass in place, starting from zero state.
    OnePole filter;
    for (double& v : s) {
        v = filter.lowpass(v, cutoffHz);
    }
}

Signal cardDealt()
{
    // Seed 11 makes the card sound identical on every run.
    Noise noise(11);
    Signal s = makeSignal(0.17);
    // The card sliding off the deck: a quiet rising swish before the snap.
    Signal swish = makeSignal(0.05);
    Svf swishFilter;
    for (std::size_t i = 0; i < swish.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double level = std::pow(t / 0.05, 2.0);
        // The filter centre sweeps from 2500 Hz to 4500 Hz over the 50 ms, while the level rises
        // as the square of time.
        swish[i] = level * swishFilter.process(noise.next(), 2500.0 + 40000.0 * t, 1.2).band;
    }
    mixInto(s, swish, 0.0, 0.35);
    // The snap lands at 45 ms: a bright burst at 2800 Hz and a body burst at 700 Hz, with a 160 Hz
    // thump 1 ms later.
    mixInto(s, noiseBurst(noise, 0.06, 2800.0, 0.9, 0.0004, 0.009), 0.045, 1.0);
    mixInto(s, noiseBurst(noise, 0.08, 700.0, 0.7, 0.0008, 0.018), 0.045, 0.9);
    mixInto(s, sine(160.0, 0.08, 0.001, 0.02), 0.046, 0.25);
    softenHighs(s, 7000.0);
    finish(s, 0.002, 0.04, kPeakDb);
    return s;
}

Signal newRound()
{
    Noise noise(66);
    Signal s = makeSignal(0.78);
    // A riffle: cards falling at a brisk, slightly uneven rate, swelling and thinning out.
    constexpr int kCards = 30;
    // The first card falls 10 ms in.
    double t = 0.01;
    for (int c = 0; c < kCards; ++c) {
        const double progress = static_cast<double>(c) / (kCards - 1);
        // Level is 0.45 at the first card and peaks at 1.0 near progress 0.45. From progress of
        // about 0.91 it stays at 0.45, because min clamps the sine's argument at π.
        const double level = 0.45 + 0.55 * std::sin(kPi * std::min(1.0, progress * 1.1));
        // One generator feeds the centres, the gaps and the bursts' noise, so changing any call or
        // burst length reshapes everything after it.
        const double centre = 2200.0 + 900.0 * noise.next();
        mixInto(s, noiseBurst(noise, 0.03, centre, 1.4, 0.0003, 0.004), t, level);
        mixInto(s, noiseBurst(noise, 0.03, 500.0, 0.8, 0.0005, 0.006), t, 0.4 * level);
        // Each gap is 18 ms, ±4 ms of jitter, plus up to 6 ms more toward the end. The 29 gaps
        // total about 0.58 s on average, so the last card falls near 0.59 s. The closing thud then
        // starts near 0.64 s and ends before 0.78 s.
        t += 0.018 + 0.004 * noise.next() + 0.006 * progress * progress;
    }
    // Squaring the deck on the table closes the shuffle.
    mixInto(s, noiseBurst(noise, 0.1, 400.0, 0.7, 0.001, 0.03), t + 0.05, 1.6);
    mixInto(s, sine(120.0, 0.1, 0.002, 0.035), t + 0.05, 0.5);
    softenHighs(s, 6000.0);
    finish(s, 0.002, 0.05, kPeakDb);
    return s;
}

Signal brassChord(const std::vector<double>& notes, double seconds, double attack, double release,
                  double brightness)
{
    Signal s = makeSignal(seconds);
    for (double n : notes) {
        // Each note is its own voice at unit gain. The sum can exceed 1, which finish later scales
        // back.
        mixInto(s, brass(midiToHz(n), seconds, attack, release, brightness), 0.0, 1.0);
    }
    return s;
}

Signal dealerTwentyOne()
{
    Noise noise(3);
    Signal s = makeSignal(1.35);
    const std::vector<double> minor{48, 55, 60, 63, 67};
    mixInto(s, brassChord(minor, 0.13, 0.008, 0.04, 3.0), 0.0, 1.0);
    mixInto(s, brassChord(minor, 0.13, 0.008, 0.04, 3.0), 0.2, 1.0);
    // The long chord at 0.42 s runs to 1.37 s, past the 1.35 s signal, so mixInto drops its last
    // 0.02 s.
    mixInto(s, brassChord({44, 56, 60, 63, 68}, 0.95, 0.015, 0.5, 3.2), 0.42, 1.0);
    // Timpani and a cymbal wash give the final hit its weight.
    for (double at : {0.0, 0.2}) {
        // A low 65.4 Hz hit sits under each of the two short stabs.
        mixInto(s, sine(65.4, 0.3, 0.002, 0.1), at, 0.9);
    }
    Signal timpani = makeSignal(0.9);
    for (std::size_t i = 0; i < timpani.size(); ++i) {
        const double tt = static_cast<double>(i) / kSampleRate;
        // The pitch glides from 56.16 Hz at the strike down to 52 Hz, with a 30 ms time constant.
        const double hz = 52.0 * (1.0 + 0.08 * std::exp(-tt / 0.03));
        timpani[i] = std::sin(2.0 * kPi * hz * tt) * percussiveEnvelope(tt, 0.002, 0.35);
    }
    mixInto(s, timpani, 0.42, 1.0);
    Signal cymbal = makeSignal(0.9);
    Svf cymbalFilter;
    for (std::size_t i = 0; i < cymbal.size(); ++i) {
        const double tt = static_cast<double>(i) / kSampleRate;
        // The high-pass output keeps only noise above about 6 kHz.
        cymbal[i] = cymbalFilter.process(noise.next(), 6000.0, 0.7).high
            * percussiveEnvelope(tt, 0.002, 0.3);
    }
    mixInto(s, cymbal, 0.42, 0.12);
    softenHighs(s, 9000.0);
    finish(s, 0.003, 0.25, kPeakDb);
    return s;
}

Signal dealerBust()
{
    Signal s = makeSignal(1.0);
    // Notes start 75 ms apart, and each bell and mallet rings to the end of the cue (1.0 − at).
    const std::array<double, 5> notes{72, 76, 79, 84, 88};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const double at = 0.075 * static_cast<double>(i);
        mixInto(s, fmBell(midiToHz(notes[i]), 1.0 - at, 0.35, 1.2), at, 0.8);
        // The mallet sounds an octave below its bell.
        mixInto(s, mallet(midiToHz(notes[i] - 12), 1.0 - at, 0.25), at, 0.5);
    }
    finish(s, 0.002, 0.2, kPeakDb);
    return s;
}

Signal playerBust()
{
    // The plunger-muted "wah" of a trombone, sinking a semitone each time.
    struct Step {
        double start;
        double length;
        double note;
    };
    constexpr std::array<Step, 4> kSteps{{{0.0, 0.27, 55}, {0.3, 0.27, 54}, {0.6, 0.27, 53},
                                          {0.9, 0.55, 52}}};
    // The signal is 1.47 s long, which covers the last step ending at 0.9 + 0.55 = 1.45 s.
    Signal s = makeSignal(1.47);
    for (const Step& step : kSteps) {
        // The last step is found by its pitch, so changing note 52 also removes its vibrato.
        const bool last = step.note == 52;
        const double hz = midiToHz(step.note);
        Signal note = filteredSaw(
            step.length,
            [hz, last](double t) {
                const double vib = last ? 0.012 * std::min(1.0, t / 0.15) : 0.0;
                // The last note's vibrato ramps in over 0.15 s to 1.2% at 5 Hz. Every step sags 1%
                // per second.
                return hz * (1.0 + vib * std::sin(2.0 * kPi * 5.0 * t)) * (1.0 - 0.01 * t);
            },
            [length = step.length](double t) {
                // The cutoff rises from 300 Hz to 1800 Hz at mid-note and falls back, giving the
                // wah.
                return 300.0 + 1500.0 * std::sin(kPi * std::min(1.0, t / length));
            },
            [length = step.length](double t) {
                const double in = std::min(1.0, t / 0.03);
                const double out = std::min(1.0, (length - t) / 0.06);
                // Level ramps in over 30 ms and out over the last 60 ms, clamped so it never goes
                // negative.
                return std::max(0.0, std::min(in, out));
            },
            2.5);
        mixInto(s, note, step.start, 1.0);
    }
    finish(s, 0.003, 0.05, kPeakDb);
    return s;
}

Signal playerWins()
{
    Signal s = makeSignal(1.05);
    struct Hit {
        double start;
        double length;
        std::vector<double> notes;
    };
    // Three 100 ms stabs 120 ms apart, then the full chord at 0.36 s, lasting 0.69 s and ending
    // exactly at the 1.05 s end.
    const std::array<Hit, 4> hits{{{0.0, 0.1, {67, 64}},
                                   {0.12, 0.1, {67, 64}},
                                   {0.24, 0.1, {67, 64}},
                                   {0.36, 0.69, {72, 67, 64, 60}}}};
    for (const Hit& hit : hits) {
        mixInto(s, brassChord(hit.notes, hit.length, 0.015, 0.05, 1.5), hit.start, 1.0);
    }
    // The glockenspiel sits an octave above the chord's top note, 72.
    mixInto(s, glock(midiToHz(84), 0.69, 0.4), 0.36, 0.5);
    finish(s, 0.003, 0.15, kPeakDb);
    return s;
}

Signal tie()
{
    Signal s = makeSignal(0.72);
    mixInto(s, mallet(midiToHz(69), 0.34, 0.22), 0.0, 1.0);
    // The second note starts at 0.3 s over the first one's tail and ends exactly at 0.72 s.
    mixInto(s, mallet(midiToHz(64), 0.42, 0.28), 0.3, 1.0);
    finish(s, 0.002, 0.12, kPeakDb);
    return s;
}

Signal sixCards()
{
    Signal s = makeSignal(1.2);
    // Major pentatonic never clashes, so a fast run sparkles instead of smearing.
    constexpr std::array<int, 5> kPentatonic{0, 2, 4, 7, 9};
    for (int i = 0; i < 13; ++i) {
        // Notes 0–4 give 79, 81, 83, 86, 88. Notes 5–9 are an octave higher, 91 to 100. Notes
        // 10–12 give 103, 105, 107.
        const double note = 79 + kPentatonic[i % 5] + 12 * (i / 5);
        const double at = 0.045 * i;
        // Each note rings to the end (1.2 − at), and its ring time grows by 0.02 s per note.
        mixInto(s, glock(midiToHz(note), 1.2 - at, 0.25 + 0.02 * i), at, 0.55);
    }
    mixInto(s, glock(midiToHz(103), 0.6, 0.35), 0.6, 0.4);
    finish(s, 0.002, 0.3, kPeakDb);
    return s;
}

Signal bankWinsOnPoints()
{
    // A soft reed-organ minor chord, low and brief.
    Signal s = makeSignal(0.9);
    const std::array<double, 4> notes{38, 45, 50, 53};
    for (double n : notes) {
        const double hz = midiToHz(n);
        // The two voices sit ±0.2% apart. At note 38 (about 73.4 Hz) they differ by about 0.29 Hz,
        // a slow beat.
        for (double detune : {0.998, 1.002}) {
            Signal voice = filteredSaw(
                0.9, [hz, detune](double) { return hz * detune; },
                [](double t) { return 900.0 * std::exp(-t / 0.6) + 300.0; },
                [](double t) {
                    // Ramps in over 40 ms and fades out over the last 0.3 s.
                    return std::min(1.0, t / 0.04) * std::min(1.0, std::max(0.0, (0.9 - t) / 0.3));
                },
                0.8);
            mixInto(s, voice, 0.0, 1.0);
        }
    }
    finish(s, 0.005, 0.05, kPeakDb);
    return s;
}

Signal twoAces()
{
    Signal s = makeSignal(1.45);
    // Slot-machine dings climbing into a ringing major chord.
    constexpr std::array<double, 8> kDings{84, 88, 84, 88, 86, 89, 88, 91};
    for (std::size_t i = 0; i < kDings.size(); ++i) {
        const double at = 0.055 * static_cast<double>(i);
        // The dings start 55 ms apart, each ringing only briefly.
        mixInto(s, fmBell(midiToHz(kDings[i]), 0.3, 0.12, 2.0), at, 0.6);
    }
    const std::array<double, 4> chord{84, 88, 91, 96};
    for (std::size_t i = 0; i < chord.size(); ++i) {
        // Chord notes are staggered 30 ms from 0.47 s, and each rings to the 1.45 s end.
        const double at = 0.47 + 0.03 * static_cast<double>(i);
        mixInto(s, fmBell(midiToHz(chord[i]), 1.45 - at, 0.5, 2.5), at, 0.55);
        // Each glockenspiel note sits an octave below its bell.
        mixInto(s, glock(midiToHz(chord[i] - 12), 1.45 - at, 0.6), at, 0.45);
    }
    finish(s, 0.002, 0.3, kPeakDb);
    return s;
}

}  // namespace

void writeCues(const std::filesystem::path& directory)
{
    // Output file names are fixed here, and each generator runs exactly once.
    const std::array<std::pair<const char*, Signal (*)()>, 10> cues{{
        {"1.wav", cardDealt},
        {"3.wav", dealerTwentyOne},
        {"5.wav", dealerBust},
        {"6.wav", newRound},
        {"7.wav", playerWins},
        {"8.wav", playerBust},
        {"9.wav", tie},
        {"10.wav", sixCards},
        {"11.wav", bankWinsOnPoints},
        {"12.wav", twoAces},
    }};
    for (const auto& [name, make] : cues) {
        const Signal signal = make();
        writeWav(directory / name, signal);
        // Prints name and length, for example "1.wav 0.17 s" for cardDealt's 7497 samples.
        std::cout << name << ' ' << static_cast<double>(signal.size()) / kSampleRate << " s\n";
    }
}

}  // namespace mediagen
