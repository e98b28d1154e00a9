// make_sounds --recipe FILE --out DIR
// Turns the sound recipes (content/sounds/synth.json) into 16-bit mono WAV files, one per sound,
// which the packer then puts into the sounds bundle. The recipes are the editable sources:
//
//   {"rate": 22050,
//    "sounds": [{"name": "Button_Click_Small",
//                "voices": [{"wave": "sine", "from": 1800, "to": 900, "seconds": 0.07,
//                            "attack": 0.002, "release": 0.06, "volume": 0.5}]},
//               {"name": "Unbattle", "tempo": 100,
//                "voices": [{"wave": "triangle", "volume": 0.3, "repeat": 2,
//                            "notes": "C3:2 G2:2 A2:2 E2:2"}]}]}
//
// A voice is a sweep (from/to Hz over its seconds) or a line of notes ("C4", "F#3", "Bb2", "R" for
// a rest; ":beats" after a note, one beat when left out) at the sound's tempo. Waves: sine,
// triangle, square, saw, noise, kick (a falling thump) and hat (a short noise tick), whose notes
// only say when they strike. Each note has its own attack and release and ends silent, so a sound
// whose length is whole beats loops cleanly.
// WAV files in DIR that no recipe names any more are removed.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/json/parse.h"
#include "engine/json/record.h"
#include "engine/json/record_io.h"

namespace {

namespace fs = std::filesystem;
constexpr double kPi = 3.14159265358979323846;

struct VoiceRecipe {
    std::string wave = "sine";
    double volume = 0.5;
    double attack = 0.005;
    double release = 0.05;
    double start = 0;  // seconds into the sound
    // A sweep.
    double from = 440;
    double to = 440;
    double seconds = 0;
    // A line of notes.
    std::string notes;
    int32_t repeat = 1;
    static constexpr auto Members = engine::json::Members(
        engine::json::Member("wave", &VoiceRecipe::wave),
        engine::json::Member("volume", &VoiceRecipe::volume),
        engine::json::Member("attack", &VoiceRecipe::attack),
        engine::json::Member("release", &VoiceRecipe::release),
        engine::json::Member("start", &VoiceRecipe::start), engine::json::Member("from", &VoiceRecipe::from),
        engine::json::Member("to", &VoiceRecipe::to), engine::json::Member("seconds", &VoiceRecipe::seconds),
        engine::json::Member("notes", &VoiceRecipe::notes),
        engine::json::Member("repeat", &VoiceRecipe::repeat));
};

struct SoundRecipe {
    std::string name;
    double tempo = 120;  // beats per minute
    double seconds = 0;  // 0: as long as the longest voice
    std::vector<VoiceRecipe> voices;
    static constexpr auto Members = engine::json::Members(
        engine::json::Member("name", &SoundRecipe::name), engine::json::Member("tempo", &SoundRecipe::tempo),
        engine::json::Member("seconds", &SoundRecipe::seconds),
        engine::json::Member("voices", &SoundRecipe::voices));
};

struct Recipes {
    int32_t rate = 22050;
    std::vector<SoundRecipe> sounds;
    static constexpr auto Members = engine::json::Members(engine::json::Member("rate", &Recipes::rate),
                                                          engine::json::Member("sounds", &Recipes::sounds));
};

struct Note {
    double freq = 0;  // 0: a rest
    double beats = 1;
};

bool Fail(std::string* error, const std::string& what) {
    *error = what;
    return false;
}

// "C4", "F#3", "Bb2", "R", each optionally ":beats".
bool ParseNotes(const std::string& text, std::vector<Note>& out, std::string* error) {
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '|' || text[i] == '\n')) ++i;
        if (i >= text.size()) break;
        size_t end = text.find_first_of(" |\n", i);
        if (end == std::string::npos) end = text.size();
        std::string tok = text.substr(i, end - i);
        i = end;
        Note n;
        if (auto colon = tok.find(':'); colon != std::string::npos) {
            char* stop = nullptr;
            n.beats = std::strtod(tok.c_str() + colon + 1, &stop);
            if (!stop || *stop || !(n.beats > 0) || n.beats > 64)
                return Fail(error, "bad length in note '" + tok + "'");
            tok.resize(colon);
        }
        if (tok == "R") {
            out.push_back(n);
            continue;
        }
        static const int kSemis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
        if (tok.empty() || tok[0] < 'A' || tok[0] > 'G') return Fail(error, "bad note '" + tok + "'");
        int semi = kSemis[tok[0] - 'A'];
        size_t p = 1;
        if (p < tok.size() && tok[p] == '#')
            ++semi, ++p;
        else if (p < tok.size() && tok[p] == 'b')
            --semi, ++p;
        if (p + 1 != tok.size() || tok[p] < '0' || tok[p] > '8')
            return Fail(error, "bad octave in note '" + tok + "'");
        const int midi = 12 * (tok[p] - '0' + 1) + semi;
        n.freq = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
        out.push_back(n);
    }
    return true;
}

