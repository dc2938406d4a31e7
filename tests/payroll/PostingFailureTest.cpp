/*
 * Checks that a payroll posting which fails, is refused or is stopped leaves the client files byte
 * for byte as they were, and that the next open undoes a posting cut short. PostingFailureTest
 * starts from a client with three paid employees and breaks the posting in several ways: an
 * exception thrown from the AfterEmployeePosted hook, a forked copy of the program that exits
 * mid-posting, a full disk injected at each file operation in turn, and a fault hook that
 * truncates the journal. Most of its tests end with expectOpenAndUnposted, and some then post once
 * for real to show the period is counted only once. PostingJournalTest writes a journal with its
 * Backup copies, overwrites the client file, and checks what opening the client does with changed,
 * missing, locked or crafted inputs.
 */
#include "FailingFileOperations.h"
#include "PostingFixture.h"

#include "client/PostingJournal.h"
#include "components/FileRoutines.h"
#include "components/FileSharing.h"
#include "platform/AppMessageBox.h"
#include "platform/Exceptions.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace {

// Runs a posting that is expected to throw and returns the Exception's message; if nothing is
// thrown it records a non-fatal failure and returns an empty string, so the caller's text checks
// fail as well.
QString MessageOfPosting()
{
    try {
        PostPayroll();
    } catch (const Exception& e) {
        return e.message();
    }
    ADD_FAILURE() << "Posting did not fail";
    return QString();
}

} // namespace

// Posting fixture with three employees added; employee n is paid 1000 * n, which is what
// expectASecondPostingCountsOnce later reads back as year-to-date wages.
class PostingFailureTest : public PostingTest {
protected:
    void SetUp() override
    {
        PostingTest::SetUp();
        addPaidEmployee(QStringLiteral("One"), 1000);
        addPaidEmployee(QStringLiteral("Two"), 2000);
        addPaidEmployee(QStringLiteral("Three"), 3000);
    }

    // The client must be open, not browse-only, with the pay period still open and unposted.
    void expectOpenAndUnposted()
    {
        EXPECT_TRUE(module->RSEmployee.Active());
        EXPECT_FALSE(module->RSEmployee.BrowseOnly());
        // The pay date, an unset posted flag, a zero prior-period count and the absence of a
        // journal file together show that no posting took effect or was left half done.
        EXPECT_EQ(CompanyRec.PayDate.get(), QStringLiteral("01/09/2026"));
        EXPECT_FALSE(CompanyRec.PayrollPosted);
        EXPECT_EQ(CompanyRec.PriorPeriodCount, 0);
        EXPECT_FALSE(QFileInfo::exists(PostingJournalFileName(clientPath())));
    }

    // A copy of the program, in a process of its own, opens the closed client and stops dead,
    // with no clean-up of any kind, once it has posted the given number of employees.
    void stopPostingDeadAfter(int employees)
    {
        // The fast style forks without re-running the test binary, so the child inherits the
        // fixture as it stands; the child opens the client itself because the callers close their
        // record set first.
        GTEST_FLAG_SET(death_test_style, "fast");
        EXPECT_EXIT(
            {
                module->OpenClient(clientPath());
                AfterEmployeePosted = [employees](int posted) {
                    // _exit skips destructors and exit handlers, so the files are left as a crash
                    // would leave them; reaching _exit(0) means the posting finished, which fails
                    // the expected exit code of 3.
                    if (posted == employees)
                        ::_exit(3);
                };
                PostPayroll();
                ::_exit(0);
            },
            ::testing::ExitedWithCode(3), "");
    }

