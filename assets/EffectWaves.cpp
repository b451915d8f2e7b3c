// The effect waves, synthesised here: the start chime, the deal riffle, three clicks and the
// hover chime. 22050 Hz, 16-bit mono.
#include <cmath>
#include <vector>

#include "assets/AssetFiles.h"
#include "assets/Jobs.h"
#include "assets/Random.h"
#include "assets/Wave.h"

namespace korvel::assetgen {

namespace {
constexpr int kRate = 22050;
constexpr double kTau = 2 * M_PI;

// Fixes the length for good, since mix() never extends a wave. Part samples are cut off: 0.07 s is
// 1543.5 samples and gives 1543.
Wave silence(double seconds) {
    Wave wave;
    wave.rate = kRate;
    wave.samples.assign(static_cast<size_t>(seconds * kRate), 0.0f);
    return wave;
}

// Adds a sound on top of what the wave already holds. Whatever would run past the end is dropped,
// and a start beyond the end adds nothing. The time must not be negative, as it becomes an
// unsigned index. Sums may leave the range -1 to 1; the callers hand the finished wave to
// trimAndNormalise().
void mix(Wave& wave, double at, const std::vector<float>& sound, double gain) {
    const auto start = static_cast<size_t>(at * kRate);
    for (size_t i = 0; i < sound.size() && start + i < wave.samples.size(); ++i) {
        wave.samples[start + i] += static_cast<float>(sound[i] * gain);
    }
}

// Key 69 is 440 Hz and twelve keys double it, so 81 gives 880 Hz and 67 about 392 Hz.
double frequency(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

// A struck bell or metal bar: a few inharmonic partials with their own decays.
std::vector<float> bell(double freq, double seconds, double brightness) {
    std::vector<float> out(static_cast<size_t>(seconds * kRate));
    // Each row holds a frequency factor, a loudness and a damping number. The damping serves
    // twice: it speeds up the decay, and as the exponent of the brightness it weakens the higher
    // partials. At a brightness of 0.8 the second partial is scaled by 0.8 to the power 1.2, about
    // 0.77.
    const double partials[][3] = {
        {1.0, 1.0, 1.0}, {2.76, 0.45, 2.2}, {5.40, 0.22, 3.6}, {8.93, 0.10, 5.0}};
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = 0;
        for (const auto& part : partials) {
            v += part[1] * std::pow(brightness, part[2] - 1) * std::sin(kTau * freq * part[0] * t) *
                 std::exp(-t * 3.2 * part[2]);
        }
        const double attack = std::min(1.0, t / 0.002);
        out[i] = static_cast<float>(v * attack * 0.5);
    }
    return out;
}

// A plucked string (Karplus-Strong), the sound of the zither in the start chime.
std::vector<float> pluck(double freq, double seconds, std::uint64_t seed) {
    Random random(seed);
    // The length of the ring sets the pitch, in whole samples: 392 Hz gives 56.25, cut to 56. The
    // frequency must not exceed kRate, or the period would be 0 and the modulo below would have no
    // divisor.
    const auto period = static_cast<size_t>(kRate / freq);
    std::vector<float> ring(period);
    for (float& v : ring) {
        v = static_cast<float>(random.between(-1, 1));
    }
    std::vector<float> out(static_cast<size_t>(seconds * kRate));
    size_t at = 0;
    for (float& v : out) {
        const size_t next = (at + 1) % period;
        const float value = ring[at];
        // Averaging two neighbours damps the high tones first, and twice 0.497 is 0.994, a small
        // loss on each pass that lets the string die away.
        ring[at] = 0.497f * (ring[at] + ring[next]);
        v = value * 0.6f;
        at = next;
    }
    return out;
}

// A short knock of a wooden block: a pitched sine with a fast decay and a noise tick.
std::vector<float> knock(double freq, double seconds, double decay, std::uint64_t seed) {
    Random random(seed);
    std::vector<float> out(static_cast<size_t>(seconds * kRate));
    double low = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // A one-pole low-pass: the value moves 35 percent of the way to each new random number,
        // which takes the hiss off the tick.
        low += 0.35 * (random.between(-1, 1) - low);
        const double tone = std::sin(kTau * freq * t) * std::exp(-t * decay);
        const double tick = low * std::exp(-t * decay * 4);
        const double attack = std::min(1.0, t / 0.0007);
        out[i] = static_cast<float>((0.8 * tone + 0.5 * tick) * attack);
    }
    return out;
}

// One card flicked off the pack: band-limited noise with a snap at the front.
std::vector<float> flick(double seconds, double tone, std::uint64_t seed) {
    Random random(seed);
    std::vector<float> out(static_cast<size_t>(seconds * kRate));
    double a = 0, b = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double n = random.between(-1, 1);
        a += tone * (n - a);
        // The first filter follows the noise and the second follows the first more slowly. Their
        // difference keeps the band between the two, and a larger tone value moves that band up.
        b += 0.5 * tone * (a - b);
        const double env = std::exp(-t * 70) * std::min(1.0, t / 0.0015);
        out[i] = static_cast<float>((a - b) * env * 2.2);
    }
    return out;
}

