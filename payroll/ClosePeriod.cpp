/*
 * Runs the Close Month and Close Quarter commands and the clearing they share. Close Month walks
 * every employee, clears one column and posts each record. Close Quarter first copies both client
 * files into the quarterly folder, then builds cleared images of the employee and company files in
 * memory and hands them to the change journal as one step, with the client closed meanwhile and
 * reopened afterwards. Its errors say whether the quarter was closed and whether the client could
 * be opened again.
 */
#include "payroll/ClosePeriod.h"

#include "client/ClientFileCopy.h"
#include "client/EmployeeLoop.h"
#include "client/FileNames.h"
#include "client/PayDataModule.h"
#include "client/PayHistoryMap.h"
#include "client/PayRecords.h"
#include "client/PayUtil.h"
#include "client/RecordFileAccess.h"
#include "components/ChangeJournal.h"
#include "components/TextRoutines.h"
#include "payroll/ClientReopening.h"
#include "payroll/PayRunHooks.h"
#include "platform/AppMessageBox.h"
#include "platform/Exceptions.h"
#include "platform/FileReading.h"
#include "platform/HourglassCursor.h"

#include <QCoreApplication>
#include <QDir>
#include <cstring>
#include <exception>
#include <stdexcept>

namespace {

const QString kQuarterClosed = QStringLiteral("The quarter was closed: its totals and Form 941 data were cleared.");
// The leading tildes become line breaks, leaving a blank line after the message this is appended
// to.
const QString kQuarterStillOpen = QStringLiteral("~~The quarter was not closed: no totals or Form 941 data were cleared.");

QString AppTitle()
{
    return QCoreApplication::applicationName();
}

bool Confirmed(const char* text)
{
    return AppMessageBox(QString::fromLatin1(text), AppTitle(), MbOkCancel | MbIconQuestion | MbDefButton2) == IdOk;
}

// Copies the client's two files into the quarterly data folder as one step. A failure raises the
// copy error, extended by the news that the quarter is still open.
void CopyClientForQuarter()
{
    const int quarter = CompanyRec.CurrentQuarter;
    try {
        QDir().mkpath(QuarterlyDataDir);  // a missing folder makes the copy fail and say why
        // Builds each copy's path in the quarterly folder from the file's name and the quarter
        // read above, before anything clears it.
        const auto copyOf = [quarter](const QString& file) {
            return QuarterlyDataDir + QuarterlyCopyName(ExtractFileName(file), quarter);
        };
        CopyClientFiles({CurFileName, CompanyFileName}, {copyOf(CurFileName), copyOf(CompanyFileName)});
    } catch (const ECopyFileException& e) {
        throw ECopyFileException(
            e.message() + TildeToLineBreak(kQuarterStillOpen));
    }
}

// The records of a client file, refused as the copies refuse one that is no client file.
QByteArray ReadClientRecords(const QString& path, qsizetype recordSize, qsizetype maxRecords)
{
    const QByteArray bytes = ReadRegularFile(path, recordSize * maxRecords);
    // An empty file, or one that is not a whole number of records, is refused: with 100-byte
    // records, 250 bytes fails.
    if (bytes.isEmpty() || bytes.size() % recordSize != 0)
        throw EInOutError(DamagedFileText(path, QStringLiteral("the file is damaged or is not a client file.")));
    return bytes;
}

// The client's two files with the month and quarter closed: every employee's month- and
// quarter-to-date columns and base weeks, and the company's quarter data, cleared.
QList<FileChange> ClosedQuarterFiles()
{
    QByteArray employees = ReadClientRecords(CurFileName, sizeof(EmployeeRecord), kMaxEmployees);
    // Each record is copied out of the byte image, cleared, and its image written back at the same
    // offset with the same size.
    for (qsizetype at = 0; at < employees.size(); at += qsizetype(sizeof(EmployeeRecord))) {
        EmployeeRecord e;
        std::memcpy(&e, employees.constData() + at, sizeof e);
        ClearEmployeeColumn(e, kResetMonthToDate);
        ClearEmployeeColumn(e, kResetQuarterToDate);
        employees.replace(at, sizeof e, RecordImage(e));
    }
    // Only the first company record is read and cleared; the result replaces the whole company
    // image with that one record.
    QByteArray company = ReadClientRecords(CompanyFileName, sizeof(CompanyRecord), 1);
    CompanyRecord c;
    std::memcpy(&c, company.constData(), sizeof c);
    ClearCompanyQuarterData(c);
    company = RecordImage(c);
    return {{CurFileName, employees}, {CompanyFileName, company}};
}

// Clears the quarter in new copies of both files and puts them in place through the journal
// beside the client, so a stop at any moment leaves the client all as it was or all closed. The
// client is closed meanwhile (which saves what its screens hold) and opened again after, on
// the employee that was current.
void ClearQuarterInFiles()
{
    TFrmDataModule& module = DataModule();
    // The current employee's position is kept so it can be made current again once the client is
    // reopened.
    const int current = module.RSEmployee.CurrentRecord();
    const QString employeeFile = CurFileName;
    std::exception_ptr failure;
    try {
        module.RSEmployee.CloseRecSet();
        ApplyJournaledChange(ChangeFileExt(employeeFile, kChangeJournalSuffix),
                             QStringLiteral("The Close Quarter of the client %1").arg(employeeFile), ClosedQuarterFiles());
    } catch (const Exception&) {
        // The failure is held rather than raised, so the client is reopened before any error
        // leaves.
        failure = std::current_exception();
    }
    QString reopening;
    try {
        if (!module.RSEmployee.Active())
            ReopenClient(module);
        // The old position is restored only if it still lies within the reopened employee file.
        if (current >= module.RSEmployee.FirstRecord() && current <= module.RSEmployee.LastRecord()) {
            module.RSEmployee.SetCurrentRecord(current);
            module.RSEmployee.GetRec();
        }
    } catch (const Exception& e) {
        // A client that cannot be reopened is marked as not open.
        FileIsOpen = false;
        reopening = TildeToLineBreak(QStringLiteral("~~The client could not be opened again:~")) + e.message();
    }
    // The journal failed: nothing was cleared, and the error says so plus any reopening trouble.
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const Exception& e) {
            throw ECustomException(e.message() + TildeToLineBreak(kQuarterStillOpen) + reopening);
        }
    }
    // The quarter was cleared but the client could not be opened again; the error reports both.
    if (!reopening.isEmpty())
        throw ECustomException(TildeToLineBreak(kQuarterClosed) + reopening);
}

} // namespace