    // Posting once more must count the period exactly once.
    void expectASecondPostingCountsOnce()
    {
        // Clears any hook a test left behind so this posting runs through.
        AfterEmployeePosted = nullptr;
        PostPayroll();
        EXPECT_EQ(CompanyRec.PriorPeriodCount, 1);
        // The expected total is 6 * 253 = 1518, compared within 1e-9.
        EXPECT_NEAR(CompanyRec.TaxLibMonth[1][9], 6 * (62 + 62 + 14.5 + 14.5 + 100), 1e-9);
        for (int n = 1; n <= 3; ++n) {
            readEmployee(n);
            // Year-to-date wages equal one run's pay and the current column is cleared, so each
            // employee's pay was moved exactly once.
            EXPECT_DOUBLE_EQ(EmployeeRec.Wages[kYearToDateColumn], 1000.0 * n) << "employee " << n;
            EXPECT_EQ(EmployeeRec.Wages[kCurrentColumn], 0);
        }
    }
};

TEST_F(PostingFailureTest, FailureHalfWayLeavesTheClientUnpostedAndWhole)
{
    // Stopped after the first employee, after the second, and after the last one, before the
    // company record is written.
    for (int stopAfter : {1, 2, 3}) {
        // Tags any failure inside this pass with the stop count.
        SCOPED_TRACE(stopAfter);
        // Taken on every pass; since each failed pass must change nothing, every snapshot also
        // equals the state at the start.
        const QByteArray before = clientBytes();
        // The hook is called with the number of employees posted so far; throwing at that count
        // makes a write error come from inside the posting loop, and 3 is after the last employee.
        AfterEmployeePosted = [stopAfter](int posted) {
            if (posted == stopAfter)
                throw EInOutError(QStringLiteral("Unable to write record 2 of ACME.P26: No space left on device"));
        };
        const QString message = MessageOfPosting();
        EXPECT_TRUE(message.startsWith(QStringLiteral("Unable to write record 2 of ACME.P26: No space left on device")))
            << message.toStdString();
        // The posting appends its own sentence to the original error, so both parts are checked
        // separately.
        EXPECT_TRUE(message.contains(QStringLiteral("Posting was stopped and nothing was posted: the client is as it was "
                                                    "before posting.")));
        EXPECT_EQ(clientBytes(), before);
        expectOpenAndUnposted();
    }
    // After three failed attempts, one real posting must still count the period only once.
    expectASecondPostingCountsOnce();
}

TEST_F(PostingFailureTest, RefusedDirectDepositFilePostsNothing)
{
    // Sets direct deposit up so that posting refuses to write the direct-deposit file, as the
    // expected message shows.
    payByDirectDeposit(QStringLiteral("1,2"), 2);
    const QByteArray before = clientBytes();
    const QString message = MessageOfPosting();
    EXPECT_TRUE(message.contains(QStringLiteral("No direct-deposit file was written."))) << message.toStdString();
    EXPECT_EQ(clientBytes(), before);
    expectOpenAndUnposted();
}

TEST_F(PostingFailureTest, EmployeeWithPayAndNoWorkStatePostsNothing)
{
    // Employee 3 gets a work state index of 0 and is stored before the snapshot, so only the
    // posting's effect is measured.
    readEmployee(3);
    EmployeeRec.WorkStateIndex = 0;
    module->RSEmployee.PostRec();
    const QByteArray before = clientBytes();
    const QString message = MessageOfPosting();
    EXPECT_TRUE(message.contains(QStringLiteral("The work state of Pat Three is not set"))) << message.toStdString();
    EXPECT_EQ(clientBytes(), before);
    expectOpenAndUnposted();
}

TEST_F(PostingFailureTest, FailedCopyLeavesTheClientOpenAndUnposted)
{
    // A folder where the copy of the company file should go: the copy cannot replace it.
    ASSERT_TRUE(QDir().mkpath(BackupDir + QStringLiteral("ACME.C26")));
    // Taken after the folder is made; the catch names ECopyFileException, so any other exception
    // type escapes and fails the test.
    const QByteArray before = clientBytes();
    try {
        PostPayroll();
        ADD_FAILURE() << "Posting did not fail";
    } catch (const ECopyFileException& e) {
        // The message is fixed text ending in a carriage return, then the target path and the
        // system's reason.
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("The following error occurred during the copy file process:\r")))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(BackupDir + QStringLiteral("ACME.C26: "))) << e.message().toStdString();
    }
    EXPECT_EQ(clientBytes(), before);
    // The employee copy is not left behind when the company copy fails.
    EXPECT_FALSE(QFileInfo::exists(BackupDir + QStringLiteral("ACME.P26")));
    expectOpenAndUnposted();
}

