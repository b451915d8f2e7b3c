// Six pieces in Chinese pentatonic modes, each with its own mood, tempo, metre and band. The
// melodies are composed phrase by phrase (a statement, its answer, a contrasting phrase, the
// return) from each piece's rhythm cells by a seeded walk over the mode, with grace notes where
// the instrument would ornament; bass, harmony and percussion parts follow the phrase roots.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "assets/AssetFiles.h"
#include "assets/Jobs.h"
#include "assets/Midi.h"
#include "assets/Output.h"
#include "assets/Random.h"

namespace korvel::assetgen {

namespace {
// Ticks in a quarter note, which makes a sixteenth 120. A bar of four quarters is 1920 ticks or 16
// sixteenths, one of three quarters 1440 ticks or 12 sixteenths.
constexpr int kDivision = 480;
constexpr int kSixteenth = kDivision / 4;

using Mode = std::array<int, 5>;
// Semitones of the five degrees above the tonic. In all four modes entry 3 is 7, a perfect fifth,
// and the cadences and bass lines below count on that.
constexpr Mode kGong = {0, 2, 4, 7, 9};
constexpr Mode kShang = {0, 2, 5, 7, 10};
constexpr Mode kZhi = {0, 2, 5, 7, 9};
constexpr Mode kYu = {0, 3, 5, 7, 10};

enum class Accompaniment { Festive, Lyric, Mountain, Night, Gallop, Pastoral };

struct Piece {
    const char* title;
    double tempo;
    int beatsPerBar;  // 4 or 3 quarters
    int tonic;        // MIDI key of the mode's first degree, low octave of the melody
    Mode mode;
    int melodyProgram;                      // GM, 0-based
    int lowIndex, highIndex;                // melody range in mode steps above the tonic
    // Each cell must add up to beatsPerBar * 4. Nothing checks it, and since each bar starts at
    // its own computed tick, a longer cell would run into the next bar and a shorter one leave a
    // hole.
    std::vector<std::vector<int>> rhythms;  // bar cells in sixteenths
    double graceChance;
    Accompaniment band;
    // C is understood as well: the statement again, louder and, where the range allows, an octave
    // higher. Unknown letters are skipped and take up no bars.
    const char* form;  // I intro, A statement, a answer, B contrast, E ending
    // All choices of a piece are drawn from one generator started with this number, so a single
    // extra draw anywhere in Composer shifts the ones that follow and changes the tune.
    std::uint64_t seed;
    int echoProgram;  // the second melody instrument of the contrasting phrases
};

// Counts mode steps across octaves, five to the octave. The floor, unlike integer division, also
// works below the tonic. With tonic 55 and kGong, index 3 is 62, index 5 is 67, and index -1 falls
// in octave -1 on degree 4: 55 - 12 + 9 = 52.
int keyOf(const Piece& piece, int index) {
    const int octave = static_cast<int>(std::floor(index / 5.0));
    const int degree = index - octave * 5;
    return piece.tonic + 12 * octave + piece.mode[static_cast<size_t>(degree)];
}

// Notes are kept as mode steps and not as keys, so a phrase can be shifted by any number of steps
// and still lie in the mode.
struct Phrase {
    std::vector<std::vector<std::pair<int, int>>> bars;  // per bar: (mode index, sixteenths)
};

// Writes one piece into two tracks. The melody is on channel 0; the band track holds the bass on
// channel 1, the harmony on 2, the echo on 3 and the percussion on 9. compose() first invents the
// phrases and then plays them along the form. The tracks only grow, so each Composer is good for
// one call.
class Composer {
  public:
    explicit Composer(const Piece& piece) : piece_(piece), random_(piece.seed) {}

