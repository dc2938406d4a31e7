#pragma once

#include "BenchmarkClient.h"
#include "client/EmployeeRecord.h"

#include <functional>

// What the printout benchmarks share: a client of their own with a full staff, and the GUI
// application that measuring and drawing text needs.

// Runs the benchmarks asked for on the command line, after a new client got the company that
// fillCompany fills in and the employees makeEmployee(0), makeEmployee(1) ... Returns the exit code.
int RunPrintoutBenchmarks(int argc, char** argv, const std::function<void()>& fillCompany,
                          const std::function<EmployeeRecord(int n)>& makeEmployee);
