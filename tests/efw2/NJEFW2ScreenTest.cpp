/*
 * Tests the New Jersey EFW2 screen, which is built from the submitter record passed in rather than
 * from a saved file, and the files its runs leave in the user's data folder. The fixture posts
 * payroll, sets two W-2/W-3 visits and moves one employee to New Jersey with state earnings year
 * to date, so each Process counts one New Jersey employee. Developer mode is cleared in SetUp, so
 * only the test that sets it sees a stored test flag kept.
 */
#include "EFW2Fixture.h"

#include "client/EFW2SettingsFiles.h"
#include "client/ProgramWideFiles.h"
#include "client/ui/ScreenRules.h"
#include "components/StateTables.h"
#include "components/ui/CheckBoxEdit.h"
#include "components/ui/FilterEdit.h"
#include "efw2/ui/PayEFW2.h"
#include "efw2/ui/PayNJEFW2.h"
#include "platform/AppMessageBox.h"
#include "platform/Folders.h"
#include "tests/support/HeldJournal.h"
#include "tests/support/JournaledStepChecks.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

class NJEFW2ScreenTest : public EFW2Test {
protected:
    void SetUp() override
    {
        EFW2Test::SetUp();
        CompanyRec.PayrollPosted = true;
        W2W3VisitCount = 2;
        module->RSCompany.PostRec();
        // The one employee given a New Jersey work state and state earnings is the one that the
        // New Jersey count of 1 reports.
        module->RSEmployee.RootRec();
        module->RSEmployee.NextRec();
        EmployeeRec.WorkStateIndex = StateCodeIndex(QStringLiteral("NJ")) + 1;
        EmployeeRec.StateEarning[kYearToDateColumn] = 30000;
        module->RSEmployee.PostRec();
        // With the variable absent a stored test flag is cleared, as the developer-mode test
        // expects.
        qunsetenv("LEDGORA_DEVELOPER_MODE");
    }

    std::unique_ptr<TFrmNJEFW2> open()
    {
        auto screen = std::make_unique<TFrmNJEFW2>(run.submitter);
        screen->show();
        QCoreApplication::processEvents();
        return screen;
    }
};

TEST_F(NJEFW2ScreenTest, ProcessWritesTheClientFileIntoAFolderItCreates)
{
    // The EFW2 folder must not exist yet, so the check after opening shows that the screen created
    // it.
    ASSERT_FALSE(QFileInfo::exists(EFW2DirOf(DataDir)));
    auto screen = open();
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("New Jersey State EFW2 — File Creation Version 2026.00"));
    EXPECT_TRUE(QFileInfo(EFW2DirOf(DataDir)).isDir());
    EXPECT_FALSE(screen->DisbPlanType->checked());
    EXPECT_FALSE(screen->DisbPlanNum->isEnabled());
    EXPECT_TRUE(screen->BtnProcess->isEnabled());
    messages.expect(IdOk, QStringLiteral("Process Completed.  Total NJ employee records processed for Acme Tools = 1"));
    screen->BtnProcess->click();
    EXPECT_TRUE(messages.allAnswered());
    EXPECT_FALSE(screen->BtnProcess->isEnabled());
    EXPECT_EQ(screen->TotalRecords->text(), QStringLiteral("1"));
    const QString file = NJClientFileName(screen->runFiles().efw2Dir, CompanyFileName);
    // Kinds reads the record kind of each line, so the file is checked kind by kind in the order
    // written, with one RS among the RW records.
    EXPECT_EQ(Kinds(fileLines(file)), (QStringList {"RA", "RE", "RW", "RS", "RW", "RO", "RT", "RU", "RF"}));
    screen->close();

    // The client is processed: a second opening offers no Process until Reset.
    screen = open();
    // After Process the client counts as processed: at the next opening Process is grey and Reset
    // is enabled.
    EXPECT_FALSE(screen->BtnProcess->isEnabled());
    EXPECT_TRUE(screen->BtnReset->isEnabled());
    // Yes clears the master file and the count but leaves the client file written above.
    messages.expect(IdYes, QStringLiteral("This will clear the Master NJ State EFW2 Text File"));
    screen->BtnReset->click();
    EXPECT_EQ(screen->TotalRecords->text(), QStringLiteral("0"));
    EXPECT_TRUE(screen->BtnProcess->isEnabled());
    EXPECT_TRUE(QFileInfo::exists(file));
    screen->close();
}

