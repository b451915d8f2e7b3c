/*
 * Loads test assets from disk and reduces them to values a test can compare: pictures, cells cut
 * from a sheet, 16-bit PCM samples and a summary of a MIDI file. The two sound parsers work on the
 * whole file held in a string and check each length against its end before reading there. They
 * share the byte-order helpers, little-endian for WAVE and big-endian for MIDI. A file they can't
 * accept gives an empty optional, never a partial result.
 */
#include "tests/assets/AssetReaders.h"

#include <QString>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/ProgramPaths.h"

namespace korvel::testing {

// Binary mode keeps the bytes unchanged. A file that can't be opened gives an empty string, which
// readPcmWave then refuses as shorter than 44 bytes.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A picture that can't be read comes back as a null QImage, so callers have to test for that.
QImage loadPicture(const std::string& literal) {
    return QImage(QString::fromStdString(programPath(literal).string()));
}

// Cells are numbered from 0, left to right and then down. On a 400 by 200 sheet with 2 rows and 4
// columns, index 6 is column 2 of row 1, copied from (200, 100) at 100 by 100. Pixels left over by
// the integer division belong to no cell.
QImage cell(const QImage& sheet, int rows, int columns, int index) {
    const int w = sheet.width() / columns;
    const int h = sheet.height() / rows;
    return sheet.copy((index % columns) * w, (index / columns) * h, w, h);
}

double PcmWave::rms() const {
    double sum = 0;
    for (double s : samples) {
        sum += s * s;
    }
    // No samples count as silence, which also avoids dividing by zero.
    return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

namespace {
// Starts at the highest byte, which is stored last: 34 12 gives 0x1234. The caller must have
// checked that the bytes exist. The cast to unsigned char keeps bytes from 0x80 up from being
// sign-extended.
unsigned le(const std::string& b, size_t at, int bytes) {
    unsigned v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    }
    return v;
}
unsigned be(const std::string& b, size_t at, int bytes) {
    unsigned v = 0;
    for (int i = 0; i < bytes; ++i) {
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    }
    return v;
}
}  // namespace

std::optional<PcmWave> readPcmWave(const std::filesystem::path& path) {
    const std::string b = readFile(path);
    // The size is tested first, so the reads at fixed offsets stay inside the string.
    if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        return std::nullopt;
    }
    PcmWave wave;
    int bits = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const size_t size = le(b, at + 4, 4);
        const size_t body = at + 8;
        // A chunk that claims more bytes than the file holds means a truncated file, and is
        // refused.
        if (body + size > b.size()) {
            return std::nullopt;
        }
        if (id == "fmt ") {
            // Format 1 is uncompressed PCM; its fields take up 16 bytes.
            if (size < 16 || le(b, body, 2) != 1) {
                return std::nullopt;
            }
            wave.channels = static_cast<int>(le(b, body + 2, 2));
            wave.rate = static_cast<int>(le(b, body + 4, 4));
            bits = static_cast<int>(le(b, body + 14, 2));
        } else if (id == "data") {
            // Both values are still 0 until a format chunk has been read, so this also refuses
            // data that comes before its format.
            if (bits != 16 || wave.channels < 1) {
                return std::nullopt;
            }
            const size_t frame = static_cast<size_t>(wave.channels) * 2;
            // Keeps the first channel only: a stereo frame is 4 bytes, of which the first 2 are
            // read. An incomplete last frame is dropped. Dividing by 32768 maps -32768 to -1.0 and
            // keeps the maximum just under 1.
            for (size_t i = 0; i + frame <= size; i += frame) {
                const auto v = static_cast<int16_t>(le(b, body + i, 2));
                wave.samples.push_back(v / 32768.0);
            }
            return wave;
        }
        // Chunks start at even offsets, so an odd size is followed by a padding byte: a 5-byte
        // body at 44 puts the next chunk at 50.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

std::optional<MidiSummary> readMidi(const std::string& b) {
    if (b.size() < 14 || b.compare(0, 4, "MThd") != 0 || be(b, 4, 4) != 6) {
        return std::nullopt;
    }
    MidiSummary summary;
    summary.format = static_cast<int>(be(b, 8, 2));
    const unsigned declared = be(b, 10, 2);
    const unsigned division = be(b, 12, 2);
    // With the top bit set, the division counts SMPTE frames instead of ticks per beat, which the
    // seconds below can't use. Zero would be a divisor there.
    if (division == 0 || (division & 0x8000) != 0) {
        return std::nullopt;
    }
    // Shared by the tracks and sorted by tick, because each track counts from 0 again and may add
    // tempos earlier than those already found.
    std::map<unsigned long, double> tempoAt;  // tick -> microseconds per beat
    unsigned long lastTick = 0;
    size_t at = 14;
    while (at + 8 <= b.size()) {
        if (b.compare(at, 4, "MTrk") != 0) {
            return std::nullopt;
        }
        const size_t length = be(b, at + 4, 4);
        size_t p = at + 8;
        const size_t end = p + length;
        if (end > b.size()) {
            return std::nullopt;
        }
        unsigned long tick = 0;
        unsigned status = 0;
        bool ended = false;
        // Reads a variable-length number, 7 bits per byte with the top bit meaning that more
        // follow: 81 48 gives 1 * 128 + 72 = 200. Fails at the track's end or when a fourth byte
        // still asks for more.
        auto variable = [&](unsigned long& value) {
            value = 0;
            for (int i = 0; i < 4; ++i) {
                if (p >= end) {
                    return false;
                }
                const auto c = static_cast<unsigned char>(b[p++]);
                value = (value << 7) | (c & 0x7F);
                if ((c & 0x80) == 0) {
                    return true;
                }
            }
            return false;
        };
        while (p < end && !ended) {
            unsigned long delta = 0;
            if (!variable(delta) || p >= end) {
                return std::nullopt;
            }
            tick += delta;
            unsigned c = static_cast<unsigned char>(b[p]);
            // A byte below 0x80 isn't a status: it is the first data byte of an event that reuses
            // the previous status, so p stays on it.
            if (c & 0x80) {
                status = c;
                ++p;
            } else if (status == 0) {
                return std::nullopt;  // running status with nothing to run on
            }
            if (status == 0xFF) {
                if (p >= end)
                    return std::nullopt;
                const unsigned type = static_cast<unsigned char>(b[p++]);
                unsigned long size = 0;
                if (!variable(size) || p + size > end) {
                    return std::nullopt;
                }
                // The tempo is in microseconds per beat, so 500000 gives 120 beats a minute. A
                // second tempo at the same tick replaces the first in the map, while the list
                // keeps both.
                if (type == 0x51 && size == 3) {
                    const double micro = be(b, p, 3);
                    tempoAt[tick] = micro;
                    summary.tempos.push_back(60000000.0 / micro);
                }
                ended = type == 0x2F;
                p += size;
                // Meta and system exclusive events cancel running status, so the next event must
                // bring its own.
                status = 0;
            } else if (status == 0xF0 || status == 0xF7) {
                unsigned long size = 0;
                if (!variable(size) || p + size > end) {
                    return std::nullopt;
                }
                p += size;
                status = 0;
            } else {
                const unsigned kind = status & 0xF0;
                const int channel = static_cast<int>(status & 0x0F);
                // Program change and channel pressure carry one data byte, the other channel
                // messages two.
                const size_t dataBytes = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
                if (p + dataBytes > end) {
                    return std::nullopt;
                }
                const unsigned key = static_cast<unsigned char>(b[p]);
                const unsigned velocity = dataBytes == 2 ? static_cast<unsigned char>(b[p + 1]) : 0;
                if ((key & 0x80) || (velocity & 0x80)) {
                    return std::nullopt;
                }
                if (kind == 0x90 && velocity > 0) {
                    summary.noteChannels.insert(channel);
                    // Channel 9, counted from 0, is percussion, where keys select instruments
                    // rather than pitches.
                    if (channel != 9) {
                        summary.pitchClasses.insert(static_cast<int>(key % 12));
                    }
                    ++summary.notes;
                }
                // Only note events move the end of the music, so controllers or a late
                // end-of-track add no length.
                if (kind == 0x80 || (kind == 0x90 && velocity == 0) || kind == 0x90) {
                    lastTick = std::max(lastTick, tick);
                }
                p += dataBytes;
            }
        }
        // The end-of-track event must be present and fill the chunk exactly.
        if (!ended || p != end) {
            return std::nullopt;
        }
        ++summary.tracks;
        at = end;
    }
    if (summary.tracks != static_cast<int>(declared) || at != b.size()) {
        return std::nullopt;
    }
    // Seconds to the last note event through the tempo map (120 beats a minute until the first).
    double seconds = 0;
    unsigned long from = 0;
    double micro = 500000;
    // Adds up the stretches between tempo changes. With 480 ticks a beat, 500000 until tick 960
    // and 250000 until the last note at 1920, this gives 1 + 0.5 = 1.5 seconds. Stopping at
    // lastTick keeps the unsigned subtraction after the loop from wrapping.
    for (const auto& [tick, value] : tempoAt) {
        if (tick >= lastTick) {
            break;
        }
        seconds += static_cast<double>(tick - from) / division * micro / 1e6;
        from = tick;
        micro = value;
    }
    seconds += static_cast<double>(lastTick - from) / division * micro / 1e6;
    summary.seconds = seconds;
    return summary;
}

}  // namespace korvel::testing