TEST_F(PostingFailureTest, BrowseOnlyClientIsRefused)
{
    // Closing the record set lets a second data module take the client with write access.
    module->RSEmployee.CloseRecSet();
    TFrmDataModule writer;
    // The global module is switched to the writer only while it opens, then set back, so
    // openClient below works on the fixture's module.
    FrmDataModule = &writer;
    ASSERT_TRUE(writer.OpenClient(clientPath()));
    FrmDataModule = module.get();
    // Opening a client that another module holds shows an "already in use" message, answered OK,
    // and the client opens browse-only.
    messages.expect(IdOk, QStringLiteral(" is already in use!"));
    openClient();
    ASSERT_TRUE(module->RSEmployee.BrowseOnly());
    const QByteArray before = clientBytes();
    try {
        PostPayroll();
        ADD_FAILURE() << "Posting did not fail";
    } catch (const ERecordSetException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Function is not executable in browse mode."));
    }
    // No confirmation was asked: the refusal comes before any question to the user.
    EXPECT_EQ(confirmations, 0);
    EXPECT_EQ(clientBytes(), before);
    EXPECT_FALSE(QFileInfo::exists(BackupDir + QStringLiteral("ACME.P26")));
}

TEST_F(PostingFailureTest, InterruptedPostingIsUndoneWhenTheClientIsNextOpened)
{
    // The record set is closed so the forked child can open the client, and the snapshot is of the
    // closed client.
    module->RSEmployee.CloseRecSet();
    const QByteArray before = clientBytes();

    stopPostingDeadAfter(2);
    // A journal left behind and changed client bytes show the child stopped partway through a
    // posting.
    ASSERT_TRUE(QFileInfo::exists(PostingJournalFileName(clientPath())));
    ASSERT_NE(clientBytes(), before) << "the stopped posting changed nothing";

    // Opening again finds the journal, puts both files back from the copies and reports it with an
    // information box.
    messages.expect(IdOk, QStringLiteral("did not finish"));
    openClient();
    EXPECT_EQ(messages.last().text,
              QStringLiteral("The last posting of ACME.P26 (pay date 01/09/2026) did not finish.\r\rBoth client files have "
                             "been put back as they were before that posting began, from the copies in ")
                  + QFileInfo(BackupDir + QStringLiteral("ACME.P26")).absolutePath()
                  + QStringLiteral(". Nothing of that posting was kept: the pay period is open again and still has to "
                                   "be posted."));
    EXPECT_EQ(messages.last().flags, MbIconInformation);
    EXPECT_EQ(clientBytes(), before);
    expectOpenAndUnposted();
    // Undoing the stopped posting must not leave a count behind for the real posting that follows.
    expectASecondPostingCountsOnce();
}

