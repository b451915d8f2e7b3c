// The three voice sets, spoken by espeak-ng's Mandarin voice that reads pinyin as pinyin:
// a man, a woman and a child, each saying the 20 kinds (小一 … 小十, 大一 … 大十) and the six
// calls. Several espeak-ng processes run at once; every result is trimmed and levelled.
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/AssetFiles.h"
#include "assets/Jobs.h"
#include "assets/Wave.h"

namespace korvel::assetgen {

namespace {
struct Speaker {
    const char* prefix;
    QStringList arguments;  // voice, pitch and speed
};

const std::array<Speaker, 3>& speakers() {
    static const std::array<Speaker, 3> list = {{
        {assetfile::kVoicePrefixes[0], {"-v", "cmn-latn-pinyin+m3", "-p", "38", "-s", "150"}},
        {assetfile::kVoicePrefixes[1], {"-v", "cmn-latn-pinyin+f3", "-p", "62", "-s", "150"}},
        {assetfile::kVoicePrefixes[2], {"-v", "cmn-latn-pinyin+f5", "-p", "99", "-s", "165"}},
    }};
    return list;
}

struct Utterance {
    std::string name;  // file name after the prefix
    QString text;
};

// 拾 is read as a neutral-tone syllable, so the ten is always spoken from its pinyin.
std::vector<Utterance> utterances() {
    static const char* numbers[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
    std::vector<Utterance> list;
    for (int kind = 1; kind <= 20; ++kind) {
        const int number = (kind - 1) % 10 + 1;
        const QString size = QString::fromUtf8(kind <= 10 ? "xiao3 " : "da4 ");
        const QString digit =
            number == 10 ? QString("shi2") : QString::fromUtf8(numbers[number - 1]);
        list.push_back({std::to_string(kind) + ".WAV", size + digit});
    }
    const char* calls[][2] = {{"提.WAV", "ti2"},   {"跑.WAV", "pao3"}, {"粑块.WAV", "ba1 kuai4"},
                              {"碰.WAV", "peng4"}, {"偎.WAV", "wei1"}, {"胡.WAV", "hu2"}};
    for (const auto& call : calls) {
        list.push_back({call[0], QString::fromUtf8(call[1])});
    }
    return list;
}

int syllables(const QString& text) {
    int count = 0;
    for (const QString& token : text.split(' ', Qt::SkipEmptyParts)) {
        count += token.at(0).unicode() < 128 ? 1 : static_cast<int>(token.size());
    }
    return count;
}

// The pinyin voice spells what it cannot read as letters; a text read as Mandarin gives one
// toned syllable (a tone number in the phonemes) per character or pinyin syllable.
void checkReadAsMandarin(const QString& text) {
    QProcess espeak;
    espeak.start("espeak-ng", {"-v", "cmn-latn-pinyin", "-q", "-x", text});
    if (!espeak.waitForFinished(30000) || espeak.exitCode() != 0) {
        throw std::runtime_error("espeak-ng could not read " + text.toStdString());
    }
    const QString phonemes = QString::fromUtf8(espeak.readAllStandardOutput());
    int tones = 0;
    static const QRegularExpression tone("[0-9]{2,3}[A-Za-z]*_");
    for (auto it = tone.globalMatch(phonemes); it.hasNext(); it.next()) {
        ++tones;
    }
    if (tones != syllables(text) || phonemes.contains("(en)")) {
        throw std::runtime_error("espeak-ng does not read \"" + text.toStdString() +
                                 "\" as Mandarin: " + phonemes.trimmed().toStdString());
    }
}

struct Job {
    std::string literal;
    QStringList arguments;
    std::unique_ptr<QProcess> process;
};

void finish(Job& job) {
    if (!job.process->waitForFinished(60000) || job.process->exitStatus() != QProcess::NormalExit ||
        job.process->exitCode() != 0) {
        throw std::runtime_error("espeak-ng failed for " + job.literal + ": " +
                                 job.process->readAllStandardError().toStdString());
    }
    const QByteArray out = job.process->readAllStandardOutput();
    auto wave = decodeWave(std::string(out.constData(), static_cast<size_t>(out.size())));
    if (!wave || wave->samples.empty()) {
        throw std::runtime_error("espeak-ng gave no wave for " + job.literal);
    }
    trimAndNormalise(*wave, 0.9f);
    saveWave(*wave, job.literal);
}
}  // namespace

void makeVoices() {
    for (const Utterance& u : utterances()) {
        checkReadAsMandarin(u.text);
    }
    std::vector<Job> jobs;
    for (const Speaker& speaker : speakers()) {
        for (const Utterance& u : utterances()) {
            QStringList arguments = speaker.arguments;
            arguments << "--stdout" << u.text;
            jobs.push_back({std::string(speaker.prefix) + u.name, arguments, nullptr});
        }
    }
    constexpr size_t kParallel = 8;
    size_t done = 0;
    for (size_t started = 0; started < jobs.size(); ++started) {
        if (started - done >= kParallel) {
            finish(jobs[done++]);
        }
        jobs[started].process = std::make_unique<QProcess>();
        jobs[started].process->start("espeak-ng", jobs[started].arguments);
    }
    while (done < jobs.size()) {
        finish(jobs[done++]);
    }
}

}  // namespace korvel::assetgen