    std::string compose() {
        melody_.name(std::string(piece_.title) + " melody");
        melody_.tempo(0, piece_.tempo);
        melody_.timeSignature(0, piece_.beatsPerBar);
        melody_.program(0, 0, piece_.melodyProgram);
        melody_.controller(0, 0, 91, 60);  // reverb
        band_.name(std::string(piece_.title) + " band");
        setUpBand();
        // Step 8 is degree 3 in the second octave, 7 semitones above that octave's tonic. The
        // statement ranges over seven steps from the low end, while the contrasting phrase below
        // starts three steps higher and may use the full height.
        const Phrase a = newPhrase(piece_.lowIndex, piece_.lowIndex + 6, 8);  // ends on the fifth
        const Phrase answer = answerOf(a);
        const Phrase b = newPhrase(piece_.lowIndex + 3, piece_.highIndex, 8);
        // The return an octave up, where the instrument still sounds well there.
        int highest = 0;
        for (const auto& bar : a.bars) {
            for (const auto& note : bar) {
                highest = std::max(highest, note.first);
            }
        }
        // The 6 is the lift of five steps plus one more for a grace note. With tonic 55 in kGong,
        // a highest step of 8 gives key 88 and the lift is allowed; a 9 gives 91 and it is not.
        // Without the lift, C plays at the same height, only louder.
        const int lift = keyOf(piece_, highest + 6) <= 88 ? 5 : 0;
        int bar = 0;
        // The bar number runs through the whole piece, and each case must advance it by exactly
        // the bars it plays, or parts would overlap or leave gaps. The form IAaBaE takes 2 + 4 * 4
        // + 2 = 20 bars.
        for (const char* part = piece_.form; *part != '\0'; ++part) {
            switch (*part) {
                case 'I':
                    playBand(bar, 2, {0, 0});
                    bar += 2;
                    break;
                case 'A':
                    playPhrase(a, bar, 0, 0, false);
                    bar += 4;
                    break;
                case 'a':
                    playPhrase(answer, bar, 0, 0, false);
                    bar += 4;
                    break;
                case 'B':
                    playPhrase(b, bar, 0, 4, true);
                    bar += 4;
                    break;
                case 'C':  // the statement an octave higher, livelier
                    playPhrase(a, bar, lift, 8, false);
                    bar += 4;
                    break;
                case 'E':
                    ending(bar);
                    bar += 2;
                    break;
                default:
                    break;
            }
        }
        return encodeMidiFile({melody_, band_}, kDivision);
    }

  private:
    int barTicks() const { return piece_.beatsPerBar * kDivision; }

    // Odds in percent: 34 each for one step up or down, 12 each for two steps, 3 for a repeated
    // note, 3 for three steps up and 2 for three down. The tune thus moves mainly between
    // neighbours.
    int step() {
        const int r = random_.below(100);
        if (r < 34)
            return 1;
        if (r < 68)
            return -1;
        if (r < 80)
            return 2;
        if (r < 92)
            return -2;
        if (r < 95)
            return 0;
        return r < 98 ? 3 : -3;
    }

    // The next mode step of the walk; a step past the range turns back into it.
    int walk(int index, int low, int high) {
        int next = index + step();
        if (next < low || next > high) {
            // Mirrors the step: from 12 with a top of 12, two up becomes two down, 10. The clamp
            // afterwards only matters when the range is so narrow that the mirrored step leaves it
            // on the other side.
            next = index - (next - index);
        }
        return std::clamp(next, low, high);
    }

    // The index is passed by reference and stays on the last note, so that the next bar walks on
    // from there. Each entry of the cell gives one note, and the walk moves before the first one
    // too.
    std::vector<std::pair<int, int>> barFrom(int& index, int low, int high,
                                             const std::vector<int>& cell) {
        std::vector<std::pair<int, int>> bar;
        for (int length : cell) {
            index = walk(index, low, high);
            bar.emplace_back(index, length);
        }
        return bar;
    }

    const std::vector<int>& anyCell() {
        return piece_
            .rhythms[static_cast<size_t>(random_.below(static_cast<int>(piece_.rhythms.size())))];
    }

    // Four bars: a figure, a free bar, the figure again a step or two away (a sequence), and a
    // cadence that comes to rest on a long note.
    Phrase newPhrase(int low, int high, int goal) {
        Phrase phrase;
        int index = (low + high) / 2;
        phrase.bars.push_back(barFrom(index, low, high, anyCell()));
        phrase.bars.push_back(barFrom(index, low, high, anyCell()));
        // No shift of 0 is offered, so the sequence doesn't simply repeat the first bar. At the
        // edge of the range the clamp flattens the figure: with a top of 9, steps 8 and 9 shifted
        // by 2 both become 9.
        const int shifts[] = {-2, -1, 1, 2};
        const int shift = shifts[random_.below(4)];
        std::vector<std::pair<int, int>> sequence = phrase.bars.front();
        for (auto& [i, length] : sequence) {
            i = std::clamp(i + shift, low, high);
        }
        phrase.bars.push_back(sequence);
        phrase.bars.push_back(cadence(sequence.back().first, goal));
        return phrase;
    }

