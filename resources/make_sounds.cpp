// Synthesises the bundle's sounds: the snapshot's shutter and the alert that stands in for the
// system beep. 16-bit mono WAV; run at build time as make_sounds <images folder>.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kRate = 22050;

// Appends the low byte first, as WAV stores its numbers: a 4-byte 22050 (0x5622) goes out as 22 56
// 00 00.
void put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(std::uint8_t(value >> (8 * i)));
}

bool writeWav(const std::string& path, const std::vector<double>& samples)
{
    std::vector<std::uint8_t> data;
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    data.insert(data.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts everything after this field: 4 bytes of "WAVE", 24 of the "fmt " chunk
    // and 8 of the data chunk's header make 36, then the samples.
    put(data, 36 + dataBytes, 4);
    data.insert(data.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(data, 16, 4);
    put(data, 1, 2); // PCM
    put(data, 1, 2); // mono
    put(data, kRate, 4);
    // Bytes per second, then bytes per sample frame, then bits per sample; all three follow from
    // 16-bit mono and must change together with it.
    put(data, kRate * 2, 4);
    put(data, 2, 2);
    put(data, 16, 2);
    data.insert(data.end(), {'d', 'a', 't', 'a'});
    put(data, dataBytes, 4);
    for (const double s : samples) {
        const double clipped = s > 1 ? 1 : (s < -1 ? -1 : s);
        // Full scale is 32000, inside the 16-bit limit of 32767. The mask keeps the two's
        // complement low half, so -1.0 becomes -32000 and is stored as 0x8300.
        put(data, std::uint32_t(std::int32_t(std::lround(clipped * 32000)) & 0xFFFF), 2);
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool ok = std::fwrite(data.data(), 1, data.size(), file) == data.size();
    // Closing comes first in the test so that the file is closed even after a short write;
    // buffered data may also fail to reach the disk only here.
    return std::fclose(file) == 0 && ok;
}

// A fixed noise source, so that every build makes the same file.
struct Noise {
    // Must not be zero: the shifts and XORs would then give zero for ever.
    std::uint32_t state = 0x2545F491;
    double next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return double(state) / 2147483648.0 - 1.0;
    }
};

// Two clicks of the blades, the second softer, with the whirr of the mechanism between them.
std::vector<double> shutter()
{
    const int length = int(0.32 * kRate);
    std::vector<double> samples(std::size_t(length), 0.0);
    Noise noise;
    double low = 0;
    for (int i = 0; i < length; ++i) {
        const double t = double(i) / kRate;
        // A one-pole low-pass that moves 35% of the way to each new noise value, which dulls the
        // hiss for the whirr.
        low += 0.35 * (noise.next() - low);
        double s = 0;
        for (const auto& [at, gain] : {std::pair{0.0, 0.9}, std::pair{0.17, 0.6}}) {
            if (t >= at)
                s += gain * noise.next() * std::exp(-(t - at) * 90);
        }
        // Half a sine over the 0.15 s between the clicks, zero at both ends and fullest at 0.095
        // s, so the whirr starts and stops without a jump.
        if (t > 0.02 && t < 0.17)
            s += 0.25 * low * std::sin(std::numbers::pi * (t - 0.02) / 0.15);
        samples[std::size_t(i)] = s;
    }
    return samples;
}

// A short bright chime.
std::vector<double> alert()
{
    const int length = int(0.16 * kRate);
    std::vector<double> samples(std::size_t(length), 0.0);
    for (int i = 0; i < length; ++i) {
        const double t = double(i) / kRate;
        // A 4 ms linear rise keeps the start from clicking, and the decay leaves about 3% at the
        // end. The partials sum to at most 0.85, so writeWav clips nothing.
        const double envelope = std::min(1.0, t / 0.004) * std::exp(-t * 22);
        samples[std::size_t(i)] = envelope * (0.55 * std::sin(2 * std::numbers::pi * 880 * t) +
                                              0.3 * std::sin(2 * std::numbers::pi * 1320 * t));
    }
    return samples;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds <images folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    int failures = 0;
    for (const auto& [name, samples] :
         {std::pair{"Shutter.wav", shutter()}, std::pair{"Alert.wav", alert()}}) {
        if (!writeWav(folder + "/" + name, samples)) {
            std::fprintf(stderr, "make_sounds: cannot write %s/%s\n", folder.c_str(), name);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
