/*
 * Builds the benchmark client before the runs: RunClientBenchmarks gets a GUI application and a
 * setup step that opens BENCH.P26, lets fillCompany fill the company record, posts it, then adds
 * each employee makeEmployee returns.
 */
#include "PrintoutBenchmark.h"

#include "BenchmarkClient.h"
#include "client/PayDataModule.h"
#include "client/PayRecords.h"

namespace {

void BuildClient(const std::function<void()>& fillCompany, const std::function<EmployeeRecord(int n)>& makeEmployee)
{
    TFrmDataModule& module = DataModule();
    if (!module.OpenClient(BenchmarkFile(QStringLiteral("BENCH.P26"))))
        Stop("The benchmark client did not open");
    fillCompany();
    module.RSCompany.PostRec();
    AddBenchmarkEmployees(makeEmployee);
}

} // namespace

int RunPrintoutBenchmarks(int argc, char** argv, const std::function<void()>& fillCompany,
                          const std::function<EmployeeRecord(int n)>& makeEmployee)
{
    return RunClientBenchmarks(argc, argv, BenchmarkApplication::Gui,
                               [&] { BuildClient(fillCompany, makeEmployee); });
}