void ClearEmployeeColumn(EmployeeRecord& e, int period)
{
    // The period is the index of the column cleared in every amount group: 1 current, 2
    // month-to-date, 3 quarter-to-date.
    for (int group = 0; group < kAmountGroupCount; ++group)
        AmountGroup(e, group)[period] = 0;
    if (period == kResetCurrent) {
        e.RegularTime = 0;
        e.OverTime = 0;
        e.OtherTime = 0;
        e.HolidayTime = 0;
        e.VacationTime = 0;
        e.SickTime = 0;
        e.CheckNumber = 0;
    }
    if (period == kResetQuarterToDate)
        e.BaseWeeks = 0;
}

void ResetPayroll(int period)
{
    // Only columns 1 to 3 are accepted; year-to-date and any other value are refused before any
    // record is touched.
    if (period < kResetCurrent || period > kResetQuarterToDate)
        throw std::invalid_argument("ResetPayroll clears the current, month- or quarter-to-date column only");
    HourglassCursor hourglass;
    TRecordSet& employees = DataModule().RSEmployee;
    // Posts the current record first, so the walk starts from what is stored.
    employees.PostRec();
    EmployeeLoop loop;
    while (loop.Next()) {
        ClearEmployeeColumn(EmployeeRec, period);
        employees.PostRec();
    }
    loop.Finish();
}

void ClearCompanyQuarterData(CompanyRecord& c)
{
    // Clearing CurrentQuarter to 0 means a later quarterly copy name gets no suffix until a
    // quarter is set again.
    c.CurrentQuarter = 0;
    c.QuarterEndDate = QString();
    c.F941NumEmps = 0;
    // Entries 1 to 35 are cleared; index 0 is left as it is.
    for (int entry = 1; entry <= 35; ++entry)
        c.F941Amount[entry] = 0;
    for (RecordBool& mark : c.F941ChkMark)
        mark = false;
    c.F941EndDate = QString();
    for (auto& month : c.TaxLibMonth)
        for (double& cell : month)
            cell = 0;
    c.TaxLibQtr = 0;
    // Months of the quarter are indexed 1 to 3.
    for (int month = 1; month <= 3; ++month) {
        c.MonthlyStateTax[month] = 0;
        c.EmpPaidCount[month] = 0;
        c.NJEmpPaidCount[month] = 0;
    }
}

QString QuarterlyCopyName(const QString& fileName, int quarter)
{
    // For example, quarter 5 or 0 leaves the file name unchanged.
    if (quarter < 1 || quarter > 4)
        return fileName;
    const QString suffix = QStringLiteral("_%1Q").arg(quarter);
    // Only the first dot counts: "pay.emp.bak" in quarter 3 becomes "pay_3Q.emp.bak"; a name with
    // no dot gets the suffix at its end.
    const qsizetype dot = fileName.indexOf(QChar('.'));
    QString name = fileName;
    return dot < 0 ? name + suffix : name.insert(dot, suffix);
}

void CloseMonth()
{
    CheckBrowseMode();
    if (!Confirmed("Confirm request.~~You are about to close all MONTH-TO-DATE totals.~Be  sure  you  have backed-up "
                   "your data in case of~any incomplete termination of the payroll process."))
        return;
    ResetPayroll(kResetMonthToDate);
    AppMessageBox(QStringLiteral("Month-to-date totals have been closed.~Ledgora is now ready begin a new payroll month."),
                  AppTitle(), MbOk);
    RunHook(PayRunWindows.SetupProcessingMenu);
    // The company record is posted after the processing menu hook has run.
    DataModule().RSCompany.PostRec();
}

void CloseQuarter()
{
    CheckBrowseMode();
    if (!Confirmed("Confirm request.~~You are about to close all  QUARTER-TO-DATE totals~as well as all MONTH-TO-DATE "
                   "totals, and FORM 941~data.~~Be sure you have backed-up your data in case of~any incomplete "
                   "termination of the payroll process."))
        return;
    // The copy comes first, so a failed copy raises before anything is cleared, and it names the
    // copies after the quarter that ClearQuarterInFiles then sets to 0.
    CopyClientForQuarter();
    ClearQuarterInFiles();
    AppMessageBox(QStringLiteral("Quarter-to-date totals have been closed.~Ledgora is now ready begin a new payroll "
                                 "quarter.~~NOTE: A copy of this file was saved to the Quarterly~Data folder prior to "
                                 "closing the quarter."),
                  AppTitle(), MbOk);
    RunHook(PayRunWindows.SetupProcessingMenu);
}