    // Reaches the goal from the neighbouring step, from above if the line was above it and
    // otherwise from below. The approach takes a quarter of the bar and the goal the rest: 4 and
    // 12 sixteenths in four beats, 3 and 9 in three.
    std::vector<std::pair<int, int>> cadence(int from, int goal) {
        const int total = piece_.beatsPerBar * 4;
        const int approach = from > goal ? goal + 1 : goal - 1;
        return {{approach, total / 4}, {goal, total - total / 4}};
    }

    Phrase answerOf(const Phrase& statement) {
        Phrase answer = statement;
        // Only the cadence changes. The third bar's last note decides the side it comes from, and
        // step 5 is the tonic, so the answer closes where the statement, ending on step 8, stays
        // open.
        answer.bars.back() = cadence(statement.bars[2].back().first, 5);  // home
        return answer;
    }

    void playPhrase(const Phrase& phrase, int firstBar, int liftSteps, int extraVelocity,
                    bool contrast) {
        for (size_t b = 0; b < phrase.bars.size(); ++b) {
            int tick = (firstBar + static_cast<int>(b)) * barTicks();
            for (size_t n = 0; n < phrase.bars[b].size(); ++n) {
                const auto [index, sixteenths] = phrase.bars[b][n];
                const int key = keyOf(piece_, index + liftSteps);
                const int length = sixteenths * kSixteenth;
                const bool downbeat = n == 0;
                // The first note of a bar gets 10 more, and up to 7 vary at random. The loudest
                // case, a downbeat with 8 extra, reaches 109, below the MIDI limit of 127. As this
                // is drawn on each playing, a repeated phrase has the same tune but not the same
                // touch.
                const int velocity = 84 + extraVelocity + (downbeat ? 10 : 0) + random_.below(8);
                if (sixteenths >= 4 && random_.chance(piece_.graceChance)) {
                    // The grace note, one mode step above, takes its time from the main note and
                    // not from the bar. A quarter of 480 ticks becomes 55 ticks of grace, 5 of
                    // silence and a main note of 410 that starts 60 late, so the following notes
                    // keep their places.
                    const int grace = keyOf(piece_, index + liftSteps + 1);
                    melody_.note(static_cast<std::uint32_t>(tick), kSixteenth / 2 - 5, 0, grace,
                                 velocity - 18);
                    melody_.note(static_cast<std::uint32_t>(tick + kSixteenth / 2),
                                 static_cast<std::uint32_t>(length - kSixteenth / 2 - 10), 0, key,
                                 velocity);
                } else {
                    // The last 12 ticks stay silent, which separates repeated notes; even a
                    // sixteenth keeps 108 of its 120.
                    melody_.note(static_cast<std::uint32_t>(tick),
                                 static_cast<std::uint32_t>(length - 12), 0, key, velocity);
                }
                tick += length;
            }
        }
        if (contrast || liftSteps != 0) {
            echo(phrase, firstBar, liftSteps);
        }
        // One root for each of the four bars. The statement and its answer start and end on the
        // tonic. The contrast ends on step 3, the same degree as the step 8 its melody comes to
        // rest on.
        const std::vector<int> roots =
            contrast ? std::vector<int>{3, 4, 1, 3} : std::vector<int>{0, 3, 4, 0};
        playBand(firstBar, 4, roots);
    }

    // Heterophony: a second instrument follows the tune an octave lower, keeping only its long
    // notes and leaving the quick ones to the lead.
    void echo(const Phrase& phrase, int firstBar, int liftSteps) {
        for (size_t b = 0; b < phrase.bars.size(); ++b) {
            int tick = (firstBar + static_cast<int>(b)) * barTicks();
            for (const auto& [index, sixteenths] : phrase.bars[b]) {
                const int length = sixteenths * kSixteenth;
                if (sixteenths >= 4) {
                    band_.note(static_cast<std::uint32_t>(tick),
                               static_cast<std::uint32_t>(length - 20), 3,
                               keyOf(piece_, index + liftSteps - 5), 58);
                }
                // Skipped notes advance the tick as well, otherwise the long ones would slip out
                // of time with the lead.
                tick += length;
            }
        }
    }

