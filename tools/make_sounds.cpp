// make_sounds - writes the game's placeholder sounds, one WAV file per clip name.
//
//   build/ci/tools/make_sounds content/sounds
//
// Every clip name the game plays has a row in kSounds: what kind of sound it
// is, how long it lasts and its pitch. Buttons click, coins chime, drops
// thud, popups swoosh, and each music is a loop that joins without a seam.
// The files are committed in content/sounds; the test sounds_match_their_table
// makes them again and compares them byte for byte, so the table and the files
// never drift apart. Every run writes the same bytes: the noise comes from a
// generator seeded by the clip's name.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kRate = 22050;                 // samples per second, mono, 16 bits
constexpr double kTau = 2.0 * std::numbers::pi;

enum class Kind {
    Click,     // a button: a short tick
    Confirm,   // yes, buy: two rising tones
    Chime,     // coins and rewards: a bell with its third
    DingDong,  // a visitor at the door: two bell notes falling
    Fanfare,   // a level, an achievement, the day's end: a rising arpeggio
    Swoosh,    // a popup, a drag, a pick: noise swept through a band
    Thud,      // an item or a pile put down: a low falling knock
    Plop,      // water poured: a rising bubble
    Buzz,      // refused: two low buzzes
    Horn,      // the transporter: two honks
    Water,     // the hose: running water, a loop
    Music,     // a loop of its length
};

struct Sound {
    const char* name;
    Kind kind;
    double seconds;
    double pitch;          // Hz: the tone, or the band of a noise
};

// Every clip name the game plays.
const Sound kSounds[] = {
    // the interface's buttons
    {"ui_button", Kind::Click, 0.08, 1400.0},
    {"ui_tab", Kind::Click, 0.06, 1900.0},
    {"ui_store_item", Kind::Click, 0.08, 1100.0},
    {"ui_clipboard", Kind::Click, 0.10, 650.0},
    {"ui_close", Kind::Click, 0.08, 900.0},
    {"ui_yes", Kind::Confirm, 0.25, 880.0},
    {"ui_buy", Kind::Confirm, 0.30, 660.0},
    {"ui_portal", Kind::Swoosh, 0.40, 1200.0},
    // coins, experience and achievements
    {"coins_a", Kind::Chime, 0.45, 1568.0},
    {"coins_b", Kind::Chime, 0.45, 1760.0},
    {"xp_gain", Kind::Chime, 0.40, 1047.0},
    {"achievement_collect", Kind::Chime, 0.60, 1319.0},
    {"achievement_new", Kind::Fanfare, 1.00, 523.0},
    // popups
    {"popup_open", Kind::Swoosh, 0.30, 800.0},
    {"popup_map", Kind::Swoosh, 0.40, 500.0},
    {"popup_levelup", Kind::Fanfare, 0.60, 659.0},
    {"popup_clockout", Kind::Fanfare, 0.80, 392.0},
    // the park
    {"adoption_request", Kind::DingDong, 1.00, 659.0},
    {"transporter_horn", Kind::Horn, 1.00, 330.0},
    // the item bar and the items put down
    {"item_drag", Kind::Swoosh, 0.20, 1500.0},
    {"item_drop", Kind::Thud, 0.30, 110.0},
    {"item_drop_false", Kind::Buzz, 0.35, 140.0},
    {"drop_deco", Kind::Thud, 0.35, 90.0},
    {"drop_water", Kind::Plop, 0.25, 300.0},
    {"drop_food", Kind::Thud, 0.30, 130.0},
    {"drop_litter", Kind::Thud, 0.30, 100.0},
    {"drop_snack_nuts", Kind::Thud, 0.20, 170.0},
    {"drop_snack_carrot", Kind::Thud, 0.20, 150.0},
    {"drop_snack_fish", Kind::Thud, 0.20, 120.0},
    {"drop_snack_apple", Kind::Thud, 0.20, 160.0},
    {"drop_med_sponge", Kind::Plop, 0.25, 220.0},
    {"drop_med_injection", Kind::Click, 0.10, 2200.0},
    {"drop_med_ointment", Kind::Plop, 0.25, 180.0},
    {"drop_med_pill", Kind::Click, 0.08, 1600.0},
    {"drop_med_bandage", Kind::Swoosh, 0.25, 700.0},
    {"drop_med_midwifery", Kind::Chime, 0.50, 880.0},
    // cleaning a box
    {"spade_pick", Kind::Swoosh, 0.25, 400.0},
    {"spade_drop", Kind::Thud, 0.30, 80.0},
    {"hose_water", Kind::Water, 2.00, 1800.0},
    // music
    {"intro_music", Kind::Music, 12.0, 0.0},
    {"music_start", Kind::Music, 8.0, 0.0},
};

