// SPDX-License-Identifier: GPL-3.0-or-later
// Click to result in the real window, in-process on the offscreen platform: "Berechnen"
// through Button1Click until Label2 holds the line, and one spinner step.
#include "Unit1.h"

#include "korpometer/behaviour/number_format.h"
#include "number_formats.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

struct Window {
    korpometer::NumberFormat numberFormat{[] { return korpometer::test::kGerman; }};
    TForm1 form{numberFormat};
    QLineEdit* weight = form.findChild<QLineEdit*>("Edit1");
    QLineEdit* height = form.findChild<QLineEdit*>("Edit2");
    QLabel* resultLine = form.findChild<QLabel*>("Label2");

    Window() { form.show(); }
};

void BerechnenClick(benchmark::State& state) {
    Window window;
    window.weight->setText(QStringLiteral("72,5"));
    window.height->setText(QStringLiteral("180"));
    for (auto _ : state) {
        window.resultLine->clear();
        window.form.Button1Click(nullptr);
        benchmark::DoNotOptimize(window.resultLine->text().size());
    }
    if (window.resultLine->text() != QStringLiteral("Dein BMI beträgt: 22")) state.SkipWithError("wrong result line");
}
BENCHMARK(BerechnenClick);

// The changing handler alone: the spinner's reading of the box and the write into it.
void UpDown1Changing(benchmark::State& state) {
    Window window;
    window.height->setText(QStringLiteral("175"));
    bool allowChange = true;
    for (auto _ : state) window.form.UpDown1Changing(nullptr, allowChange);
}
BENCHMARK(UpDown1Changing);

// A whole step as the Up key in the height box makes it, back and forth between 175 and 176.
void SpinnerStepByKey(benchmark::State& state) {
    Window window;
    window.height->setText(QStringLiteral("175"));
    bool up = true;
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, up ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(window.height, &key);
        up = !up;
    }
}
BENCHMARK(SpinnerStepByKey);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