    // The melody holds the tonic over both bars. The band plays its usual pattern for the first
    // bar and then rests on tonic and fifth, steps -5, 0 and 3, so the piece ends without a moving
    // part.
    void ending(int bar) {
        const int key = keyOf(piece_, 5);
        melody_.note(static_cast<std::uint32_t>(bar * barTicks()),
                     static_cast<std::uint32_t>(2 * barTicks() - 60), 0, key, 80);
        playBand(bar, 1, {0});
        band_.note(static_cast<std::uint32_t>((bar + 1) * barTicks()),
                   static_cast<std::uint32_t>(barTicks()), 1, keyOf(piece_, -5), 70);
        band_.note(static_cast<std::uint32_t>((bar + 1) * barTicks()),
                   static_cast<std::uint32_t>(barTicks()), 2, keyOf(piece_, 0), 60);
        band_.note(static_cast<std::uint32_t>((bar + 1) * barTicks()),
                   static_cast<std::uint32_t>(barTicks()), 2, keyOf(piece_, 3), 60);
        if (piece_.band == Accompaniment::Festive || piece_.band == Accompaniment::Gallop) {
            band_.note(static_cast<std::uint32_t>((bar + 1) * barTicks()), 480, 9, 52,
                       100);  // cymbal
        }
    }

    void setUpBand() {
        struct Set {
            int bass, harmony;
        };
        Set set{};
        switch (piece_.band) {
            case Accompaniment::Festive:
                set = {32, 107};
                break;  // bass, koto
            case Accompaniment::Lyric:
                set = {48, 46};
                break;  // strings, harp
            case Accompaniment::Mountain:
                set = {45, 107};
                break;  // pizzicato, koto
            case Accompaniment::Night:
                set = {89, 14};
                break;  // warm pad, tubular bells
            case Accompaniment::Gallop:
                set = {32, 105};
                break;  // bass, banjo
            case Accompaniment::Pastoral:
                set = {24, 13};
                break;  // nylon guitar, xylophone
        }
        // Channel 9 gets no program, because General MIDI reserves it for percussion and the key
        // picks the instrument there. Controller 91 sets the reverb and controller 7 the volume,
        // which keeps the echo a little behind the harmony.
        band_.program(0, 1, set.bass);
        band_.program(0, 2, set.harmony);
        band_.controller(0, 1, 91, 50);
        band_.controller(0, 2, 91, 70);
        band_.controller(0, 2, 7, 90);
        band_.program(0, 3, piece_.echoProgram);
        band_.controller(0, 3, 91, 70);
        band_.controller(0, 3, 7, 80);
    }

    // Bars of accompaniment on the given roots (mode steps), one root per bar.
    void playBand(int firstBar, int bars, const std::vector<int>& roots) {
        for (int b = 0; b < bars; ++b) {
            // The roots start over when there are fewer of them than bars. The list must not be
            // empty, or the modulo would have no divisor.
            const int root = roots[static_cast<size_t>(b) % roots.size()];
            const auto start = static_cast<std::uint32_t>((firstBar + b) * barTicks());
            // The last argument counts from 0 again on each call, so patterns that change from bar
            // to bar begin afresh with each phrase.
            bandBar(start, root, b);
        }
    }