// --- building blocks ----------------------------------------------------------------

// White noise from a fixed seed, -1..1.
class Noise {
public:
    explicit Noise(std::string_view _seed) {
        for (char c : _seed) state_ = (state_ ^ static_cast<uint8_t>(c)) * 16777619u;
        if (state_ == 0) state_ = 1;
    }
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    uint32_t state_ = 2166136261u;
};

// A band-pass filter whose centre may move (a biquad, constant peak gain).
class BandPass {
public:
    double Next(double _in, double _centre, double _q) {
        const double w = kTau * std::clamp(_centre, 20.0, kRate * 0.45) / kRate;
        const double alpha = std::sin(w) / (2.0 * _q);
        const double a0 = 1.0 + alpha;
        const double out = (alpha * _in - alpha * x2_ + 2.0 * std::cos(w) * y1_ - (1.0 - alpha) * y2_) / a0;
        x2_ = x1_;
        x1_ = _in;
        y2_ = y1_;
        y1_ = out;
        return out;
    }

private:
    double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

double NoteHz(int _midi) { return 440.0 * std::pow(2.0, (_midi - 69) / 12.0); }

// A plucked or struck note added into `_out` from `_start` seconds on; with
// `_wrap` its tail goes round to the start (a loop).
void AddNote(std::vector<double>& _out, double _start, double _hz, double _seconds, double _level, double _decay,
             double _bright, bool _wrap) {
    const auto first = static_cast<size_t>(_start * kRate);
    const auto count = static_cast<size_t>(_seconds * kRate);
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double attack = std::min(1.0, t / 0.008);
        const double release = std::min(1.0, (_seconds - t) / 0.03);
        const double env = attack * release * std::exp(-t / _decay);
        const double phase = kTau * _hz * t;
        const double v = std::sin(phase) + _bright * std::sin(2.0 * phase) + 0.5 * _bright * std::sin(3.0 * phase);
        size_t at = first + i;
        if (at >= _out.size()) {
            if (!_wrap) break;
            at %= _out.size();
        }
        _out[at] += _level * env * v;
    }
}

// A bell: inharmonic partials that die away.
double Bell(double _t, double _hz, double _decay) {
    return std::exp(-_t / _decay) * (std::sin(kTau * _hz * _t) + 0.5 * std::sin(kTau * 2.76 * _hz * _t) +
                                     0.25 * std::sin(kTau * 5.4 * _hz * _t));
}

// --- the kinds ----------------------------------------------------------------------