// Another window holds the New Jersey run's journal while its step runs: this screen says so,
// closes, and writes none of the run's files.
TEST_F(NJEFW2ScreenTest, AStepRunningInAnotherWindowClosesTheScreenWithoutWriting)
{
    auto screen = open();
    const NJEFW2RunFiles files = screen->runFiles();
    screen->close();
    // The journal sits beside the state file; its content does not matter, only that someone else
    // holds it.
    const QString journal = EFW2RunJournalFile(files.stateFile);
    WriteTestFile(journal, "the other window's journal");
    const QStringList runFiles{files.stateFile, files.processedClientsFile, journal};
    const FileStates before = ReadFileStates(runFiles);
    HeldJournal other(journal);
    ASSERT_TRUE(other.held());

    messages.expect(IdOk, QStringLiteral("running in another window"));
    screen = open();
    EXPECT_TRUE(messages.allAnswered());
    // After the notice the screen hides itself, and the snapshot below shows no file of the run
    // changed.
    EXPECT_FALSE(screen->isVisible());
    screen->close();
    EXPECT_EQ(ReadFileStates(runFiles), before);
}

// The settings and lists of processed clients go to the user's data folder, never beside the
// program, which is only read once installed.
TEST_F(NJEFW2ScreenTest, TheSSAAndNewJerseyRunsOnlyReadTheProgramFolder)
{
    // Snapshot of the program folder; within the inner braces the folder is read-only while both
    // screens run a Process.
    const FolderSnapshot before(programDir());
    {
        ReadOnlyFolder readOnly(programDir());
        // This screen reads its submitter record from file, so the record is saved before the
        // screen is built.
        SaveSubmitterFile(W2SubmitterFileName, run.submitter);
        TFrmEFW2 ssa;
        ssa.show();
        QCoreApplication::processEvents();
        messages.expect(IdOk, QStringLiteral("Process Completed.  Total employee records processed for Acme Tools = 2"));
        ssa.BtnProcess->click();
        ssa.close();

        auto nj = open();
        messages.expect(IdOk, QStringLiteral("Process Completed.  Total NJ employee records processed for Acme Tools = 1"));
        nj->BtnProcess->click();
        nj->close();
    }
    EXPECT_TRUE(messages.allAnswered());
    // The program folder is unchanged, and the four settings and list files exist where
    // ProgramWideFile puts them instead.
    EXPECT_TRUE(FolderSnapshot(programDir()) == before) << "something was written beside the program";
    for (const char* name : {kSubmitterFile, kProcessedClientsFile, kNJStateFile, kNJProcessedClientsFile})
        EXPECT_TRUE(QFileInfo::exists(ProgramWideFile(name))) << name;
}

TEST_F(NJEFW2ScreenTest, CheckedPlanWithoutItsIdIsMarkedAndStopsProcess)
{
    auto screen = open();
    // Checking the plan box and refreshing the plan fields enables the plan ID and paints it
    // missing while it is blank.
    screen->DisbPlanType->setChecked(true);
    screen->UpdatePlanFields();
    EXPECT_TRUE(screen->DisbPlanNum->isEnabled());
    EXPECT_EQ(PaintedColor(screen->DisbPlanNum), kMissingFieldColor);
    messages.expect(IdOk, QStringLiteral("The Disability Plan ID number is required."));
    screen->BtnProcess->click();
    EXPECT_TRUE(messages.allAnswered());
    EXPECT_EQ(screen->focusWidget(), static_cast<QWidget*>(screen->DisbPlanNum));
    EXPECT_EQ(screen->TotalRecords->text(), QStringLiteral("0"));
    EXPECT_FALSE(QFileInfo::exists(NJClientFileName(screen->runFiles().efw2Dir, CompanyFileName)));
    // Typing an ID is expected to drop the missing colour without a further refresh.
    screen->DisbPlanNum->setText(QStringLiteral("ABC"));
    EXPECT_FALSE(PaintedColor(screen->DisbPlanNum) == kMissingFieldColor);
    screen->close();
}