    void bandBar(std::uint32_t start, int root, int barInPhrase) {
        const int bar = barTicks();
        // The bass starts two octaves below the root and its partner three mode steps above that.
        // Then both go up by octaves: the bass to key 36 or higher, the partner until it isn't
        // below the bass. With tonic 55 and root 0, the bass goes from 31 to 43 and the partner
        // from 38 to 50.
        int bass = keyOf(piece_, root - 10);
        int fifth = keyOf(piece_, root - 7);
        while (bass < 36) {  // below that a GM bass only rumbles
            bass += 12;
        }
        while (fifth < bass) {
            fifth += 12;
        }
        auto note = [&](int offset, int length, int channel, int key, int velocity) {
            band_.note(start + static_cast<std::uint32_t>(offset),
                       static_cast<std::uint32_t>(length), channel, key, velocity);
        };
        // Only the Pastoral pattern fits a bar of three quarters. The others lay out four beats,
        // so in a piece with three they would spill into the next bar.
        switch (piece_.band) {
            case Accompaniment::Festive:
                note(0, kDivision - 20, 1, bass, 92);
                note(2 * kDivision, kDivision - 20, 1, fifth, 84);
                // Eight eighths, 240 ticks apart, that swing between the root and the note three
                // steps above it, with the root louder.
                for (int e = 0; e < 8; ++e) {
                    note(e * kDivision / 2, kDivision / 2 - 20, 2,
                         keyOf(piece_, root + (e % 2 ? 3 : 0)), e % 2 ? 58 : 70);
                }
                for (int beat = 0; beat < 4; ++beat) {
                    // The low woodblock, key 77, marks the first and third beat; the high one, key
                    // 76, takes the other two and the off-beats in the next line.
                    note(beat * kDivision, 100, 9, beat % 2 ? 76 : 77, beat == 0 ? 100 : 80);
                    note(beat * kDivision + kDivision / 2, 100, 9, 76, 60);
                }
                if (barInPhrase % 2 == 0)
                    note(0, 480, 9, 52, 76);
                // Two tom strokes on the last beat lead into the next bar.
                note(3 * kDivision, 120, 9, 45, 90);
                note(3 * kDivision + kDivision / 2, 120, 9, 45, 90);
                break;
            case Accompaniment::Lyric:
                note(0, bar - 30, 1, bass + 12, 56);
                note(0, bar - 30, 1, fifth + 12, 50);
                for (int e = 0; e < 8; ++e) {
                    // An arch from five steps below the root to five above it and back. Each note
                    // lasts a quarter at a spacing of an eighth, so neighbours ring into each
                    // other like undamped harp strings.
                    static const int shape[] = {0, 3, 5, 8, 10, 8, 5, 3};
                    note(e * kDivision / 2, kDivision, 2, keyOf(piece_, root + shape[e] - 5),
                         56 + (e == 0 ? 10 : 0));
                }
                break;
            case Accompaniment::Mountain:
                for (int beat = 0; beat < 4; ++beat) {
                    // The bass alternates with its partner on the beats, and the harmony answers
                    // on the off-beats, five and seven steps above the root in turn.
                    note(beat * kDivision, kDivision / 2, 1, beat % 2 ? fifth : bass, 86);
                    note(beat * kDivision + kDivision / 2, kDivision / 2, 2,
                         keyOf(piece_, root + 5 + (beat % 2) * 2), 60);
                    note(beat * kDivision, 80, 9, 77, beat == 0 ? 96 : 70);
                }
                note(3 * kDivision + kDivision / 2, 80, 9, 76, 70);
                break;
            case Accompaniment::Night:
                note(0, bar - 10, 1, bass + 12, 54);
                note(0, bar - 10, 1, fifth + 12, 48);
                note(0, bar - 10, 1, keyOf(piece_, root + 2), 40);
                // The bells strike once a bar: on the first beat two octaves above the root, and
                // in the next bar on the third beat, lower and softer.
                if (barInPhrase % 2 == 0) {
                    note(0, kDivision * 2, 2, keyOf(piece_, root + 10), 44);
                } else {
                    note(2 * kDivision, kDivision * 2, 2, keyOf(piece_, root + 8), 38);
                }
                break;
            case Accompaniment::Gallop:
                for (int beat = 0; beat < 4; ++beat) {
                    note(beat * kDivision, kDivision / 2 - 10, 1, beat % 2 ? fifth : bass, 96);
                    // The harmony fills the second half of the beat with two sixteenths, at 240
                    // and 360 ticks, after the bass note.
                    note(beat * kDivision + kDivision / 2, kDivision / 4, 2,
                         keyOf(piece_, root + 3), 64);
                    note(beat * kDivision + 3 * kDivision / 4, kDivision / 4, 2,
                         keyOf(piece_, root + 5), 60);
                    // The galloping hooves: da-da-dum on the toms.
                    note(beat * kDivision, 60, 9, 45, 100);
                    note(beat * kDivision + kDivision / 4, 60, 9, 47, 70);
                    note(beat * kDivision + kDivision / 2, 60, 9, 45, 84);
                }
                if (barInPhrase == 0)
                    note(0, 480, 9, 52, 70);
                break;
            case Accompaniment::Pastoral:
                note(0, kDivision - 20, 1, bass + 12, 70);
                note(kDivision, kDivision - 20, 1, keyOf(piece_, root - 2), 58);
                note(2 * kDivision, kDivision - 20, 1, keyOf(piece_, root - 3), 58);
                // The xylophone stays silent in the first and third bar of a phrase and answers in
                // the others with a falling line, steps 10, 8 and 7.
                if (barInPhrase % 2 == 1) {
                    note(0, kDivision / 2, 2, keyOf(piece_, root + 10), 50);
                    note(kDivision, kDivision / 2, 2, keyOf(piece_, root + 8), 46);
                    note(2 * kDivision, kDivision / 2, 2, keyOf(piece_, root + 7), 46);
                }
                break;
        }
    }