std::vector<double> Make(const Sound& _sound) {
    const auto n = static_cast<size_t>(_sound.seconds * kRate);
    std::vector<double> out(n, 0.0);
    Noise noise(_sound.name);
    BandPass band;
    const double f = _sound.pitch;
    const double len = _sound.seconds;
    for (size_t i = 0; i < n && _sound.kind != Kind::Music && _sound.kind != Kind::Water; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Ramps of a few milliseconds at both ends: a sound starts and stops without a crack.
        const double fade = std::min({1.0, t / 0.002, (len - t) / 0.01});
        double v = 0.0;
        switch (_sound.kind) {
        case Kind::Click:
            v = std::exp(-t / 0.012) * (0.6 * std::sin(kTau * f * t) + 0.4 * band.Next(noise.Next(), f * 2.0, 1.5));
            break;
        case Kind::Confirm: {
            const bool second = t >= len * 0.4;
            const double local = second ? t - len * 0.4 : t;
            v = std::min(1.0, local / 0.005) * std::exp(-local / 0.08) * std::sin(kTau * (second ? f * 1.5 : f) * t);
            break;
        }
        case Kind::Chime:
            v = Bell(t, f, len * 0.3) + (t >= 0.07 ? 0.8 * Bell(t - 0.07, f * 1.26, len * 0.3) : 0.0);
            break;
        case Kind::DingDong:
            v = Bell(t, f, 0.25) + (t >= len * 0.45 ? Bell(t - len * 0.45, f * 0.8, 0.3) : 0.0);
            break;
        case Kind::Fanfare: {
            const int steps[] = {0, 4, 7, 12};   // the chord upwards, then the octave
            for (int k = 0; k < 4; ++k) {
                const double local = t - len * 0.18 * k;
                if (local < 0.0) continue;
                const double hz = f * std::pow(2.0, steps[k] / 12.0);
                v += std::min(1.0, local / 0.01) * std::exp(-local / (len * 0.35)) *
                     (std::sin(kTau * hz * local) + 0.3 * std::sin(3.0 * kTau * hz * local));
            }
            break;
        }
        case Kind::Swoosh: {
            const double x = t / len;
            v = std::sin(std::numbers::pi * x) * band.Next(noise.Next(), f * (0.5 + 1.5 * x), 2.0) * 3.0;
            break;
        }
        case Kind::Thud: {
            const double hz = f * (0.5 + 1.5 * std::exp(-t / 0.03));
            v = std::exp(-t / (len * 0.25)) * std::sin(kTau * hz * t) +
                (t < 0.02 ? 0.5 * (1.0 - t / 0.02) * band.Next(noise.Next(), 600.0, 0.8) : 0.0);
            break;
        }
        case Kind::Plop: {
            const double hz = f * (1.0 + 2.0 * t / len);
            v = std::min(1.0, t / 0.004) * std::exp(-t / (len * 0.3)) * std::sin(kTau * hz * t);
            break;
        }
        case Kind::Buzz: {
            const double buzz = len * 0.4;
            const double local = t < len * 0.5 ? t : t - len * 0.55;
            if (local < 0.0 || local > buzz) break;
            for (int h = 1; h <= 7; h += 2) v += std::sin(kTau * f * h * t) / h;   // a soft square
            v *= std::min(1.0, local / 0.005) * std::min(1.0, (buzz - local) / 0.01);
            break;
        }
        case Kind::Horn: {
            const double honk = len * 0.42;
            const double local = t < len * 0.5 ? t : t - len * 0.55;
            if (local < 0.0 || local > honk) break;
            const double vibrato = 1.0 + 0.01 * std::sin(kTau * 5.0 * t);
            for (int h = 1; h <= 6; ++h) {
                v += (std::sin(kTau * f * h * vibrato * t) + std::sin(kTau * f * 1.26 * h * vibrato * t)) / h;
            }
            v *= std::min(1.0, local / 0.03) * std::min(1.0, (honk - local) / 0.03);
            break;
        }
        case Kind::Water:
        case Kind::Music:
            break;
        }
        out[i] = v * fade;
    }
    if (_sound.kind == Kind::Water) {
        // Made longer, then its tail laid over its head: the loop joins where the water runs on.
        const size_t overlap = kRate / 10;
        std::vector<double> water(n + overlap);
        for (size_t i = 0; i < water.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double swell = 1.0 + 0.3 * std::sin(kTau * 1.5 * t) * std::sin(kTau * 0.5 * t);
            water[i] = swell * band.Next(noise.Next(), f * (1.0 + 0.2 * std::sin(kTau * 3.0 * t)), 0.7);
        }
        for (size_t i = 0; i < n; ++i) out[i] = water[i];
        for (size_t i = 0; i < overlap; ++i) {
            const double w = static_cast<double>(i) / static_cast<double>(overlap);
            out[i] = water[i] * w + water[n + i] * (1.0 - w);
        }
    }
    if (_sound.kind == Kind::Music) {
        // 120 beats a minute, four to a bar; each bar one chord: root note (MIDI) and minor or major.
        const double beat = 0.5;
        const bool intro = std::string_view(_sound.name) == "intro_music";
        const int bars = static_cast<int>(len / (4 * beat));
        const int majorBars[] = {60, 67, 69, 65};       // C G Am F
        const int introBars[] = {65, 60, 62, 70, 65, 60};   // F C Dm Bb F C
        // The tune, one note per half beat (-1 a rest), in steps above the bar's root.
        const int tune[] = {12, -1, 16, 19, 16, -1, 14, 12};
        for (int bar = 0; bar < bars; ++bar) {
            const int root = intro ? introBars[bar % 6] : majorBars[bar % 4];
            const bool minor = root == 69 || root == 62;
            const double at = bar * 4 * beat;
            for (int step : {0, minor ? 3 : 4, 7}) AddNote(out, at, NoteHz(root + step - 12), 4 * beat, 0.12, 1.5, 0.0, true);
            for (int b = 0; b < 4; b += 2) AddNote(out, at + b * beat, NoteHz(root - 24), beat * 1.5, 0.5, 0.5, 0.4, true);
            for (int h = 0; h < 8; ++h) {
                int step = tune[(h + bar * 3) % 8];
                if (step < 0 || (intro && h % 2 == 1)) continue;
                if (minor && step == 16) step = 15;
                AddNote(out, at + h * beat / 2, NoteHz(root + step), intro ? beat * 1.8 : beat * 0.9, 0.35,
                        intro ? 0.6 : 0.3, 0.25, true);
            }
        }
    }
    return out;
}

