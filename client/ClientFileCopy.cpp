#include "client/ClientFileCopy.h"

#include "client/CompanyRecord.h"
#include "client/EmployeeRecord.h"
#include "client/FileNames.h"
#include "components/ChangeJournal.h"
#include "components/FileRoutines.h"
#include "components/FileSharing.h"
#include "components/TextRoutines.h"
#include "platform/Exceptions.h"
#include "platform/FileReading.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace {

[[noreturn]] void copyFailed(const QString& fileAndReason)
{
    CopyFileFailed = true;
    throw ECopyFileException(
        TildeToLineBreak(QStringLiteral("The following error occurred during the copy file process:~") + fileAndReason));
}

[[noreturn]] void copyFailed(const QString& file, const QString& reason)
{
    copyFailed(QStringLiteral("%1: %2").arg(file, reason));
}

QString errnoText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

bool sameFile(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath());
}

// A client file is one or more whole records, and no more than its format allows; anything else
// would not open as the client.
void checkSource(const QString& path, qint64 recordSize, qint64 maxRecords)
{
    const QFileInfo info(path);
    if (info.isDir())
        copyFailed(path, errnoText(EISDIR));
    if (const QString problem = IrregularFileProblem(path); !problem.isEmpty())
        copyFailed(problem);
    if (!info.exists())
        copyFailed(path, errnoText(ENOENT));
    if (info.size() > recordSize * maxRecords)
        copyFailed(DamagedFileText(path, QStringLiteral("it holds more than %1 records.").arg(maxRecords)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        copyFailed(path, file.errorString());
    const qint64 size = file.size();
    if (size == 0 || size % recordSize != 0)
        copyFailed(path, QStringLiteral("the file is damaged or is not a client file."));
}

// A target that exists is replaced only when this program may write it and nobody has it open:
// renaming a copy over a file another opener holds would make that opener's later writes vanish.
// A target in a folder that is not there is named itself, not the journal that would lie beside it.
void checkTarget(const QString& path)
{
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        copyFailed(path, errnoText(ENOENT));
    if (!info.exists())
        return;
    if (info.isDir())
        copyFailed(path, errnoText(EISDIR));
    SharedFile probe;
    if (!probe.open(path, SharedFile::Access::ReadWrite, SharedFile::Sharing{false, true}, false))
        copyFailed(path, errnoText(probe.error()));
}

// The journal of a copy lies beside the pair it replaces, where opening that client, a start (for
// the data folder and its Backup and Quarterly_Data folders) or the next copy from or onto that
// pair finds it.
QString copyJournalOf(const ClientFilePair& pair)
{
    return ChangeFileExt(pair.employee, kChangeJournalSuffix);
}

// A copy onto this pair that a stop interrupted is finished or undone before the pair is read or
// replaced again.
void recoverInterruptedCopy(const ClientFilePair& pair)
{
    try {
        RecoverInterruptedChange(copyJournalOf(pair));
    } catch (const Exception& e) {
        copyFailed(e.message());
    }
}

QByteArray readSource(const QString& path, qint64 recordSize, qint64 maxRecords)
{
    try {
        return ReadRegularFile(path, recordSize * maxRecords);
    } catch (const EInOutError& e) {
        copyFailed(e.message());
    }
}

} // namespace

ClientFilePair ClientFilesOf(const QString& employeeFile)
{
    return {employeeFile, ChangeFileExt(employeeFile, QStringLiteral(".C26"))};
}

void CheckClientCopy(const ClientFilePair& from, const ClientFilePair& to)
{
    CopyFileFailed = false;
    if (sameFile(from.employee, to.employee))
        copyFailed(to.employee, QStringLiteral("the file cannot be copied onto itself."));
    if (sameFile(from.company, to.company))
        copyFailed(to.company, QStringLiteral("the file cannot be copied onto itself."));
    checkSource(from.employee, sizeof(EmployeeRecord), kMaxEmployees);
    checkSource(from.company, sizeof(CompanyRecord), 1);
}

ClientFileFingerprints CopyClientFiles(const ClientFilePair& from, const ClientFilePair& to)
{
    CopyFileFailed = false;
    recoverInterruptedCopy(from);
    recoverInterruptedCopy(to);
    CheckClientCopy(from, to);
    checkTarget(to.employee);
    checkTarget(to.company);
    const QByteArray employee = readSource(from.employee, sizeof(EmployeeRecord), kMaxEmployees);
    const QByteArray company = readSource(from.company, sizeof(CompanyRecord), 1);
    try {
        const QList<FileFingerprint> written = ApplyJournaledChange(
            copyJournalOf(to), QStringLiteral("The copy of the client files %1 and %2").arg(to.employee, to.company),
            {{to.employee, employee}, {to.company, company}});
        return {written[0], written[1]};
    } catch (const EInOutError& e) {
        copyFailed(e.message());
    }
}
