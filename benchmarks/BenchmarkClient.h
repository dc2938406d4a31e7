#pragma once

#include "client/EmployeeRecord.h"

#include <QString>

#include <functional>

// What the client benchmarks share: a client of their own in a temporary folder, where the
// program's folder, home and settings point too, so that no file of the user is touched.

// The most employees a client holds.
inline constexpr int kBenchmarkEmployees = 250;

// Stops a benchmark that cannot set itself up.
[[noreturn]] void Stop(const char* what);

// A file of that name in the benchmark's temporary folder.
QString BenchmarkFile(const QString& name);

// Measuring and drawing text needs the GUI application, windows the widgets application;
// everything else runs without either.
enum class BenchmarkApplication { Core, Gui, Widgets };

// Runs the benchmarks asked for on the command line, with the federal table loaded and the data
// module alive, after prepareClient has laid the client down. Returns the exit code.
int RunClientBenchmarks(int argc, char** argv, BenchmarkApplication application,
                        const std::function<void()>& prepareClient);

// Writes the employees makeEmployee(0), makeEmployee(1) ... up to the most a client holds into
// the new client the data module has open.
void AddBenchmarkEmployees(const std::function<EmployeeRecord(int n)>& makeEmployee);

// Lays down, in the new client the data module has open, a company with a weekly pay period open
// (01/03 to 01/09/2026, paid on the 9th, tips included) and the employees of AddBenchmarkEmployees.
void LayDownWeeklyPayrollClient(const std::function<EmployeeRecord(int n)>& makeEmployee);