TEST_F(NJEFW2ScreenTest, StoredTestFlagIsClearedOutsideDeveloperMode)
{
    // A test flag is stored in the state file before the screen opens.
    const NJEFW2RunFiles files = NJRunFiles(UserDataDir(), DataDir);
    NJStateFileRecord stored {};
    stored.TestFile = true;
    SaveNJStateFile(files.stateFile, stored);
    auto screen = open();
    EXPECT_FALSE(screen->Indicator->isEnabled());
    EXPECT_FALSE(screen->Indicator->checked());
    screen->close();
    // Without developer mode the flag shows grey and unchecked, and it is cleared in the file once
    // the screen has been opened.
    LoadNJStateFile(files.stateFile, stored);
    EXPECT_FALSE(stored.TestFile);

    // With the variable set the stored flag is kept and the indicator is enabled; the variable is
    // unset again so later tests start without it.
    qputenv("LEDGORA_DEVELOPER_MODE", "1");
    stored.TestFile = true;
    SaveNJStateFile(files.stateFile, stored);
    screen = open();
    EXPECT_TRUE(screen->Indicator->isEnabled());
    EXPECT_TRUE(screen->Indicator->checked());
    screen->close();
    qunsetenv("LEDGORA_DEVELOPER_MODE");
}

TEST_F(NJEFW2ScreenTest, LastClientQuestionAndCloseWithdrawsAnUnprocessedFinal)
{
    const NJEFW2RunFiles files = NJRunFiles(UserDataDir(), DataDir);
    QDir().mkpath(files.efw2Dir);
    NJStateFileRecord stored {};
    // A state record with ExcludeFinal and nothing processed yet.
    stored.ExcludeFinal = true;
    SaveNJStateFile(files.stateFile, stored);
    auto screen = open();
    // Nothing in the master file yet: unchecking Final asks nothing.
    screen->ChkNJFinal->click();
    EXPECT_FALSE(screen->ChkNJFinal->isChecked());
    // A second click checks Final again before the first Process.
    screen->ChkNJFinal->click();
    messages.expect(IdOk, QStringLiteral("Process Completed"));
    screen->BtnProcess->click();
    EXPECT_TRUE(screen->ChkNJSubmitter->isChecked());
    screen->close();

    // The employee records are closed before another client is opened and filled with employees.
    module->RSEmployee.CloseRecSet();
    openClient(QStringLiteral("BETA"));
    fillCompany();
    CompanyRec.Name = QStringLiteral("Beta Works");
    CompanyRec.PayrollPosted = true;
    W2W3VisitCount = 2;
    addEmployees();
    screen = open();
    // Final comes up checked for the second client; No keeps it checked, Yes unchecks it.
    EXPECT_TRUE(screen->ChkNJFinal->isChecked());
    messages.expect(IdNo, QStringLiteral("Will this be the last NJ State Client to be Processed?"));
    screen->ChkNJFinal->click();
    EXPECT_TRUE(screen->ChkNJFinal->isChecked());
    messages.expect(IdYes, QStringLiteral("Will this be the last NJ State Client to be Processed?"));
    screen->ChkNJFinal->click();
    EXPECT_FALSE(screen->ChkNJFinal->isChecked());
    // Closing without a Process withdraws the final designation; the file keeps ExcludeFinal and
    // the count of 1 from the first client.
    messages.expect(IdOk, QStringLiteral("The Final Client was not processed."));
    screen->close();
    EXPECT_FALSE(screen->isVisible());
    LoadNJStateFile(files.stateFile, stored);
    EXPECT_FALSE(stored.FinalPending);
    EXPECT_TRUE(stored.ExcludeFinal);
    EXPECT_EQ(stored.TotalRecords, 1);
}

} // namespace
