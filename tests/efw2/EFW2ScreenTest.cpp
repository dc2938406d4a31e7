/*
 * Drives the EFW2 screen through enabling, validation, processing, Reset and the recovery of an
 * interrupted run, checking buttons, painted field colours, message boxes and the files on disk.
 * Each test queues the answer to every expected message box with messages.expect before the action
 * that raises it, and answers modal windows through dialogs.onNextModal. The fixture leaves
 * payroll posted and the W-2/W-3 visit count at 2, the state in which Process is enabled, so each
 * test changes only what it examines. Several tests stop ProcessClient part way with an injected
 * file-operation fault and restore the former fault handler. They then open a fresh screen to see
 * what it does with the run's journal.
 */
#include "EFW2Fixture.h"

#include "client/EFW2SettingsFiles.h"
#include "client/ProgramWideFiles.h"
#include "client/ui/Launchers.h"
#include "client/ui/ScreenRules.h"
#include "components/ui/FilterEdit.h"
#include "efw2/ui/PayEFW2.h"
#include "platform/Folders.h"
#include "platform/AppMessageBox.h"
#include "platform/FileOperations.h"
#include "tests/support/HeldJournal.h"
#include "tests/support/JournaledStepChecks.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>

namespace {

class EFW2ScreenTest : public EFW2Test {
protected:
    // Of the three cases the first test tries, only posted payroll with two W-2/W-3 visits enables
    // Process.
    void SetUp() override
    {
        EFW2Test::SetUp();
        CompanyRec.PayrollPosted = true;
        W2W3VisitCount = 2;
        module->RSCompany.PostRec();
    }

    // Opens the screen over the submitter as stored.
    std::unique_ptr<TFrmEFW2> open(const EFW2SubmitterRecord& stored)
    {
        // The record is saved before the screen is built so that the screen starts from it; tests
        // that build TFrmEFW2 directly instead keep whatever an earlier screen stored.
        SaveSubmitterFile(W2SubmitterFileName, stored);
        auto screen = std::make_unique<TFrmEFW2>();
        screen->show();
        QCoreApplication::processEvents();
        return screen;
    }

