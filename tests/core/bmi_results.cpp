// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the calculation gives for a corpus of inputs, as one line each: both numbers read
// (their bits), the result line or the failure, and the guidance. The same program built on the
// x87, with the arithmetic in software, and for other CPUs must give the very same lines; it
// prints them (--print) or their fingerprint, which --expect compares.
//   bmi_results [--print | --expect <fingerprint>] <corpus folder>...
// A corpus file holds the fuzzers' input (fuzz_input.h): two separators, a length byte, the
// weight and height texts. After the files come generated cases aimed at where the arithmetic is hard.
#include "fuzz_input.h"
#include "korpometer/behaviour/adult_guidance.h"
#include "korpometer/core/bmi.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

using korpometer::NumberFormatSettings;

struct Case {
    NumberFormatSettings settings;
    std::string weight;
    std::string height;
};

std::string Escaped(const std::string& text) {
    std::string out;
    for (const unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out.push_back(static_cast<char>(c));
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out;
}

std::string Bits(korpometer::Extended x) {
#if KORPOMETER_SOFTWARE_EXTENDED
    const korpometer::SoftExtended soft = x;
#else
    const korpometer::SoftExtended soft = korpometer::SoftExtended::FromX87(x);
#endif
    char text[32];
    std::snprintf(text, sizeof text, "%04x:%016llx", soft.SignAndExponent(), static_cast<unsigned long long>(soft.Significand()));
    return text;
}

template <typename Compute> std::string OrFailure(Compute compute) {
    try {
        return compute();
    } catch (const korpometer::CalcError& error) {
        return std::string("fails: ") + error.what();
    }
}

std::string Line(const Case& c) {
    const std::string settings{c.settings.decimalSeparator, c.settings.thousandsSeparator};
    std::string line = Escaped(settings) + "\t" + Escaped(c.weight) + "\t" + Escaped(c.height);
    for (const std::string* text : {&c.weight, &c.height}) {
        line += "\t" + OrFailure([&] { return Bits(korpometer::TextToNumber(*text, c.settings)); });
    }
    line += "\t" + OrFailure([&] {
        const korpometer::BmiTerms terms = korpometer::ComputeBmiTerms(c.weight, c.height, c.settings);
        return korpometer::BmiResultLine(terms, c.settings) + "\t" + korpometer::AdultGuidance(terms, c.settings);
    });
    return line;
}

std::vector<Case> CorpusFiles(const char* folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<Case> cases;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        FuzzInput input;
        if (!SplitFuzzInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), input)) continue;
        cases.push_back({input.settings, std::string(input.first), std::string(input.second)});
    }
    return cases;
}

