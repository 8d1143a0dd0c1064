#pragma once
#include <cstddef>
#include <vector>

namespace soundgen {

inline constexpr int sampleRate = 44100;
inline constexpr int samplesPerFrame = sampleRate / 60;  // one game frame of 1/60 s
static_assert(samplesPerFrame * 60 == sampleRate, "a frame must be a whole number of samples");

// The samples of one sound while it is made, one vector per channel, nominally
// within [-1, 1]. What is written past either end of a looped signal wraps
// round, so a note that rings over the loop point is heard at the start and
// the loop has no seam; a one-shot signal drops it.
class Signal {
public:
    Signal(int channels, int length, bool looped);

    int channels() const { return static_cast<int>(data_.size()); }
    int length() const { return static_cast<int>(data_[0].size()); }
    bool looped() const { return looped_; }
    double at(int channel, int index) const { return data_[idx(channel)][idx(index)]; }
    double& at(int channel, int index) { return data_[idx(channel)][idx(index)]; }

    void add(int channel, int index, double value);
    // pan runs from -1 (left) to 1 (right) at constant power; a mono signal takes the value whole
    void addPanned(int index, double value, double pan);
    void mixIn(const Signal& other);  // other has this signal's shape

private:
    static std::size_t idx(int i) { return static_cast<size_t>(i); }

    std::vector<std::vector<double>> data_;
    bool looped_;
};

}  // namespace soundgen
