/*
 * Turns notes into 16-bit samples, wraps samples in a mono WAV image and writes bytes to disk. The
 * three public functions share no state; each can take the result of the one before. Within
 * render(), a running phase picks the point on the waveform and the envelope shapes its level. The
 * noise source lives for one render() call, so its sequence depends only on the seed and on how
 * many noise samples came earlier.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace soundgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kEdgeSeconds = 0.006;

// A small deterministic generator for the noise, the same on every machine.
class Noise {
public:
    // The shifts in next() can never leave a state of zero, so the added 1 matters: seed 0 starts
    // at 1.
    explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Maps the 32-bit state to a value from -1 up to just below 1.
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    uint32_t state_;
};

double sample(Wave wave, double phase, Noise& noise) {
    // Phase counts whole cycles, so only its fraction matters: 3.25 is a quarter of the way
    // through a cycle.
    const double x = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine:
        return std::sin(2 * kPi * x);
    case Wave::Square:
        return x < 0.5 ? 0.7 : -0.7;
    case Wave::Saw:
        return 2 * x - 1;
    case Wave::Noise:
        return noise.next();
    case Wave::Voice:  // a throaty tone: the fundamental and falling harmonics
        return 0.6 * std::sin(2 * kPi * x) + 0.3 * std::sin(4 * kPi * x) +
               0.2 * std::sin(6 * kPi * x) + 0.1 * std::sin(10 * kPi * x);
    case Wave::Bell:  // inharmonic partials
        return 0.6 * std::sin(2 * kPi * x) + 0.25 * std::sin(2 * kPi * 2.76 * x) +
               0.15 * std::sin(2 * kPi * 5.4 * x);
    }
    return 0;
}

// Attack and release at the edges; bells and noise also fade as they go.
double envelope(Wave wave, double t, double length) {
    double e = 1.0;
    if (t < kEdgeSeconds) e = t / kEdgeSeconds;
    if (length - t < kEdgeSeconds) e = std::min(e, (length - t) / kEdgeSeconds);
    if (wave == Wave::Bell || wave == Wave::Noise) e *= std::exp(-3.0 * t / length);
    return std::max(e, 0.0);
}

// Low byte first, as WAV requires, whatever the machine's own order: 0x1234 becomes 34 12.
void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Copies exactly four characters without the terminator, so the tag must have at least four.
void putTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

std::vector<int16_t> render(const Notes& notes, uint32_t seed) {
    Noise noise(seed);
    std::vector<int16_t> samples;
    for (const Note& note : notes) {
        const int count = static_cast<int>(note.seconds * kSampleRate);
        // A glide target of 0 means a steady pitch.
        const double end = note.glideTo > 0 ? note.glideTo : note.frequency;
        double phase = 0;
        for (int i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            const double f = note.frequency + (end - note.frequency) * i / std::max(count, 1);
            // Frequency 0 is a rest: it still adds samples, to keep the timing, but is silent.
            // Noise therefore needs some positive frequency to be heard.
            const double value = note.frequency > 0
                                     ? sample(note.wave, phase, noise) * envelope(note.wave, t, note.seconds)
                                     : 0.0;
            // Adding up the phase keeps the wave continuous while the pitch glides; frequency
            // times time would bend the pitch wrongly.
            phase += f / kSampleRate;
            samples.push_back(static_cast<int16_t>(std::lround(value * note.loudness * 32767.0)));
        }
    }
    return samples;
}

std::vector<uint8_t> wavFile(const std::vector<int16_t>& samples) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    putTag(out, "RIFF");
    // The size leaves out the first 8 bytes: 4 for WAVE, 24 for the format block and 8 for the
    // data header make 36. With 100 samples it is 236.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);  // size of the PCM format block
    put16(out, 1);   // PCM
    put16(out, 1);   // mono
    put32(out, kSampleRate);
    put32(out, kSampleRate * 2);  // bytes a second
    put16(out, 2);                // bytes a frame
    put16(out, 16);               // bits a sample
    putTag(out, "data");
    put32(out, dataBytes);
    for (int16_t s : samples) put16(out, static_cast<uint16_t>(s));
    return out;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::error_code error;
    // The error is not examined here, since a folder that could not be made shows up as a failed
    // stream below.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        std::fprintf(stderr, "mahjong_soundgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace soundgen
