/*
 * Takes a finished floating-point signal to 16-bit samples. toPcm measures the loudest sample it
 * is given and scales everything by it, so fadeOut, which changes the signal in place, has to run
 * first for the requested peak to hold in the result.
 */
#include "tools/soundgen/pcm.hpp"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

double loudest(const Signal& signal) {
    double peak = 0;
    for (int c = 0; c < signal.channels(); ++c)
        for (int i = 0; i < signal.length(); ++i) peak = std::max(peak, std::abs(signal.at(c, i)));
    return peak;
}

}  // namespace

Pcm toPcm(const Signal& signal, double peak) {
    const double found = loudest(signal);
    // A silent signal gets scale 0, which avoids dividing by zero and yields zeros.
    const double scale = found > 0 ? peak * 32767 / found : 0;
    Pcm pcm{signal.channels(), {}};
    pcm.samples.reserve(static_cast<size_t>(signal.length() * signal.channels()));
    for (int i = 0; i < signal.length(); ++i)
        for (int c = 0; c < signal.channels(); ++c) {
            const double v = std::clamp(std::round(signal.at(c, i) * scale), -32767.0, 32767.0);
            pcm.samples.push_back(static_cast<std::int16_t>(v));
        }
    return pcm;
}

void fadeOut(Signal& signal, double seconds) {
    // A signal shorter than the fade is faded over its whole length.
    const int n = std::min(signal.length(), static_cast<int>(seconds * sampleRate));
    for (int k = 0; k < n; ++k) {
        const double gain = static_cast<double>(k) / n;  // 0 at the very last sample
        for (int c = 0; c < signal.channels(); ++c) signal.at(c, signal.length() - 1 - k) *= gain;
    }
}

}  // namespace soundgen