class Noise {
  public:
    double Next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53) * 2 - 1;
    }

  private:
    uint64_t state_ = 0x9E3779B97F4A7C15ULL;
};

// One sample of a wave at `phase` (cycles), band-limited enough for small speakers.
double Wave(const std::string& wave, double phase, double freq, double rate, Noise& noise) {
    const double x = 2 * kPi * phase;
    if (wave == "sine") return std::sin(x);
    if (wave == "noise" || wave == "hat") return noise.Next();
    const int maxHarmonic = std::max(1, static_cast<int>(rate / 2 / std::max(freq, 1.0)));
    double v = 0;
    if (wave == "square") {
        for (int h = 1; h <= std::min(maxHarmonic, 15); h += 2) v += std::sin(h * x) / h;
        return v * 4 / kPi * 0.8;
    }
    if (wave == "saw") {
        for (int h = 1; h <= std::min(maxHarmonic, 16); ++h) v += std::sin(h * x) / h * (h % 2 ? 1 : -1);
        return v * 2 / kPi * 0.8;
    }
    // triangle
    for (int h = 1; h <= std::min(maxHarmonic, 9); h += 2)
        v += std::sin(h * x) / (h * h) * ((h / 2) % 2 ? -1 : 1);
    return v * 8 / (kPi * kPi);
}

bool KnownWave(const std::string& w) {
    return w == "sine" || w == "triangle" || w == "square" || w == "saw" || w == "noise" || w == "kick" ||
           w == "hat";
}

// Adds one note (or sweep) into `mix` from sample `begin` for `count` samples.
void Render(const VoiceRecipe& v, double f0, double f1, size_t begin, size_t count, double rate,
            std::vector<double>& mix, Noise& noise) {
    const double length = count / rate;
    const double attack = std::min(v.attack, length / 2);
    const double release = v.wave == "hat" ? std::min(0.03, length) : std::min(v.release, length - attack);
    double phase = 0;
    for (size_t i = 0; i < count && begin + i < mix.size(); ++i) {
        const double t = i / rate;
        double env = 1;
        if (attack > 0 && t < attack) env = t / attack;
        if (release > 0 && t > length - release) env = std::min(env, std::max(0.0, (length - t) / release));
        if (v.wave == "hat") env *= std::exp(-t * 60);
        double freq = f0 + (f1 - f0) * (length > 0 ? t / length : 0);
        if (v.wave == "kick") {
            freq = 45 + 120 * std::exp(-t * 28);
            env *= std::exp(-t * 9);
        }
        const double s =
            v.wave == "kick" ? std::sin(2 * kPi * phase) : Wave(v.wave, phase, freq, rate, noise);
        phase += freq / rate;
        phase -= std::floor(phase);
        mix[begin + i] += s * env * v.volume;
    }
}

