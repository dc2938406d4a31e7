// The cost of opening the New Jersey quarterly screen (NJ-927 and WR-30 worksheets) on a full
// client (250 employees working in New Jersey, the quarter posted): the window made, shown and
// laid out. Beside it what the window cannot do without, the gather of the quarter's wage list
// and the worksheet's amounts with no window at all.

#include "BenchmarkClient.h"
#include "client/PayDataModule.h"
#include "client/PayRecords.h"
#include "client/PayUtil.h"
#include "components/StateTables.h"
#include "forms/NJ927Worksheet.h"
#include "forms/ui/PayNJUDI.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void OpenScreen(benchmark::State& state)
{
    for (auto _ : state) {
        auto screen = std::make_unique<TFrmNJUDI>();
        screen->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(screen->Sheet.Lines.GrossWages);
        state.PauseTiming();
        screen.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenScreen)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void GatherQuarter(benchmark::State& state)
{
    for (auto _ : state) {
        NJ927Worksheet sheet;
        sheet.Gather();
        benchmark::DoNotOptimize(sheet.Lines.GrossWages);
    }
}
BENCHMARK(GatherQuarter)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The quarter's pay, a little different for everyone, in the month-, quarter- and year-to-date
// columns.
void AddEmployee(int n, int nj)
{
    EmployeeRecord& e = EmployeeRec;
    e = NewEmployeeRecord();
    e.LastName = QStringLiteral("Employee%1").arg(n);
    e.FirstName = QStringLiteral("Pat");
    e.FullName = QStringLiteral("Pat Employee%1").arg(n);
    e.SocSecNum = QStringLiteral("231-45-%1").arg(1000 + n);
    e.WorkState = QStringLiteral("NJ");
    e.WorkStateIndex = nj;
    e.BaseWeeks = 13;
    const double wages = 13 * (600.0 + n * 7.25);
    for (int c = kMonthToDateColumn; c <= kYearToDateColumn; ++c) {
        e.Wages[c] = wages;
        e.StateEarning[c] = e.UnempEarning[c] = e.UICompWages[c] = wages;
        e.DICompWages[c] = e.DisbEarnings[c] = wages;
        e.UnempTax[c] = wages * 0.00425;
        e.DisbTax[c] = wages * 0.0019;
    }
    UpdateTotalColumns(kMonthToDateColumn);
}

void CopyPagePicture()
{
    const QString shipped = QApplication::applicationDirPath() + QStringLiteral("/forms/FormNJ927Pg1.jpg");
    if (!QDir().mkpath(BenchmarkFile(QStringLiteral("forms")))
        || !QFile::copy(shipped, BenchmarkFile(QStringLiteral("forms/FormNJ927Pg1.jpg"))))
        Stop("The NJ-927 page picture could not be copied");
}

void MakeClient()
{
    TFrmDataModule& module = DataModule();
    if (!module.OpenClient(BenchmarkFile(QStringLiteral("BENCH.P26"))))
        Stop("The benchmark client did not open");
    CopyPagePicture();
    module.RaveProject.ProjectFile = QApplication::applicationDirPath() + QStringLiteral("/TAXFORMS.RAV");
    const int nj = StateCodeIndex(QStringLiteral("NJ")) + 1;
    CompanyRec.Name = QStringLiteral("Garden State Benchmarks");
    CompanyRec.State = QStringLiteral("NJ");
    CompanyRec.CurrentState = nj;
    CompanyRec.StateID2[nj] = QStringLiteral("123-456-789/000");
    CompanyRec.UnempTaxRate[nj] = 2.575;
    CompanyRec.DisbTaxRate[nj] = 0.5;
    CompanyRec.CurrentQuarter = 1;
    CompanyRec.QuarterEndDate = QStringLiteral("03/31/2026");
    CompanyRec.PayrollPosted = true;
    module.RSCompany.PostRec();
    for (int n = 0; n < kBenchmarkEmployees; ++n) {
        if (n > 0)
            module.RSEmployee.NewRec();
        AddEmployee(n, nj);
        module.RSEmployee.PostRec();
    }
}

} // namespace

int main(int argc, char** argv)
{
    return RunClientBenchmarks(argc, argv, BenchmarkApplication::Widgets, MakeClient);
}