    // Held by reference, so the piece must outlive the composer. Those from pieces() do, being in
    // a static list.
    const Piece& piece_;
    Random random_;
    MidiTrack melody_;
    MidiTrack band_;
};

// The order counts: makeMusic() pairs each piece with the entry of kMusicTracks at the same index.
// The named initialisers have to follow the order of the fields in Piece, as C++ demands.
const std::array<Piece, 6>& pieces() {
    static const std::array<Piece, 6> list = {{
        // A festive tune on the shawm with woodblocks and cymbals.
        {.title = "Festival",
         .tempo = 132,
         .beatsPerBar = 4,
         .tonic = 55,
         .mode = kGong,
         .melodyProgram = 111,
         .lowIndex = 3,
         .highIndex = 12,
         .rhythms = {{4, 2, 2, 4, 4},
                     {2, 2, 2, 2, 4, 4},
                     {4, 4, 2, 2, 4},
                     {6, 2, 4, 4},
                     {2, 2, 4, 2, 2, 4}},
         .graceChance = 0.35,
         .band = Accompaniment::Festive,
         .form = "IAaBAaCaE",
         .seed = 101,
         .echoProgram = 73},
        // A slow flute song over harp and strings.
        {.title = "Willow Stream",
         .tempo = 72,
         .beatsPerBar = 4,
         .tonic = 57,
         .mode = kYu,
         .melodyProgram = 73,
         .lowIndex = 4,
         .highIndex = 12,
         .rhythms = {{8, 4, 4}, {12, 4}, {6, 2, 8}, {4, 4, 8}, {4, 2, 2, 8}},
         .graceChance = 0.5,
         .band = Accompaniment::Lyric,
         .form = "IAaBaE",
         .seed = 202,
         .echoProgram = 40},
        // A mountain song on the zither with pizzicato and woodblock.
        {.title = "Mountain Song",
         .tempo = 100,
         .beatsPerBar = 4,
         .tonic = 55,
         .mode = kZhi,
         .melodyProgram = 107,
         .lowIndex = 3,
         .highIndex = 12,
         .rhythms = {{4, 4, 4, 4}, {6, 2, 4, 4}, {4, 2, 2, 8}, {2, 2, 4, 4, 4}},
         .graceChance = 0.2,
         .band = Accompaniment::Mountain,
         .form = "IAaBaAE",
         .seed = 303,
         .echoProgram = 73},
        // Night over the lake: bamboo flute, a warm pad and bells.
        {.title = "Moon on the Lake",
         .tempo = 60,
         .beatsPerBar = 4,
         .tonic = 52,
         .mode = kShang,
         .melodyProgram = 77,
         .lowIndex = 4,
         .highIndex = 11,
         .rhythms = {{12, 4}, {8, 8}, {6, 2, 8}, {4, 4, 8}},
         .graceChance = 0.45,
         .band = Accompaniment::Night,
         .form = "IAaBaE",
         .seed = 404,
         .echoProgram = 46},
        // Galloping horses on the fiddle.
        {.title = "Galloping Horses",
         .tempo = 150,
         .beatsPerBar = 4,
         .tonic = 52,
         .mode = kYu,
         .melodyProgram = 110,
         .lowIndex = 3,
         .highIndex = 13,
         .rhythms = {{2, 2, 2, 2, 2, 2, 2, 2},
                     {2, 2, 2, 2, 4, 4},
                     {4, 2, 2, 2, 2, 4},
                     {1, 1, 2, 2, 2, 4, 4}},
         .graceChance = 0.15,
         .band = Accompaniment::Gallop,
         .form = "IAaBaCaBaE",
         .seed = 505,
         .echoProgram = 41},
        // A pastoral waltz: pan flute, guitar and xylophone.
        {.title = "Paddy Fields",
         .tempo = 88,
         .beatsPerBar = 3,
         .tonic = 60,
         .mode = kGong,
         .melodyProgram = 75,
         .lowIndex = 3,
         .highIndex = 12,
         .rhythms = {{4, 4, 4}, {6, 2, 4}, {8, 4}, {4, 2, 2, 4}},
         .graceChance = 0.3,
         .band = Accompaniment::Pastoral,
         .form = "IAaBaAaBaE",
         .seed = 606,
         .echoProgram = 71},
    }};
    return list;
}
}  // namespace

void makeMusic() {
    for (size_t i = 0; i < pieces().size(); ++i) {
        // A new composer for each piece, so neither notes nor the state of the random numbers
        // carry over, and changing one piece leaves the others as they were.
        Composer composer(pieces()[i]);
        saveBytes(composer.compose(), assetfile::kMusicTracks[i]);
    }
}

}  // namespace korvel::assetgen
