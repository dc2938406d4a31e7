/*
 * Gives each benchmark program a client of its own in a temporary folder. RunClientBenchmarks
 * makes the folder, points home, settings and the program folder there, and builds the Qt
 * application the caller asks for. It then loads the federal table and keeps a data module alive
 * while prepareClient lays the client down and the benchmarks run. BenchmarkFile names files in
 * that folder, so it works only after RunClientBenchmarks has begun.
 */
#include "BenchmarkClient.h"

#include "client/PayDataModule.h"
#include "client/PayRecords.h"
#include "client/TaxTableFiles.h"
#include "platform/Exceptions.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

QString gFolder;

void UseTemporaryFolders(const QTemporaryDir& folder)
{
    qputenv("HOME", folder.path().toLocal8Bit());
    qputenv("LEDGORA_CONFIG_DIR", folder.filePath(QStringLiteral("config")).toLocal8Bit());
    // Ends in a slash, so a file name joins straight onto the program folder.
    qputenv("LEDGORA_PROGRAM_DIR", (folder.path() + QStringLiteral("/")).toLocal8Bit());
    qunsetenv("XDG_DATA_HOME");
}

std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv, BenchmarkApplication application)
{
    if (application == BenchmarkApplication::Core)
        return std::make_unique<QCoreApplication>(argc, argv);
    // This is set before the GUI application is built, because the application picks its platform
    // when it is built; a platform the caller already chose is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (application == BenchmarkApplication::Widgets)
        return std::make_unique<QApplication>(argc, argv);
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

void Stop(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

QString BenchmarkFile(const QString& name)
{
    return gFolder + QLatin1Char('/') + name;
}

int RunClientBenchmarks(int argc, char** argv, BenchmarkApplication application,
                        const std::function<void()>& prepareClient)
{
    // Declared before the application, so at return the application is destroyed first and the
    // folder is removed last.
    QTemporaryDir folder;
    if (!folder.isValid())
        Stop("Cannot create a temporary folder");
    gFolder = folder.path();
    UseTemporaryFolders(folder);
    const std::unique_ptr<QCoreApplication> app = MakeApplication(argc, argv, application);

    try {
        ResetClientState();
        LoadFederalTable(QCoreApplication::applicationDirPath() + QStringLiteral("/LEDGORA.FTT"), FederalTaxRec);
        // The module lives until the benchmarks finish, so prepareClient and every benchmark run
        // while it exists.
        TFrmDataModule module;
        prepareClient();
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    } catch (const Exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}

void AddBenchmarkEmployees(const std::function<EmployeeRecord(int n)>& makeEmployee)
{
    TFrmDataModule& module = DataModule();
    for (int n = 0; n < kBenchmarkEmployees; ++n) {
        // The first employee fills the record that is already current; each later employee starts
        // a new record.
        if (n > 0)
            module.RSEmployee.NewRec();
        EmployeeRec = makeEmployee(n);
        module.RSEmployee.PostRec();
    }
}

void LayDownWeeklyPayrollClient(const std::function<EmployeeRecord(int n)>& makeEmployee)
{
    CompanyRec.IncludeTips = true;
    CompanyRec.PayDateFrom = QStringLiteral("01/03/2026");
    CompanyRec.PayDateTo = QStringLiteral("01/09/2026");
    CompanyRec.PayDate = QStringLiteral("01/09/2026");
    CompanyRec.ProcessFrequency = 1;
    CompanyRec.StartChkNum = 1001;
    DataModule().RSCompany.PostRec();
    AddBenchmarkEmployees(makeEmployee);
}