    // The path where a processed client's file is expected; tests check whether it exists to tell
    // whether Process wrote anything.
    QString clientFile(const TFrmEFW2& screen) const
    {
        return EFW2ClientFileName(screen.runFiles().efw2Dir, CompanyFileName);
    }
};

TEST_F(EFW2ScreenTest, ProcessWaitsForPostingAndTheW2AndW3Screens)
{
    // Each case pairs posting and visit count with the expected enabled state: {true, 2} enables,
    // {false, 2} fails on posting, {true, 1} fails on the visits.
    const struct {
        bool posted;
        int visits;
        bool enabled;
    } cases[] = {{true, 2, true}, {false, 2, false}, {true, 1, false}};
    for (const auto& c : cases) {
        CompanyRec.PayrollPosted = c.posted;
        W2W3VisitCount = c.visits;
        auto screen = open(run.submitter);
        EXPECT_EQ(screen->BtnProcess->isEnabled(), c.enabled);
        EXPECT_EQ(screen->ChkFinal->isEnabled(), c.enabled);
        // A grey Process says what it waits for.
        EXPECT_EQ(screen->ProcessMissing->isVisibleTo(screen.get()), !c.enabled);
        // Posted but short of visits expects the W-3 screen to be named, unposted expects the
        // posting to be named; the trailing or-clause lets the check pass when Process is enabled
        // and the label is hidden.
        EXPECT_TRUE(screen->ProcessMissing->text().contains(c.posted ? QStringLiteral("Form W-3 screen")
                                                                     : QStringLiteral("payroll is posted")) || c.enabled);
        // Nothing has been processed in this fixture, so Reset stays grey in every case.
        EXPECT_FALSE(screen->BtnReset->isEnabled());
        // Closing first means each case builds a new screen that reads the changed globals.
        screen->close();
    }
}

TEST_F(EFW2ScreenTest, ValidationFocusesTheFirstFaultAndColoursTheFields)
{
    // In a blank record EIN is the first required field, so it gets the focus and the focused
    // colour. The other blank required fields get the missing colour, and CompanyName gets no
    // colour at all (an invalid QColor).
    EFW2SubmitterRecord empty {};
    auto screen = open(empty);
    EXPECT_EQ(screen->focusWidget(), static_cast<QWidget*>(screen->EIN));
    EXPECT_EQ(PaintedColor(screen->EIN), kFocusedFieldColor);
    EXPECT_EQ(PaintedColor(screen->UserID), kMissingFieldColor);
    EXPECT_EQ(PaintedColor(screen->PreparerCode), kMissingFieldColor);
    EXPECT_FALSE(PaintedColor(screen->CompanyName).isValid());
    EXPECT_FALSE(screen->ResubID->isEnabled());
    // One click reports only the first fault, and the focus goes back to its field afterward.
    messages.expect(IdOk, QStringLiteral("Submitter's Employer Identification Number is required."));
    screen->BtnProcess->click();
    EXPECT_TRUE(messages.allAnswered());
    EXPECT_EQ(screen->focusWidget(), static_cast<QWidget*>(screen->EIN));

    screen->EIN->setText(QStringLiteral("98-7654321"));
    // With the EIN filled, the next fault is the seven-character user ID, one short of the eight
    // required.
    screen->UserID->setText(QStringLiteral("ABCD123"));
    messages.expect(IdOk, QStringLiteral("BSO User ID must be 8 characters."));
    screen->BtnProcess->click();
    EXPECT_EQ(screen->focusWidget(), static_cast<QWidget*>(screen->UserID));
    // Repaints explicitly after the setText calls; the filled EIN then has no colour.
    screen->UpdateFieldColors();
    EXPECT_FALSE(PaintedColor(screen->EIN).isValid());
    // A click that stops on validation writes no client file.
    EXPECT_FALSE(QFileInfo::exists(clientFile(*screen)));
    screen->close();
}

TEST_F(EFW2ScreenTest, ProcessWritesTheClientFileOnceAndResetStartsOver)
{
    auto screen = open(run.submitter);
    if (const QString folder = qEnvironmentVariable("LEDGORA_SCREENSHOTS"); !folder.isEmpty())
        screen->grab().save(folder + QStringLiteral("/EFW2.png"));
    // The completion message names the company and the count that TotalRecords then shows.
    messages.expect(IdOk, QStringLiteral("Process Completed.  Total employee records processed for Acme Tools = 2"));
    screen->BtnProcess->click();
    EXPECT_TRUE(messages.allAnswered());
    EXPECT_TRUE(QFileInfo::exists(clientFile(*screen)));
    EXPECT_EQ(screen->TotalRecords->text(), QStringLiteral("2"));
    EXPECT_FALSE(screen->BtnProcess->isEnabled());
    EXPECT_TRUE(screen->BtnReset->isEnabled());
    EXPECT_EQ(screen->MemoClientsProcessed->toPlainText(), QStringLiteral("Acme Tools"));
    screen->close();

    // Known by its company file, the client stays processed at the next opening.
    EFW2SubmitterRecord stored {};
    // The count is also saved into the submitter file, where the next screen finds it.
    LoadSubmitterFile(W2SubmitterFileName, stored);
    EXPECT_EQ(stored.TotalRecords, 2);
    // Built directly rather than by open(), which would overwrite the stored submitter record with
    // run.submitter and lose the saved count.
    screen = std::make_unique<TFrmEFW2>();
    screen->show();
    QCoreApplication::processEvents();
    // Process stays grey at this opening because the client is recognised as already processed.
    EXPECT_FALSE(screen->BtnProcess->isEnabled());

    // Answering No leaves the count as it was; only the Yes below clears it.
    messages.expect(IdNo, QStringLiteral("Are you sure?"));
    screen->BtnReset->click();
    EXPECT_EQ(screen->TotalRecords->text(), QStringLiteral("2"));
    messages.expect(IdYes, QStringLiteral("Are you sure?"));
    screen->BtnReset->click();
    // Reset zeroes the count, swaps the enabled buttons back and deletes the processed-clients
    // list. It leaves the client file written earlier in place.
    EXPECT_EQ(screen->TotalRecords->text(), QStringLiteral("0"));
    EXPECT_TRUE(screen->BtnProcess->isEnabled());
    EXPECT_FALSE(screen->BtnReset->isEnabled());
    EXPECT_TRUE(QFileInfo::exists(clientFile(*screen)));
    EXPECT_FALSE(QFileInfo::exists(screen->runFiles().processedClientsFile));
    screen->close();
}

TEST_F(EFW2ScreenTest, AProcessStoppedBeforeItsLastRenameIsFinishedOnceWhenTheScreenOpens)
{
    auto screen = open(run.submitter);
    // The run files are taken from a screen, so ProcessClient below works on the same paths the
    // next screen inspects.
    const EFW2RunFiles files = screen->runFiles();
    screen->close();
    int renames = 0;
    // The hook sees every file operation of ProcessClient; returning 0 lets an operation go ahead,
    // and throwing stops the run where it stands.
    const FileOperationFault previous = SetFileOperationFault([&renames](FileOperation operation, const QString&) {
        // The journal's, the client file's, the submitter file's two (aside, then in place), and
        // last the processed-clients list's, which is stopped.
        if (operation == FileOperation::Rename && ++renames == 5)
            throw SimulatedStop{};
        return 0;
    });
    // ProcessClient runs here without any screen, and the throw leaves the run's journal behind.
    EXPECT_THROW(ProcessClient(files, run, CompanyRec.Name, CompanyFileName), SimulatedStop);
    // The former handler is put back before any screen opens, so the recovery itself runs without
    // faults.
    SetFileOperationFault(previous);

    // Opening finishes the interrupted run and says so. Afterwards the screen shows the same
    // count, client list and grey Process as after a completed run.
    messages.expect(IdOk, QStringLiteral("The EFW2 Process of Acme Tools did not finish"));
    screen = std::make_unique<TFrmEFW2>();
    screen->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.allAnswered());
    EXPECT_EQ(screen->TotalRecords->text(), QStringLiteral("2"));
    EXPECT_EQ(screen->MemoClientsProcessed->toPlainText(), QStringLiteral("Acme Tools"));
    EXPECT_FALSE(screen->BtnProcess->isEnabled());
    screen->close();