// A full disk at each write, sync, close or rename of a posting in turn, from the copies into the
// Backup folder through the journal and every record to the removal of the journal.
TEST_F(PostingFailureTest, FullDiskAtAnyStepPostsNothingAndKeepsEveryFileWhole)
{
    const QString employeeCopy = BackupDir + QStringLiteral("ACME.P26");
    const QString companyCopy = BackupDir + QStringLiteral("ACME.C26");
    ASSERT_TRUE(QDir().mkpath(BackupDir));
    // The Backup folder starts with an unrelated pair, so the test can tell an untouched old pair
    // from a complete new one.
    WriteTestFile(companyCopy, QByteArray("a backup of another day"));
    WriteTestFile(employeeCopy, QByteArray("of the same other day"));
    const auto backupBytes = [&] { return ReadTestFile(companyCopy) + ReadTestFile(employeeCopy); };
    // Files with these endings are written before being renamed into place; none may remain after
    // a failure.
    const QStringList temporaries{QStringLiteral("*.part"), QStringLiteral("*.new")};

    // n selects which writing operation fails; it is declared outside the loop so its final value
    // can be checked after the loop.
    int n = 1;
    for (;; ++n) {
        SCOPED_TRACE(n);
        // A failure during the reopen at the end of a posting leaves the client closed, so it is
        // opened before the next attempt.
        if (!module->RSEmployee.Active())
            openClient();  // a failure while the client was opened again leaves it closed
        const QByteArray before = clientBytes();
        const QByteArray backupBefore = backupBytes();
        // Makes the n-th writing operation fail with a full-disk error for the life of this
        // object.
        FailingFileOperations failing(kWritingOperations, n);
        QString message;
        try {
            PostPayroll();
        } catch (const Exception& e) {
            message = e.message();
        }
        // The loop stops once n is past the last operation, or once a failure did not stop the
        // posting.
        if (failing.failedPath().isEmpty() || message.isEmpty()) {
            // Only the very last step, the sync of the folder after the journal is gone, may
            // fail without undoing a posting that stands.
            EXPECT_TRUE(failing.failedPath().isEmpty() || failing.calls() == n) << message.toStdString();
            break;
        }
        EXPECT_TRUE(NamesFileAndReason(message, QStringLiteral("No space left on device"))) << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("Unknown error")));
        EXPECT_EQ(clientBytes(), before);
        const QByteArray backupAfter = backupBytes();
        // The Backup folder must hold either the old pair or a full copy of the client from before
        // this attempt, never one file of each.
        EXPECT_TRUE(backupAfter == backupBefore || backupAfter == before) << "the Backup folder holds a mixed pair";
        EXPECT_FALSE(QFileInfo::exists(PostingJournalFileName(clientPath())));
        // Hidden is included so temporaries whose names start with a dot are found too.
        EXPECT_EQ(QDir(DataDir).entryList(temporaries, QDir::Files | QDir::Hidden), QStringList());
        EXPECT_EQ(QDir(BackupDir).entryList(temporaries, QDir::Files | QDir::Hidden), QStringList());
        if (module->RSEmployee.Active())
            expectOpenAndUnposted();
    }
    // At least 20 failing steps show the fault really walked through the posting.
    EXPECT_GE(n, 20);
    // The loop ended with a posting that stood, and it counted the period once despite every
    // failed attempt before it.
    EXPECT_EQ(CompanyRec.PriorPeriodCount, 1);
    EXPECT_TRUE(CompanyRec.PayrollPosted);
    EXPECT_FALSE(QFileInfo::exists(PostingJournalFileName(clientPath())));
}

// The direct-deposit file is one of the posting's files: a posting that fails or is stopped
// leaves the earlier run's file as it was.
TEST_F(PostingFailureTest, DirectDepositFileOfTheEarlierRunStandsWhenPostingIsUndone)
{
    payByDirectDeposit(QStringLiteral("123"), 2);
    // The direct-deposit file sits next to the client file, with a .txt extension.
    const QString depositFile = ChangeFileExt(clientPath(), QStringLiteral(".txt"));
    const QByteArray earlierRun("the file of the earlier run\r\n");
    WriteTestFile(depositFile, earlierRun);

    module->RSEmployee.CloseRecSet();
    // Stopped only after all three employees, so the deposit step has had its chance to run.
    stopPostingDeadAfter(3);
    messages.expect(IdOk, QStringLiteral("did not finish"));
    openClient();
    // Recovery on open restores the deposit file along with both client files.
    EXPECT_EQ(ReadTestFile(depositFile), earlierRun);

    // A full disk at each step in turn.
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        if (!module->RSEmployee.Active())
            openClient();
        FailingFileOperations failing(kWritingOperations, n);
        QString message;
        try {
            PostPayroll();
        } catch (const Exception& e) {
            message = e.message();
        }
        // Ends at the first attempt that no fault stopped.
        if (failing.failedPath().isEmpty() || message.isEmpty())
            break;
        EXPECT_EQ(ReadTestFile(depositFile), earlierRun) << message.toStdString();
    }
    // The posting that stood must have replaced the earlier file.
    EXPECT_NE(ReadTestFile(depositFile), earlierRun) << "the posting that stood wrote no file";
}

