// Opening a client of 250 employees (the most a client holds) as the main window does, without
// the window: the two files opened and the menu state counted from one walk of the employees.
// Beside it, the floor: reading both files once with plain reads.

#include "BenchmarkClient.h"
#include "client/ClientMenuState.h"
#include "client/ClientFileCopy.h"
#include "client/PayDataModule.h"
#include "client/PayRecords.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

QString clientFile;

void OpenClientWithMenuState(benchmark::State& state)
{
    TFrmDataModule& module = DataModule();
    for (auto _ : state) {
        if (!module.OpenClient(clientFile)) {
            state.SkipWithError("the benchmark client did not open");
            return;
        }
        benchmark::DoNotOptimize(ComputeMenuStates(CurrentClientMenuState()));
        module.RSEmployee.CloseRecSet();
    }
}
BENCHMARK(OpenClientWithMenuState)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void ReadBothFiles(benchmark::State& state)
{
    const ClientFilePair files = ClientFilesOf(clientFile);
    for (auto _ : state) {
        for (const QString& path : {files.employee, files.company}) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                state.SkipWithError("a client file did not open");
                return;
            }
            benchmark::DoNotOptimize(file.readAll());
        }
    }
}
BENCHMARK(ReadBothFiles)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// A client whose employees all have a rate and amounts in every column, so every count walks
// to the end and finds something.
void MakeClient()
{
    TFrmDataModule& module = DataModule();
    if (!module.OpenClient(clientFile))
        Stop("The benchmark client did not open");
    for (int n = 0; n < kBenchmarkEmployees; ++n) {
        if (n > 0)
            module.RSEmployee.NewRec();
        EmployeeRec.FullName = QStringLiteral("Employee %1").arg(n);
        EmployeeRec.RegularRate = 15 + n % 40;
        for (int column = kCurrentColumn; column <= kYearToDateColumn; ++column)
            EmployeeRec.GrossWages[column] = 100.0 * (n + 1) * column;
        module.RSEmployee.PostRec();
    }
    module.RSEmployee.CloseRecSet();
}

} // namespace

int main(int argc, char** argv)
{
    return RunClientBenchmarks(argc, argv, BenchmarkApplication::Core, [] {
        clientFile = BenchmarkFile(QStringLiteral("BENCH.P26"));
        MakeClient();
    });
}