// --- files --------------------------------------------------------------------------

void Put16(std::string& _bytes, uint16_t _v) {
    _bytes += static_cast<char>(_v & 0xff);
    _bytes += static_cast<char>(_v >> 8);
}
void Put32(std::string& _bytes, uint32_t _v) {
    Put16(_bytes, static_cast<uint16_t>(_v & 0xffff));
    Put16(_bytes, static_cast<uint16_t>(_v >> 16));
}

// A mono 16-bit PCM WAV file, its loudest sample at `_peak` of full scale.
std::string Wav(const std::vector<double>& _samples, double _peak) {
    double loudest = 0.0;
    for (double s : _samples) loudest = std::max(loudest, std::abs(s));
    const double scale = loudest > 0.0 ? _peak * 32767.0 / loudest : 0.0;
    const auto dataBytes = static_cast<uint32_t>(_samples.size() * 2);
    std::string bytes = "RIFF";
    Put32(bytes, 36 + dataBytes);
    bytes += "WAVEfmt ";
    Put32(bytes, 16);
    Put16(bytes, 1);                 // PCM
    Put16(bytes, 1);                 // mono
    Put32(bytes, kRate);
    Put32(bytes, kRate * 2);         // bytes per second
    Put16(bytes, 2);                 // bytes per sample
    Put16(bytes, 16);
    bytes += "data";
    Put32(bytes, dataBytes);
    for (double s : _samples) Put16(bytes, static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * scale))));
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_sounds FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (const Sound& sound : kSounds) {
        const std::filesystem::path path = folder / (std::string(sound.name) + ".wav");
        // Sustained sounds sit lower than short ones, the music lowest: it plays under everything.
        const bool sustained = sound.kind == Kind::Buzz || sound.kind == Kind::Horn || sound.kind == Kind::Water;
        const double peak = sound.kind == Kind::Music ? 0.45 : sustained ? 0.5 : 0.7;
        std::ofstream file(path, std::ios::binary);
        file << Wav(Make(sound), peak);
        if (!file) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    std::printf("make_sounds: %zu sounds in %s\n", std::size(kSounds), folder.c_str());
    return 0;
}