TEST_F(PostingFailureTest, CopyChangedBeforeTheJournalIsRefused)
{
    module->RSEmployee.CloseRecSet();
    ASSERT_TRUE(QDir().mkpath(BackupDir));
    const QString copy = BackupDir + QStringLiteral("ACME.P26");
    // The fingerprints describe the copies as they were made, before the employee copy loses its
    // last 100 bytes.
    const FileFingerprint company = CopyFileChecked(companyFile(), BackupDir + QStringLiteral("ACME.C26"), false);
    const FileFingerprint employees = CopyFileChecked(clientPath(), copy, false);
    QByteArray bytes = ReadTestFile(copy);
    bytes.chop(100);
    WriteTestFile(copy, bytes);
    try {
        // BeginPostingJournal checks each copy against its fingerprint before writing anything, so
        // the short copy is refused with no journal left.
        BeginPostingJournal(clientPath(), QStringLiteral("01/09/2026"), {BackupDir + QStringLiteral("ACME.C26"), company},
                            {copy, employees});
        ADD_FAILURE() << "the journal was written over a short copy";
    } catch (const ECustomException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("The copy %1 does not match the client file it was made from.").arg(copy));
    }
    EXPECT_FALSE(QFileInfo::exists(PostingJournalFileName(clientPath())));
}

TEST_F(PostingFailureTest, JournalThatDoesNotReadBackIsRefused)
{
    // The medium keeps only the start of the journal while reporting it written.
    const FileOperationFault previous = SetFileOperationFault([](FileOperation operation, const QString& path) {
        // On the rename of the journal's .new file, the file is cut to 40 bytes first; returning 0
        // lets the rename go ahead as if done.
        if (operation == FileOperation::Rename && path.endsWith(QStringLiteral(".Posting")))
            QFile::resize(path + QStringLiteral(".new"), 40);
        return 0;
    });
    const QByteArray before = clientBytes();
    const QString message = MessageOfPosting();
    // The previous fault hook is put back before any check, so the rest of the test uses the
    // normal file operations.
    SetFileOperationFault(previous);
    EXPECT_EQ(message, QStringLiteral("The posting journal %1 cannot be read.\r\rPosting was stopped and nothing was posted.")
                           .arg(PostingJournalFileName(clientPath())));
    EXPECT_EQ(clientBytes(), before);
    expectOpenAndUnposted();
}

// Fixture whose journal has been written and whose client file no longer matches its copies, as if
// a posting had stopped partway.
class PostingJournalTest : public PostingTest {
protected:
    // A journal as a posting leaves it while it runs, with the copies made.
    void beginJournal()
    {
        module->RSEmployee.CloseRecSet();
        ASSERT_TRUE(QDir().mkpath(BackupDir));
        const FileFingerprint company = CopyFileChecked(companyFile(), companyCopy(), false);
        const FileFingerprint employees = CopyFileChecked(clientPath(), employeeCopy(), false);
        BeginPostingJournal(clientPath(), QStringLiteral("01/09/2026"), {companyCopy(), company},
                            {employeeCopy(), employees});
        // Read after the journal is written but before the client is overwritten, so it is what a
        // correct restore must bring back.
        original = clientBytes();
        // Half a posting.
        WriteTestFile(clientPath(), QByteArray(46104, 'x'));
    }

