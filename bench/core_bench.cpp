// SPDX-License-Identifier: GPL-3.0-or-later
// What exactness costs: the whole result line and the number reading beside the C library's
// strtold on the same texts.
#include "korpometer/core/bmi.h"
#include "number_formats.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

using korpometer::test::kEnglish;
using korpometer::test::kGerman;

const std::string kLongWeight = "72,50000000000000000000000000001";
const std::string kLongHeight = "180,0000000000000000000000000000001";

void BmiResultLineTypical(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(korpometer::BmiResultLine("72,5", "180", kGerman));
}
BENCHMARK(BmiResultLineTypical);

void BmiResultLineLongDigits(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(korpometer::BmiResultLine(kLongWeight, kLongHeight, kGerman));
}
BENCHMARK(BmiResultLineLongDigits);

// The same texts for both readers, in the C locale's format that strtold expects.
const char* const kTexts[] = {"72.5", "180", "0.1", "123456.789e-3", "3.141592653589793238462643383279", "1e-4000"};

void TextToNumberReading(benchmark::State& state) {
    const char* text = kTexts[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(korpometer::TextToNumber(text, kEnglish));
    state.SetLabel(text);
}
BENCHMARK(TextToNumberReading)->DenseRange(0, std::size(kTexts) - 1);

void StrtoldReading(benchmark::State& state) {
    const char* text = kTexts[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(std::strtold(text, nullptr));
    state.SetLabel(text);
}
BENCHMARK(StrtoldReading)->DenseRange(0, std::size(kTexts) - 1);

} // namespace