bool Make(const SoundRecipe& sound, int rate, std::vector<int16_t>& out, std::string* error) {
    if (!(sound.tempo > 0)) return Fail(error, sound.name + ": tempo must be above 0");
    const double beat = 60.0 / sound.tempo;
    struct Part {
        const VoiceRecipe* voice;
        std::vector<Note> notes;
    };
    std::vector<Part> parts;
    double longest = 0;
    for (const auto& v : sound.voices) {
        if (!KnownWave(v.wave)) return Fail(error, sound.name + ": unknown wave '" + v.wave + "'");
        if (v.repeat < 1 || v.repeat > 64) return Fail(error, sound.name + ": repeat must be 1 to 64");
        Part p{&v, {}};
        if (!v.notes.empty()) {
            std::vector<Note> once;
            if (!ParseNotes(v.notes, once, error)) return Fail(error, sound.name + ": " + *error);
            for (int r = 0; r < v.repeat; ++r) p.notes.insert(p.notes.end(), once.begin(), once.end());
            double beats = 0;
            for (const auto& n : p.notes) beats += n.beats;
            longest = std::max(longest, v.start + beats * beat);
        } else {
            if (!(v.seconds > 0)) return Fail(error, sound.name + ": a sweep needs seconds");
            longest = std::max(longest, v.start + v.seconds);
        }
        parts.push_back(std::move(p));
    }
    const double seconds = sound.seconds > 0 ? sound.seconds : longest;
    if (!(seconds > 0) || seconds > 120)
        return Fail(error, sound.name + ": length must be above 0 and at most 120 s");
    std::vector<double> mix(static_cast<size_t>(std::llround(seconds * rate)), 0.0);
    Noise noise;
    for (const auto& p : parts) {
        const VoiceRecipe& v = *p.voice;
        if (p.notes.empty()) {
            Render(v, v.from, v.to, static_cast<size_t>(std::llround(v.start * rate)),
                   static_cast<size_t>(std::llround(v.seconds * rate)), rate, mix, noise);
            continue;
        }
        double beats = 0;
        for (const auto& n : p.notes) {
            // Note edges on whole samples from the line's start, so repeats stay in time.
            const size_t a = static_cast<size_t>(std::llround((v.start + beats * beat) * rate));
            beats += n.beats;
            const size_t b = static_cast<size_t>(std::llround((v.start + beats * beat) * rate));
            // Drums take any pitched note as a hit; "R" is silence for every wave.
            if (n.freq > 0) Render(v, n.freq, n.freq, a, b - a, rate, mix, noise);
        }
    }
    out.resize(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) {
        // A soft limit instead of a hard clip where voices pile up.
        const double s = std::tanh(mix[i] * 1.1);
        out[i] = static_cast<int16_t>(std::lround(s * 32000));
    }
    return true;
}

std::string Wav(const std::vector<int16_t>& samples, int rate) {
    auto u32 = [](std::string& s, uint32_t v) {
        for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [](std::string& s, uint16_t v) {
        s += static_cast<char>(v & 0xFF);
        s += static_cast<char>(v >> 8);
    };
    const uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    std::string w = "RIFF";
    u32(w, 36 + data);
    w += "WAVEfmt ";
    u32(w, 16);
    u16(w, 1);  // PCM
    u16(w, 1);  // mono
    u32(w, static_cast<uint32_t>(rate));
    u32(w, static_cast<uint32_t>(rate * 2));
    u16(w, 2);
    u16(w, 16);
    w += "data";
    u32(w, data);
    for (int16_t s : samples) u16(w, static_cast<uint16_t>(s));
    return w;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path recipeFile, outDir;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--recipe")
            recipeFile = argv[i + 1];
        else if (flag == "--out")
            outDir = argv[i + 1];
        else {
            std::fprintf(stderr, "make_sounds: unknown option %s\n", flag.c_str());
            return 2;
        }
    }
    if (recipeFile.empty() || outDir.empty() || argc % 2 == 0) {
        std::fprintf(stderr, "usage: make_sounds --recipe FILE --out DIR\n");
        return 2;
    }
    auto text = engine::ReadFile(recipeFile);
    if (!text) {
        std::fprintf(stderr, "make_sounds: cannot read %s\n", recipeFile.c_str());
        return 1;
    }
    engine::json::ReadOptions ro;
    ro.rejectUnknown = true;
    engine::json::ParseOptions po;
    po.what = "sound recipes";
    po.log = false;
    std::string error;
    auto recipes = engine::json::ReadText<Recipes>(*text, ro, po, &error);
    if (!recipes) {
        std::fprintf(stderr, "make_sounds: %s: %s\n", recipeFile.c_str(), error.c_str());
        return 1;
    }
    if (recipes->rate < 8000 || recipes->rate > 48000) {
        std::fprintf(stderr, "make_sounds: rate must be 8000 to 48000\n");
        return 1;
    }
    std::error_code ec;
    fs::create_directories(outDir, ec);
    std::set<std::string> made;
    for (const auto& sound : recipes->sounds) {
        if (!engine::IsSafePathPart(sound.name) || !made.insert(sound.name).second) {
            std::fprintf(stderr, "make_sounds: the sound name '%s' is not one file name or repeats\n",
                         sound.name.c_str());
            return 1;
        }
        std::vector<int16_t> samples;
        if (!Make(sound, recipes->rate, samples, &error)) {
            std::fprintf(stderr, "make_sounds: %s\n", error.c_str());
            return 1;
        }
        const fs::path file = outDir / (sound.name + ".wav");
        if (!engine::WriteFileAtomic(file, Wav(samples, recipes->rate))) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    for (const auto& e : fs::directory_iterator(outDir, ec))
        if (e.path().extension() == ".wav" && !made.count(e.path().stem().string())) fs::remove(e.path(), ec);
    std::printf("make_sounds: %zu sounds into %s\n", made.size(), outDir.c_str());
    return 0;
}
