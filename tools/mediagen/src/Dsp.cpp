/*
 * Provides the sample-level tools the cue generators share: a seeded noise source, two filters
 * that keep state between calls, conversions from seconds and MIDI pitch, additive mixing and a
 * final fade-and-normalise pass. Filters take one sample per call, so each instance must serve a
 * single signal, fed in order.
 */
#include "Dsp.h"

#include <algorithm>
#include <cmath>

namespace mediagen {

double Noise::next()
{
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The constructor maps seed 0 to 1, and these shifts never turn a nonzero state into zero. The
    // result state/2^31 − 1 lies in [−1, 1).
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
}

Svf::Output Svf::process(double input, double cutoffHz, double q)
{
    // Clamping to 10 Hz through 19845 Hz keeps the tan argument below π/2, so g stays finite.
    const double limited = std::clamp(cutoffHz, 10.0, kSampleRate * 0.45);
    const double g = std::tan(kPi * limited / kSampleRate);
    const double k = 1.0 / q;
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = input - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, v1, input - k * v1 - v2};
}

double OnePole::lowpass(double input, double cutoffHz)
{
    const double a = 1.0 - std::exp(-2.0 * kPi * cutoffHz / kSampleRate);
    state_ += a * (input - state_);
    return state_;
}

std::size_t toSamples(double seconds)
{
    // Negative times give zero samples. For example, 0.17 s rounds to 7497 samples.
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kSampleRate));
}

double midiToHz(double note)
{
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

Signal makeSignal(double seconds)
{
    return Signal(toSamples(seconds), 0.0);
}

void mixInto(Signal& target, const Signal& source, double atSeconds, double gain)
{
    const std::size_t offset = toSamples(atSeconds);
    // Samples that would fall past the target's end are dropped.
    for (std::size_t i = 0; i < source.size() && offset + i < target.size(); ++i) {
        target[offset + i] += gain * source[i];
    }
}

double percussiveEnvelope(double t, double attack, double decayTime)
{
    if (t < 0.0) {
        return 0.0;
    }
    if (t < attack) {
        return t / attack;
    }
    return std::exp(-(t - attack) / decayTime);
}

void finish(Signal& signal, double fadeIn, double fadeOut, double peakDb)
{
    const std::size_t in = std::min(toSamples(fadeIn), signal.size());
    const std::size_t out = std::min(toSamples(fadeOut), signal.size());
    for (std::size_t i = 0; i < in; ++i) {
        signal[i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / in);
    }
    for (std::size_t i = 0; i < out; ++i) {
        signal[signal.size() - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / out);
    }
    double peak = 0.0;
    for (double v : signal) {
        peak = std::max(peak, std::abs(v));
    }
    // A silent signal is left as it is.
    if (peak <= 0.0) {
        return;
    }
    const double gain = std::pow(10.0, peakDb / 20.0) / peak;
    for (double& v : signal) {
        v *= gain;
    }
}

}  // namespace mediagen
