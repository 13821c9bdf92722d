#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mediagen {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

using Signal = std::vector<double>;

// Own generator: <random> distributions differ between standard libraries.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 1u) {}
    double next();

private:
    std::uint32_t state_;
};

// Zero-delay-feedback form stays stable while the cutoff is swept quickly.
class Svf {
public:
    struct Output {
        double low;
        double band;
        double high;
    };
    Output process(double input, double cutoffHz, double q);

private:
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};

class OnePole {
public:
    double lowpass(double input, double cutoffHz);

private:
    double state_ = 0.0;
};

std::size_t toSamples(double seconds);
double midiToHz(double note);
Signal makeSignal(double seconds);
void mixInto(Signal& target, const Signal& source, double atSeconds, double gain = 1.0);

// Attack then exponential fall; returns 0 after `length`.
double percussiveEnvelope(double t, double attack, double decayTime);

// Fades remove clicks at the edges; the peak is set so every cue plays equally loud.
void finish(Signal& signal, double fadeIn, double fadeOut, double peakDb);

}  // namespace mediagen