    // Said once.
    screen = std::make_unique<TFrmEFW2>();
    // No message is queued for this opening, so the notice of the unfinished run must not come
    // again.
    screen->show();
    QCoreApplication::processEvents();
    screen->close();
}

// Another window in the middle of its Process holds the run's journal: this screen leaves every
// file of that run alone until the other window is gone.
TEST_F(EFW2ScreenTest, AProcessRunningInAnotherWindowIsLeftAloneWhenTheScreenOpens)
{
    auto screen = open(run.submitter);
    const EFW2RunFiles files = screen->runFiles();
    screen->close();
    int renames = 0;
    const FileOperationFault previous = SetFileOperationFault([&renames](FileOperation operation, const QString&) {
        // The third rename stops the run earlier than in the previous test: by the order listed
        // there, after the journal's and the client file's renames, at the submitter file's first
        // one.
        if (operation == FileOperation::Rename && ++renames == 3)
            throw SimulatedStop{};
        return 0;
    });
    EXPECT_THROW(ProcessClient(files, run, CompanyRec.Name, CompanyFileName), SimulatedStop);
    SetFileOperationFault(previous);
    const QString journal = EFW2RunJournalFile(files.submitterFile);
    const QStringList runFiles{files.submitterFile, files.processedClientsFile, clientFile(*screen), journal};
    // The four files as the stopped run left them, compared again after the screen has opened.
    const FileStates during = ReadFileStates(runFiles);

    // The held journal is what the screen takes as a Process running in another window; the
    // assertion ends the test if the hold could not be taken.
    HeldJournal other(journal);
    ASSERT_TRUE(other.held());
    messages.expect(IdOk, QStringLiteral("running in another window"));
    screen = std::make_unique<TFrmEFW2>();
    screen->show();
    QCoreApplication::processEvents();
    screen->close();
    EXPECT_TRUE(messages.allAnswered());
    // None of the four files changed while the journal was held.
    EXPECT_EQ(ReadFileStates(runFiles), during);

    // Once the journal is released, the next opening finishes the run and removes the journal.
    other.release();
    messages.expect(IdOk, QStringLiteral("The EFW2 Process of Acme Tools did not finish"));
    screen = std::make_unique<TFrmEFW2>();
    screen->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.allAnswered());
    EXPECT_FALSE(QFileInfo::exists(journal));
    screen->close();
}