// Inputs where the arithmetic is hard: long digit strings whose 29th digit is a tie, values at
// the ends of the range and among the subnormals, BMIs that are whole numbers and a half, BMIs
// next to a half of a tenth (where the guidance rounds), and ordinary figures.
class Generator {
public:
    Case Next() {
        const NumberFormatSettings settings = Below(2) ? NumberFormatSettings{',', '.'} : NumberFormatSettings{'.', ','};
        const auto inFormat = [&](std::string text) {
            for (char& c : text) {
                if (c == '.') c = settings.decimalSeparator;
            }
            return text;
        };
        std::string weight, height;
        // One random draw per statement: the order in which an expression's operands are
        // evaluated differs between compilers and CPUs, and the corpus must not.
        switch (Below(6)) {
        case 0: { // 28 digits, a 29th of 5, then nothing or a last digit that breaks the tie
            const std::string whole = Digits(1 + Below(3));
            const std::string fraction = Digits(27 - Below(3));
            const bool tie = Below(2) == 0;
            weight = whole + "." + fraction + "5" + (tie ? "" : "000" + Digits(1));
            const std::string heightWhole = Digits(3);
            height = heightWhole + "." + Digits(26) + "5";
            break;
        }
        case 1: { // near the top of the range, and among the subnormals
            const std::string weightDigits = Digits(1 + Below(20));
            weight = weightDigits + "e" + std::to_string(4900 + Below(40));
            const std::string heightDigits = Digits(1 + Below(20));
            const bool subnormal = Below(2) == 0;
            height = heightDigits + "e-" + std::to_string(subnormal ? 4925 + Below(45) : 2460 + Below(20));
            break;
        }
        case 2: { // heights whose squared metres are exact, and weights (2k + 1) h^2 / 20000 that
                  // make the BMI exactly k + 1/2, in hundred-thousandths
            static const long long kExactHeights[] = {25, 50, 100, 200, 400};
            const long long h = kExactHeights[Below(std::size(kExactHeights))];
            const long long hundredThousandths = (2 * Below(1000) + 1) * h * h * 5;
            const std::string fraction = std::to_string(100000 + hundredThousandths % 100000).substr(1);
            weight = std::to_string(hundredThousandths / 100000) + "." + fraction;
            height = std::to_string(h);
            break;
        }
        case 3: { // a weight of tenths at 200 cm: the BMI next to a half of a tenth
            height = "200";
            const std::string whole = std::to_string(Below(600));
            const std::string tenths = std::to_string(Below(10));
            weight = whole + "." + tenths + Digits(Below(3));
            break;
        }
        case 4: { // ordinary figures
            weight = std::to_string(20 + Below(200));
            if (Below(2)) weight += "." + Digits(1 + Below(3));
            height = std::to_string(100 + Below(120));
            if (Below(2)) height += "." + Digits(1 + Below(2));
            break;
        }
        default: {
            static const char* const kOdd[] = {"inf", "-inf", "nan", "0", "-0", "", "e5", "1e99999", "1e-99999",
                                               "9223372036854775807.5", "-9223372036854775808", "0.0001", "1e-4940"};
            weight = kOdd[Below(std::size(kOdd))];
            height = kOdd[Below(std::size(kOdd))];
            break;
        }
        }
        if (Below(10) == 0) weight = "-" + weight;
        return {settings, inFormat(weight), inFormat(height)};
    }

private:
    int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
    std::string Digits(int count) {
        std::string digits;
        for (int i = 0; i < count; ++i) digits.push_back(static_cast<char>('0' + (i == 0 ? 1 + Below(9) : Below(10))));
        return digits;
    }

    std::mt19937_64 random_{20261214};
};

constexpr int kGeneratedCases = 200000;

// FNV-1a over the lines: a fingerprint to compare, not a protection.
std::uint64_t Fingerprint(std::uint64_t hash, const std::string& line) {
    for (const unsigned char c : line + "\n") hash = (hash ^ c) * 0x100000001b3u;
    return hash;
}

} // namespace

int main(int argc, char* argv[]) {
    bool print = false;
    std::string expected;
    int first = 1;
    if (argc > 1 && std::string(argv[1]) == "--print") {
        print = true;
        first = 2;
    } else if (argc > 2 && std::string(argv[1]) == "--expect") {
        expected = argv[2];
        first = 3;
    }
    std::vector<Case> cases;
    for (int i = first; i < argc; ++i) {
        const std::vector<Case> files = CorpusFiles(argv[i]);
        cases.insert(cases.end(), files.begin(), files.end());
    }
    Generator generator;
    for (int i = 0; i < kGeneratedCases; ++i) cases.push_back(generator.Next());

    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const Case& c : cases) {
        const std::string line = Line(c);
        if (print) std::printf("%s\n", line.c_str());
        hash = Fingerprint(hash, line);
    }
    char fingerprint[24];
    std::snprintf(fingerprint, sizeof fingerprint, "%016llx", static_cast<unsigned long long>(hash));
    std::fprintf(print ? stderr : stdout, "%zu cases, fingerprint %s\n", cases.size(), fingerprint);
    if (!expected.empty() && expected != fingerprint) {
        std::fprintf(stderr, "expected fingerprint %s: the results differ from the x87's (compare the lines with --print)\n", expected.c_str());
        return 1;
    }
    return 0;
}
