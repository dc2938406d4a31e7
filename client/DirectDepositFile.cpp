/*
 * Turns the loaded client's employees into the comma-separated direct-deposit text, and keeps the
 * file beside the client, with the client's name and the extension .txt, in step with it.
 * DirectDepositBytes builds the whole text before anything is written, so a field that is refused
 * leaves no partial file. WriteDirectDepositFile then replaces that file, or deletes it when no
 * employee qualifies. For posting, CopyDirectDepositFile saves the file about to be replaced into
 * a backup folder and returns the fingerprints a posting journal records. Every step reads the
 * current records through CompanyRec, EmployeeRec and CurFileName.
 */
#include "client/DirectDepositFile.h"

#include "client/EmployeeLoop.h"
#include "client/FileNames.h"
#include "client/PayRecords.h"
#include "components/DateRoutines.h"
#include "components/NumberRoutines.h"
#include "components/TextRoutines.h"
#include "platform/Exceptions.h"
#include "client/EmployeeRecord.h"
#include "platform/FileFingerprint.h"
#include "platform/FileOperations.h"
#include "platform/FileReading.h"
#include "platform/FileReplacement.h"
#include "platform/Windows1252.h"

#include <QFileInfo>

namespace {

// A line per employee; a file far larger was not written by the program.
constexpr qint64 kMaxDirectDepositBytes = 256 * kMaxEmployees;

// Commas separate the fields and CR or LF ends a record, so a value holding one of them would
// shift the columns of its line or split it in two.
bool BreaksLine(const QString& text)
{
    return text.contains(QChar(',')) || text.contains(QChar('\r')) || text.contains(QChar('\n'));
}

void RefuseCompanyField(const QString& text)
{
    if (BreaksLine(text))
        throw ECustomException(QStringLiteral(
            "The company's direct-deposit account I.D. holds a comma or a line break, which the direct-deposit file "
            "cannot carry.~Correct it on the company screen. No direct-deposit file was written."));
}

// The message names the employee from EmployeeRec, so this must run while that employee's record
// is the current one.
void RefuseEmployeeField(const QString& text, const QString& what)
{
    if (BreaksLine(text))
        throw ECustomException(QStringLiteral("The %1 of %2 holds a comma or a line break, which the direct-deposit "
                                              "file cannot carry.~Correct it on the employee screen. No direct-deposit "
                                              "file was written.")
                                   .arg(what, EmployeeRec.FullName.get().trimmed()));
}

// The day of the month of the pay date, 0 when the pay date is not a date.
int PayDay()
{
    const QString payDate = CompanyRec.PayDate.get();
    // The day is read as the two characters from position 4 of the pay date, as MidChars counts
    // them; a pay date that IsValidDateStr refuses yields 0 instead of a guessed day.
    return IsValidDateStr(payDate) ? MidChars(payDate, 4, 2).toInt() : 0;
}

QString DepositLine(int payDay)
{
    const QString accountId = CompanyRec.AccountID.get();
    // Only the first 22 characters of the name go into the line, and the shortened name is what
    // gets checked.
    const QString name = EmployeeRec.FullName.get().left(22);
    const QString account = EmployeeRec.BankAcctNum.get();
    const QString routing = EmployeeRec.BankRouting.get();
    const QString employeeId = EmployeeRec.EmployeeID.get();
    // The checks run before the line is built, and their exception escapes out through
    // ForEachEmployee, so no file is written for any employee.
    RefuseCompanyField(accountId);
    RefuseEmployeeField(name, QStringLiteral("name"));
    RefuseEmployeeField(account, QStringLiteral("bank account number"));
    RefuseEmployeeField(routing, QStringLiteral("bank routing number"));
    RefuseEmployeeField(employeeId, QStringLiteral("employee I.D."));
    // Any account type other than the exact text "Checking" gets the second code.
    const QString accountType =
        EmployeeRec.AccountType.get() == QStringLiteral("Checking") ? QStringLiteral("22") : QStringLiteral("32");
    const QStringList fields{accountId, name, account, routing, employeeId,
                             FormatAmount(EmployeeRec.NetPay[kCurrentColumn], 2), QString::number(payDay), accountType};
    // Eight fields in a fixed order, then a trailing comma and CR LF, whatever the platform's own
    // line ending is.
    return fields.join(QChar(',')) + QStringLiteral(",\r\n");
}

QString DirectDepositFileName()
{
    // The file takes the client file's name with its extension changed to .txt, in the same
    // folder.
    return ChangeFileExt(CurFileName, QStringLiteral(".txt"));
}

} // namespace

QByteArray DirectDepositBytes()
{
    const int payDay = PayDay();
    QString lines;
    // Only employees marked for direct deposit who have a positive net pay in the current column
    // get a line; an empty result makes WriteDirectDepositFile delete the file.
    ForEachEmployee([&lines, payDay] {
        if (EmployeeRec.DirDeposit && EmployeeRec.NetPay[kCurrentColumn] > 0)
            lines += DepositLine(payDay);
    });
    // The text is encoded as Windows-1252 bytes, so it is these bytes that the fingerprints and
    // the file cover.
    return ToWindows1252(lines);
}

PostingDeposit CopyDirectDepositFile(const QString& backupFolder, const QByteArray& bytes)
{
    PostingDeposit deposit;
    // Empty bytes mean posting leaves no file, so written stays empty, as the journal expects.
    if (!bytes.isEmpty())
        deposit.written = FingerprintOf(bytes);
    const QString fileName = DirectDepositFileName();
    // With no file there now, former keeps its empty path, which the journal reads as "there was
    // no file".
    if (!QFileInfo::exists(fileName))
        return deposit;
    // Reading stops at kMaxDirectDepositBytes, so a file far larger than the program writes is not
    // copied whole.
    const QByteArray former = ReadRegularFile(fileName, kMaxDirectDepositBytes);
    // The folder is joined to the name as plain text, so backupFolder must end with a path
    // separator.
    const QString copy = backupFolder + ExtractFileName(fileName);
    FileReplacement copyFile(copy);
    // The copy counts only when open, write and commit all succeed; its fingerprint is taken from
    // what FileReplacement wrote, not read back from disk.
    if (!copyFile.open() || !copyFile.write(former) || !copyFile.commit())
        throw EInOutError(QStringLiteral("Unable to write %1: %2").arg(copy, copyFile.errorString()));
    deposit.former = {copy, copyFile.written()};
    return deposit;
}

void WriteDirectDepositFile(const QByteArray& bytes)
{
    const QString fileName = DirectDepositFileName();
    if (bytes.isEmpty()) {
        // RemoveFile returns 0 on success, otherwise a system error code.
        if (const int error = RemoveFile(fileName))
            throw EInOutError(QStringLiteral("Unable to delete %1: %2").arg(fileName, SystemErrorText(error)));
        return;
    }
    // ReplaceWholeFile reports failure as non-empty text rather than a code.
    if (const QString error = ReplaceWholeFile(fileName, bytes); !error.isEmpty())
        throw EInOutError(QStringLiteral("Unable to write %1: %2").arg(fileName, error));
}

// A plain export takes no backup copy and writes no journal; only posting uses
// CopyDirectDepositFile.
void ExportDirectDeposit()
{
    WriteDirectDepositFile(DirectDepositBytes());
}