// A journal someone else left beside the run's settings, naming a file of another folder: the
// screen says it was not followed, sets it aside, closes, and changes no file.
TEST_F(EFW2ScreenTest, ACraftedJournalIsSetAsideAndTheScreenClosesWithoutWriting)
{
    auto screen = open(run.submitter);
    const EFW2RunFiles files = screen->runFiles();
    screen->close();
    // A folder outside the run's folders, holding a file the journal names as its target.
    const QString outside = tempPath(QStringLiteral("outside/"));
    ASSERT_TRUE(QDir().mkpath(outside));
    WriteTestFile(outside + QStringLiteral("secret"), "the user's own file");
    const QString journal = EFW2RunJournalFile(files.submitterFile);
    // The journal gives that folder percent-encoded, with slashes kept, and a target inside it;
    // the screen is expected not to act on it.
    WriteTestFile(journal, "Ledgora change journal 2\nChange=A crafted change\nFolder=" + outside.toUtf8().toPercentEncoding("/")
                               + "\nTarget=secret\nNew=\nFormer=.secret.k3.old\nSize=0\nCrc32=0\n");
    const QStringList runFiles{files.submitterFile, files.processedClientsFile, clientFile(*screen),
                               outside + QStringLiteral("secret")};
    // State of the run's files and of the outside file before opening, to show that the refusal
    // changed none of them.
    const FileStates before = ReadFileStates(runFiles);

    messages.expect(IdOk, QStringLiteral("The journal %1 was not followed").arg(journal));
    screen = std::make_unique<TFrmEFW2>();
    screen->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.allAnswered());
    // After the notice the screen hides itself instead of staying open.
    EXPECT_FALSE(screen->isVisible());
    screen->close();
    EXPECT_EQ(ReadFileStates(runFiles), before);
    EXPECT_FALSE(QFileInfo::exists(journal));
    // The journal is kept, renamed with a .refused suffix, rather than deleted.
    EXPECT_TRUE(QFileInfo::exists(journal + QStringLiteral(".refused")));
}

TEST_F(EFW2ScreenTest, RefusedWageReportOffersTheWholeListAndWritesNothing)
{
    // Both employees get Medicare wages of 100, below their social security wages, so each is
    // refused, and so are the employer's totals: three reasons in all.
    for (int n : {1, 2}) {
        module->RSEmployee.SetCurrentRecord(n);
        module->RSEmployee.GetRec();
        EmployeeRec.MedEarnings[kYearToDateColumn] = 100;   // below the social security wages
        module->RSEmployee.PostRec();
    }
    auto screen = open(run.submitter);
    // Answering No shows only the summary, which counts the reasons and says nothing was written.
    messages.expect(IdNo, QStringLiteral("Show the whole list?"));
    screen->BtnProcess->click();
    EXPECT_TRUE(messages.last().text.contains(QStringLiteral("for 3 reasons; nothing was written")));
    EXPECT_TRUE(messages.last().text.contains(QStringLiteral("Box 5 Medicare wages and tips of employee Jos")));
    EXPECT_FALSE(QFileInfo::exists(clientFile(*screen)));

    QString listed;
    messages.expect(IdYes, QStringLiteral("Show the whole list?"));
    // On Yes a modal window lists the refusals in its Refusals text box; the hook reads it and
    // closes it with BtnClose so the click can return.
    dialogs.onNextModal([&](QDialog& window) {
        if (const QString folder = qEnvironmentVariable("LEDGORA_SCREENSHOTS"); !folder.isEmpty())
            window.grab().save(folder + QStringLiteral("/EFW2Refusals.png"));
        listed = window.findChild<QPlainTextEdit*>(QStringLiteral("Refusals"))->toPlainText();
        window.findChild<QPushButton*>(QStringLiteral("BtnClose"))->click();
    });
    screen->BtnProcess->click();
    EXPECT_TRUE(dialogs.allUsed());
    // One refusal per line: the two employees first, the employer's totals (RT) last.
    const QStringList lines = listed.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3) << listed.toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("employee Jos")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("employee Ann Lee (345-67-8901)")));
    EXPECT_TRUE(lines[2].contains(QStringLiteral("the employer's totals (RT)")));
    EXPECT_FALSE(QFileInfo::exists(clientFile(*screen)));
    // A refusal leaves Process enabled.
    EXPECT_TRUE(screen->BtnProcess->isEnabled());
    screen->close();
}