Wave startChime() {
    Wave wave = silence(1.9);
    const int notes[] = {67, 69, 72, 74, 76, 79};  // a rising pentatonic run
    for (int i = 0; i < 6; ++i) {
        mix(wave, i * 0.09, pluck(frequency(notes[i]), 1.2, 100 + static_cast<unsigned>(i)), 0.55);
    }
    // The bells enter at 6 * 0.09 s, one step after the last pluck, and end at 1.89 s, just inside
    // the wave.
    mix(wave, 0.54, bell(frequency(79), 1.35, 0.8), 0.5);
    mix(wave, 0.54, bell(frequency(67), 1.35, 0.6), 0.35);
    // A little room: one soft echo.
    const auto delay = static_cast<size_t>(0.11 * kRate);
    // Runs from the end backwards so that the earlier sample is still without echo; forwards, the
    // echo would itself be echoed. The last index is the delay itself, so the subtraction stays at
    // zero or above.
    for (size_t i = wave.samples.size(); i-- > delay;) {
        wave.samples[i] += 0.25f * wave.samples[i - delay];
    }
    trimAndNormalise(wave, 0.8f);
    return wave;
}

Wave dealRiffle() {
    Wave wave = silence(0.62);
    Random random(7);
    double at = 0.0;
    for (int i = 0; i < 16; ++i) {
        // The gaps shrink from 0.045 s to 0.018 s, so the cards fall faster and faster. They add
        // up to 0.504 s, which puts the closing knock at 0.514 s and its end at 0.594 s, within
        // the 0.62 s.
        const double gap = 0.045 - i * 0.0018;
        mix(wave, at, flick(0.05, random.between(0.35, 0.6), 300 + static_cast<unsigned>(i)),
            random.between(0.5, 0.8));
        at += gap;
    }
    mix(wave, at + 0.01, knock(180, 0.08, 45, 99), 0.7);  // the pack set down
    trimAndNormalise(wave, 0.7f);
    return wave;
}

Wave click(double freq, double seconds, double decay, float level, std::uint64_t seed) {
    Wave wave = silence(seconds);
    mix(wave, 0, knock(freq, seconds, decay, seed), 1.0);
    trimAndNormalise(wave, level);
    return wave;
}

Wave hoverChime() {
    Wave wave = silence(0.22);
    mix(wave, 0, bell(frequency(88), 0.22, 0.5), 0.5);
    // The second bell starts 0.035 s later and is shorter by as much, so both stop with the wave
    // at 0.22 s.
    mix(wave, 0.035, bell(frequency(93), 0.185, 0.5), 0.35);
    trimAndNormalise(wave, 0.45f);
    return wave;
}
}  // namespace

void makeEffectWaves() {
    saveWave(startChime(), assetfile::kStartWave);
    saveWave(dealRiffle(), assetfile::kDealWave);
    saveWave(click(1150, 0.07, 60, 0.6f, 11), assetfile::kMenuClick);
    saveWave(click(760, 0.06, 70, 0.5f, 12), assetfile::kOptionClick);
    saveWave(click(1650, 0.05, 90, 0.5f, 13), assetfile::kToolClick);
    saveWave(hoverChime(), assetfile::kMenuHover);
}

}  // namespace korvel::assetgen
