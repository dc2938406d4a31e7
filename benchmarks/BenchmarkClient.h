#pragma once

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