TEST_F(EFW2ScreenTest, ClosingWithdrawsAnUnprocessedFinalDesignation)
{
    // A multi-client file under way: the first client went in with "Final" checked.
    run.submitter.ExcludeFinal = true;
    // Hand-built run files point at the same submitter file, processed-clients list and folder the
    // screen uses, so the screen sees a run already under way.
    EFW2RunFiles files;
    files.submitterFile = W2SubmitterFileName;
    files.processedClientsFile = ProgramWideFile(kProcessedClientsFile);
    files.efw2Dir = EFW2DirOf(DataDir);
    files.masterFile = files.efw2Dir + QStringLiteral("FormsW2Report.txt");
    // This first client is processed without a screen, under a company file name of its own.
    ProcessClient(files, run, QStringLiteral("Other Client"), tempPath(QStringLiteral("OTHER.C26")));

    auto screen = std::make_unique<TFrmEFW2>();
    screen->show();
    QCoreApplication::processEvents();
    // With a submitter record already written, the Submitter box is checked and grey; forcing it
    // enabled and clicking only brings the notice and leaves it checked.
    EXPECT_TRUE(screen->ChkSubmitter->isChecked());
    EXPECT_FALSE(screen->ChkSubmitter->isEnabled());
    messages.expect(IdOk, QStringLiteral("You have already created a Submitter record."));
    screen->ChkSubmitter->setEnabled(true);
    screen->ChkSubmitter->click();
    EXPECT_TRUE(screen->ChkSubmitter->isChecked());

    // Answering No to the last-client question leaves Final checked without marking it pending;
    // Yes sets FinalPending in the in-memory submitter record.
    messages.expect(IdNo, QStringLiteral("Will this be the last Client to be Processed?"));
    screen->ChkFinal->click();
    EXPECT_TRUE(screen->ChkFinal->isChecked());
    EXPECT_FALSE(EFW2SubmitterRec.FinalPending);
    messages.expect(IdYes, QStringLiteral("Will this be the last Client to be Processed?"));
    screen->ChkFinal->click();
    EXPECT_TRUE(EFW2SubmitterRec.FinalPending);
    // Closing with a pending Final that no Process used withdraws it. The file then holds
    // FinalPending false and keeps ExcludeFinal.
    messages.expect(IdOk, QStringLiteral("no longer designated"));
    screen->BtnClose->click();
    EXPECT_TRUE(messages.allAnswered());
    EXPECT_FALSE(screen->isVisible());
    EFW2SubmitterRecord stored {};
    LoadSubmitterFile(W2SubmitterFileName, stored);
    EXPECT_FALSE(stored.FinalPending);
    EXPECT_TRUE(stored.ExcludeFinal);
}

TEST_F(EFW2ScreenTest, AClientWithoutW2EmployeesIsRefusedBeforeTheSubmitterChecks)
{
    // Zeroing federal, FICA and Medicare earnings and tips year to date leaves neither employee
    // with W-2 wages.
    for (int n = 1; n <= 2; ++n) {
        module->RSEmployee.SetCurrentRecord(n);
        module->RSEmployee.GetRec();
        for (TPeriodAmounts* amounts : {&EmployeeRec.FedEarnings, &EmployeeRec.FICAEarnings, &EmployeeRec.MedEarnings})
            (*amounts)[kYearToDateColumn] = 0;
        EmployeeRec.Tips[kYearToDateColumn] = 0;
        module->RSEmployee.PostRec();
    }
    // The blank submitter record would fail validation, yet the message is the employee one, so
    // the employee check runs first.
    EFW2SubmitterRecord empty {};
    auto screen = open(empty);
    messages.expect(IdOk, QStringLiteral("This client file does not have any valid W-2 employees."));
    screen->BtnProcess->click();
    EXPECT_TRUE(messages.allAnswered());
    EXPECT_EQ(screen->TotalRecords->text(), QStringLiteral("0"));
    screen->close();
}

TEST_F(EFW2ScreenTest, ABlankCompanyEINIsRefusedAndNothingIsWritten)
{
    // A blank company EIN is refused with a message pointing to File > Company; the total stays 0
    // and Process stays enabled.
    CompanyRec.FederalID = QString();
    module->RSCompany.PostRec();
    auto screen = open(run.submitter);
    messages.expect(IdOk, QStringLiteral("File > Company"));
    screen->BtnProcess->click();
    EXPECT_TRUE(messages.allAnswered());
    EXPECT_TRUE(messages.last().text.contains(QStringLiteral("Employer Identification Number (EIN)")));
    EXPECT_FALSE(QFileInfo::exists(clientFile(*screen)));
    EXPECT_EQ(screen->TotalRecords->text(), QStringLiteral("0"));
    EXPECT_TRUE(screen->BtnProcess->isEnabled());
    screen->close();
}

TEST_F(EFW2ScreenTest, TheToolsMenuOpensTheScreen)
{
    // Registers the program's launchers, among which the test expects one for this screen.
    InstallLaunchers();
    EXPECT_TRUE(HasLauncher(Launch::TFrmEFW2));
}

} // namespace