    QString companyCopy() const { return BackupDir + QStringLiteral("ACME.C26"); }
    QString employeeCopy() const { return BackupDir + QStringLiteral("ACME.P26"); }

    QByteArray original;
};

TEST_F(PostingJournalTest, ChangedCopyIsNeverPutBack)
{
    beginJournal();
    QByteArray copy = ReadTestFile(employeeCopy());
    // Flipping one bit at byte 100 keeps the length, so only a check of the content catches the
    // change.
    copy[100] = static_cast<char>(copy[100] ^ 1);
    WriteTestFile(employeeCopy(), copy);
    const QByteArray halfPosted = clientBytes();
    try {
        module->OpenClient(clientPath());
        ADD_FAILURE() << "The client opened";
    } catch (const ECustomException& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("The last posting of ACME.P26 (pay date 01/09/2026) did not "
                                                          "finish, and the client could not be put back")))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("The copy %1, made when that posting began, has changed since.")
                                             .arg(employeeCopy())));
        EXPECT_TRUE(e.message().contains(PostingJournalFileName(clientPath())));
    }
    // The client stays closed, nothing is put back and the journal is kept, so the recovery can be
    // tried again.
    EXPECT_FALSE(module->RSEmployee.Active());
    EXPECT_FALSE(FileIsOpen);
    EXPECT_EQ(clientBytes(), halfPosted);
    EXPECT_TRUE(QFileInfo::exists(PostingJournalFileName(clientPath())));
}

TEST_F(PostingJournalTest, ShortCopyIsNeverPutBack)
{
    beginJournal();
    QByteArray copy = ReadTestFile(companyCopy());
    // A single missing byte is enough for the copy to be refused.
    copy.chop(1);
    WriteTestFile(companyCopy(), copy);
    const QByteArray halfPosted = clientBytes();
    try {
        module->OpenClient(clientPath());
        ADD_FAILURE() << "The client opened";
    } catch (const ECustomException& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("The copy %1, made when that posting began, has changed since.")
                                             .arg(companyCopy())))
            << e.message().toStdString();
    }
    EXPECT_EQ(clientBytes(), halfPosted);
    EXPECT_TRUE(QFileInfo::exists(PostingJournalFileName(clientPath())));
}

TEST_F(PostingJournalTest, MissingCopyIsReported)
{
    beginJournal();
    ASSERT_TRUE(QFile::remove(companyCopy()));
    // Opening is refused and the journal kept.
    EXPECT_THROW(module->OpenClient(clientPath()), ECustomException);
    EXPECT_TRUE(QFileInfo::exists(PostingJournalFileName(clientPath())));
}

TEST_F(PostingJournalTest, ClientWrittenByAnotherProgramIsLeftAlone)
{
    beginJournal();
    const QByteArray halfPosted = clientBytes();
    SharedFile other;
    // Another handle holds the client for reading and writing while the restore is tried.
    ASSERT_TRUE(other.open(clientPath(), SharedFile::Access::ReadWrite, {false, true}, false));
    EXPECT_EQ(RestoreFromPostingJournal(clientPath()), JournalRestore::InUse);
    // Recovery also leaves the files alone while the client is in use.
    RecoverInterruptedPosting(clientPath());
    EXPECT_EQ(clientBytes(), halfPosted);
    EXPECT_TRUE(QFileInfo::exists(PostingJournalFileName(clientPath())));

    other.close();
    // Once the other handle is closed, the same call restores the client and removes the journal.
    EXPECT_EQ(RestoreFromPostingJournal(clientPath()), JournalRestore::Restored);
    EXPECT_EQ(clientBytes(), original);
    EXPECT_FALSE(QFileInfo::exists(PostingJournalFileName(clientPath())));
}

