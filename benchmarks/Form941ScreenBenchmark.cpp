// Opening the Form 941 screen on a client of 250 employees (the most a client holds) with a pay
// run of the quarter posted, as the main window opens it: built, shown modally, closed with its
// Close button (which posts the company record, as every close does) and released. Beside it,
// the floor: what the screen computes when it shows, without the window: the quarter's employee
// totals gathered into the return and its lines and deposit boxes worked out.
//
// The first form screen or printout of a run parses the report project, and the first screen
// showing a page decodes its picture; later ones share both. Form941ScreenOpen is the steady
// state: that work is done before its clock starts. Form941ScreenFirstOpen, run first and once,
// is the open that pays it, with Qt's own set-up of the run's first window.
//
// The offscreen platform warns on stderr for every window shown; run with 2>/dev/null.

#include "BenchmarkClient.h"
#include "client/PayDataModule.h"
#include "client/PayRecords.h"
#include "components/StateTables.h"
#include "forms/Form941Return.h"
#include "forms/ui/Form941.h"
#include "forms/ui/FormLaunchers.h"
#include "payroll/AutoProcessing.h"
#include "payroll/Posting.h"
#include "platform/AppMessageBox.h"
#include "platform/Registry.h"
#include "platform/ui/ShowModal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

int gScreensShown = 0;

// Closes the shown screen with its Close button, as the user would.
void CloseForm941Screen(QDialog& shown)
{
    auto* screen = dynamic_cast<TFrm941*>(&shown);
    if (!screen)
        Stop("Another window opened in place of the Form 941 screen");
    ++gScreensShown;
    screen->BtnClose->click();
}

// One open and close as the menu does it; false when the screen did not show.
bool OpenAndCloseForm941Screen()
{
    const int before = gScreensShown;
    OpenFormScreen<TFrm941>();
    return gScreensShown == before + 1;
}

void Form941ScreenFirstOpen(benchmark::State& state)
{
    for (auto _ : state) {
        if (!OpenAndCloseForm941Screen()) {
            state.SkipWithError("the Form 941 screen did not open");
            return;
        }
    }
}
BENCHMARK(Form941ScreenFirstOpen)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

void Form941ScreenOpen(benchmark::State& state)
{
    if (!OpenAndCloseForm941Screen()) {
        state.SkipWithError("the Form 941 screen did not open");
        return;
    }
    for (auto _ : state)
        OpenAndCloseForm941Screen();
}
BENCHMARK(Form941ScreenOpen)->Unit(benchmark::kMillisecond);

void Form941GatherAndLines(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(GatherForm941Totals(CompanyRec));
        CalcForm941Lines(CompanyRec);
        SetForm941DepositBoxes(CompanyRec);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Form941GatherAndLines)->Unit(benchmark::kMillisecond);

// Paid weekly in Texas (no state income tax), a little different for everyone.
EmployeeRecord MakeEmployee(int n)
{
    EmployeeRecord e = NewEmployeeRecord();
    e.FullName = QStringLiteral("Employee %1").arg(n);
    e.LastName = QStringLiteral("Employee%1").arg(n);
    e.SocSecNum = QStringLiteral("231-45-%1").arg(1000 + n);
    e.Frequency = 1;
    e.Married = n % 2 == 0;
    e.Single = n % 2 == 1;
    e.WorkState = QStringLiteral("TX");
    e.WorkStateIndex = StateCodeIndex(e.WorkState) + 1;
    e.RegularRate = 15 + n % 40;
    e.StdRegTime = 40;
    e.StdOverTime = n % 4;
    e.OverTimeRate = e.RegularRate * 1.5;
    e.Tips[kCurrentColumn] = n % 9 == 0 ? 120 : 0;
    return e;
}

// The report project and the Form 941 page pictures, as the build ships them beside the program,
// copied into the benchmark's program folder.
void CopyShippedForm941()
{
    const QString shipped = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const QString program = BenchmarkFile(QString());
    if (!QDir().mkpath(program + QStringLiteral("forms")))
        Stop("Cannot create the benchmark's forms folder");
    for (const QString& name : {QStringLiteral("TAXFORMS.RAV"), QStringLiteral("forms/Form941Pg1.jpg"),
                               QStringLiteral("forms/Form941Pg2.jpg")}) {
        if (!QFile::copy(shipped + name, program + name))
            Stop("Cannot copy the shipped forms; build the report_project target");
    }
}

// A named company with its EIN, and its first weekly pay run of the year computed and posted for
// everyone.
void BuildPostedClient()
{
    if (!DataModule().OpenClient(BenchmarkFile(QStringLiteral("BENCH.P26"))))
        Stop("The benchmark client did not open");
    CompanyRec.Name = QStringLiteral("Benchmark Manufacturing");
    CompanyRec.FederalID = QStringLiteral("12-3456789");
    CompanyRec.Address = QStringLiteral("1 Main St");
    CompanyRec.City = QStringLiteral("Austin");
    CompanyRec.State = QStringLiteral("TX");
    CompanyRec.ZipCode = QStringLiteral("78701");
    LayDownWeeklyPayrollClient(MakeEmployee);
    AutomaticProcessing();
    PostPayroll();
    if (!CompanyRec.PayrollPosted || CompanyRec.CurrentQuarter != 1)
        Stop("The benchmark's pay run was not posted");
}

} // namespace

int main(int argc, char** argv)
{
    return RunClientBenchmarks(argc, argv, BenchmarkApplication::Widgets, [] {
        SetMessageBoxHandler([](const QString&, const QString&, int) { return static_cast<int>(IdOk); });
        PostingConfirmation = [] { return true; };
        AppRegistry = std::make_unique<Registry>();
        RegistryRoot = QStringLiteral("Software\\Ledgora\\2026\\");
        CopyShippedForm941();
        BuildPostedClient();
        SetModalHook(CloseForm941Screen);
    });
}
