#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A tiny synthesizer for the table's sounds: notes of simple waves, one
// after the other, written as 16-bit mono PCM WAV files.
namespace soundgen {

constexpr int kSampleRate = 11025;

enum class Wave { Sine, Square, Saw, Noise, Voice, Bell };

struct Note {
    double frequency;     // Hz at the start (0: silence)
    double seconds;
    Wave wave = Wave::Sine;
    double glideTo = 0;   // Hz at the end; 0 keeps the start's pitch
    double loudness = 0.6;  // 0..1 of full scale
};

using Notes = std::vector<Note>;

// The samples of the notes in order, each with a short attack and release
// so that no note clicks. `seed` varies the noise.
std::vector<int16_t> render(const Notes& notes, uint32_t seed);

// The WAV file's bytes for the samples.
std::vector<uint8_t> wavFile(const std::vector<int16_t>& samples);

// Writes the file, making its folders; false (with a message) on failure.
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace soundgen