TEST_F(PostingJournalTest, DamagedJournalKeepsTheClientClosed)
{
    beginJournal();
    // The journal keeps only its header and pay date, with no copy entries.
    WriteTestFile(PostingJournalFileName(clientPath()), QByteArray("Ledgora posting journal 1\nPayDate=01/09/2026\n"));
    EXPECT_THROW(module->OpenClient(clientPath()), ECustomException);
    // A journal that cannot be used keeps the client closed.
    EXPECT_FALSE(FileIsOpen);
}

// A posting journal made by someone else: it may name only the client's own copies in the Backup
// folder. Opening the client sets such a journal aside, names it, and changes no file.
TEST_F(PostingJournalTest, ACraftedJournalIsSetAsideAndChangesNoFile)
{
    // Each case changes the journal or its copies after beginJournal and before the client is
    // reopened.
    struct Crafted {
        const char* name;
        std::function<void(const QString& outside)> craft;
    };
    const QString journal = PostingJournalFileName(clientPath());
    // Builds a case that rewrites the EmployeeCopy entry of the journal, putting the outside
    // file's path where "OUTSIDE" appears.
    const auto renameCopy = [journal](const QString& to) {
        return [journal, to](const QString& outside) {
            const QString text = QString::fromUtf8(ReadTestFile(journal))
                                     .replace(QStringLiteral("EmployeeCopy=ACME.P26"),
                                              QStringLiteral("EmployeeCopy=") + QString(to).replace(QStringLiteral("OUTSIDE"), outside));
            WriteTestFile(journal, text.toUtf8());
        };
    };
    const std::vector<Crafted> cases = {
        {"an absolute name", renameCopy(QStringLiteral("OUTSIDE"))},
        {"a name in the folder above", renameCopy(QStringLiteral("../outside.P26"))},
        {"the other file's name", renameCopy(QStringLiteral("ACME.C26"))},
        {"the copy a link to an outside file",
         [this](const QString& outside) {
             // The real copy is moved outside and replaced by a symbolic link to it, so the
             // journal still names a file in the Backup folder.
             WriteTestFile(outside, ReadTestFile(employeeCopy()));
             QFile::remove(employeeCopy());
             ASSERT_TRUE(QFile::link(outside, employeeCopy()));
         }},
        {"a huge journal",
         [journal](const QString&) {
             // More than a megabyte is appended to the journal.
             WriteTestFile(journal, ReadTestFile(journal) + QByteArray(1 << 20, 'x'));
         }},
    };
    for (const Crafted& c : cases) {
        SCOPED_TRACE(c.name);
        const QString outside = tempPath(QStringLiteral("outside.P26"));
        // Two outside files are made so the test can see whether either one is read or written.
        WriteTestFile(outside, "an outside file");
        ASSERT_TRUE(QDir().mkpath(DataDir));
        WriteTestFile(DataDir + QStringLiteral("outside.P26"), "another outside file");
        beginJournal();
        c.craft(outside);
        const QByteArray outsideBefore = ReadTestFile(outside);
        const QByteArray halfPosted = clientBytes();
        EXPECT_THROW(module->OpenClient(clientPath()), ECustomException);
        EXPECT_EQ(clientBytes(), halfPosted);
        EXPECT_EQ(ReadTestFile(outside), outsideBefore);
        EXPECT_EQ(ReadTestFile(DataDir + QStringLiteral("outside.P26")), "another outside file");
        // The journal is renamed with a .refused ending rather than deleted or followed.
        EXPECT_FALSE(QFileInfo::exists(journal));
        EXPECT_TRUE(QFileInfo::exists(journal + QStringLiteral(".refused")));
        // The set-aside journal, both copies and the client file are reset so the next case starts
        // from the same files.
        QFile::remove(journal + QStringLiteral(".refused"));
        QFile::remove(employeeCopy());
        QFile::remove(companyCopy());
        WriteTestFile(clientPath(), original);
    }
}
