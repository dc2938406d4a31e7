/*
 * Tests the New Jersey quarterly worksheet screen (NJ-927 and WR-30) and the rate adjustment
 * utility on a quarter with two paid employees, the second exempt from disability. run() installs
 * a hook for the next modal dialog before ShowModal blocks. The hook hands the dialog to the
 * test's lambda and closes it afterward if the lambda left it open, so ShowModal returns. type()
 * enters keys and then moves the focus on, which makes the screen commit and recalculate; cell()
 * opens a WR-30 cell's entry as Tab would. printTo() sends every report to a PDF in the test
 * folder until TearDown removes the handler.
 */
#include "tests/forms/NJFormsFixture.h"
#include "tests/ui/FormsFixture.h"

#include "client/ui/ScreenRules.h"
#include "components/ui/CheckBoxEdit.h"
#include "components/ui/DollarEdit.h"
#include "components/ui/FilterEdit.h"
#include "forms/ui/PayNJUDI.h"
#include "forms/ui/PayNJUIDIRateAdjt.h"
#include "forms/ui/WR30WageList.h"
#include "forms/ui/WR30WageModel.h"
#include "platform/AppMessageBox.h"
#include "platform/Clock.h"
#include "platform/Registry.h"
#include "platform/ui/ShowModal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

// The New Jersey screens on the hand-worked quarter: employee A pays every contribution, B is
// exempt from disability.
class NJScreensTest : public NJFormsTest {
protected:
    void SetUp() override
    {
        NJFormsTest::SetUp();
        // A fresh registry under the program's root key, so stored choices from earlier tests do
        // not carry over.
        AppRegistry = std::make_unique<Registry>();
        RegistryRoot = QStringLiteral("Software\\Ledgora\\2026\\");
        // The shipped form files are copied beside the program and the report project is pointed
        // at that copy, so printing finds its forms.
        CopyShippedForms(programDir());
        module->RaveProject.ProjectFile = programDir() + QStringLiteral("/TAXFORMS.RAV");
        addPaidEmployee(QStringLiteral("Able"), {10000.00, 9500.00, 10000.00, 10000.00, 10000.00});
        addPaidEmployee(QStringLiteral("Baker"), {5000.00, 5000.00, 5000.00, 0, 0}, "NJ", QStringLiteral("212-55-4321"));
        // These go to the employee added last, whose row the first test shows with 09 base weeks.
        EmployeeRec.DisbExempt = true;
        EmployeeRec.BaseWeeks = 9;
        module->RSEmployee.PostRec();
    }

    void TearDown() override
    {
        // Removed so that a later test does not print into this test's file.
        ReportSystem::SetOutputOptionsHandler(nullptr);
        NJFormsTest::TearDown();
    }

    void run(const std::function<void(TFrmNJUDI&)>& drive)
    {
        // The hook is set before ShowModal, which does not return while the dialog is open.
        dialogs.onNextModal([drive](QDialog& shown) {
            auto& w = dynamic_cast<TFrmNJUDI&>(shown);
            // Makes the dialog the active window so that focus changes and key clicks reach its
            // entries.
            QApplication::setActiveWindow(&w);
            drive(w);
            // Drive may already have closed the dialog, as Escape does; closing is then skipped.
            if (w.isVisible())
                w.BtnCloseClick();
        });
        TFrmNJUDI screen;
        ShowModal(screen);
    }

    void printTo(const QString& fileName)
    {
        const QString path = tempPath(fileName);
        // Every report asks this handler for its output, and it always chooses the given file.
        ReportSystem::SetOutputOptionsHandler([path](const ReportSystem&, OutputChoice& choice) {
            choice.destination = ReportDestination::File;
            choice.fileName = path;
            return true;
        });
    }

    // Saves a picture of the window in the test's folder, and in LEDGORA_SCREENSHOT_DIR when set.
    void screenshot(QWidget& window, const QString& name)
    {
        QApplication::processEvents();   // the scroll areas lay out their bars
        const QImage picture = window.grab().toImage();
        EXPECT_TRUE(picture.save(tempPath(name)));
        const QString folder = qEnvironmentVariable("LEDGORA_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            picture.save(QDir(folder).filePath(name));
    }

    // Types into an entry and moves on to the next, as the user does.
    static void type(QLineEdit* entry, const QString& keys, QWidget* next)
    {
        // Tab focus and select-all make the keys replace the entry's text, as typing after Tab
        // does.
        entry->setFocus(Qt::TabFocusReason);
        entry->selectAll();
        QTest::keyClicks(entry, keys);
        // Moving the focus away is what commits and recalculates.
        next->setFocus(Qt::TabFocusReason);
    }

    // The entry of a cell of the WR-30 list, entered as by Tab.
    static QLineEdit* cell(TFrmNJUDI& w, int row, int column)
    {
        // focusCell opens the cell's entry; a null result fails the expectation and is still
        // returned, so callers assert on it.
        QLineEdit* entry = w.ScrollBox2->focusCell(row, column, Qt::TabFocusReason);
        EXPECT_TRUE(entry) << "row " << row << ", column " << column;
        return entry;
    }

    // A model index to compare with the list's current index.
    static QModelIndex at(TFrmNJUDI& w, int row, int column) { return w.WageList->index(row, column); }

    // The company file's bytes, compared to show what closing wrote.
    QByteArray storedCompany() const { return ReadTestFile(tempPath(QStringLiteral("ACME.C26"))); }
};

TEST_F(NJScreensTest, ShowsTheQuarterAndItsWageList)
{
    run([&](TFrmNJUDI& w) {
        screenshot(w, QStringLiteral("NJUDI.png"));
        EXPECT_EQ(w.windowTitle(), QStringLiteral("New Jersey State Employer's Quarterly Reports Forms NJ-927 and WR-30 Worksheets "));
        EXPECT_EQ(w.LblStateID->text(), QStringLiteral("123-456-789/000"));
        EXPECT_EQ(w.LblCompName->text(), QStringLiteral("GARDEN STATE TOOLS & DIES"));
        EXPECT_EQ(w.LblQtrYear->text(), QStringLiteral("1/2026"));
        EXPECT_EQ(w.LblReportDue->text(), QStringLiteral("04/30/2026"));
        EXPECT_EQ(w.LblMaxTaxableWorkerWages->text(), QStringLiteral("$171,100.00"));
        EXPECT_EQ(w.GITWages->text(), QStringLiteral("14,500.00"));
        // Gross wages are the two rows added: 10,000.00 for the first employee and 5,000.00 for
        // the second.
        EXPECT_EQ(w.GrossWages->text(), QStringLiteral("15,000.00"));
        EXPECT_EQ(w.ExcessWorkerWages->text(), QStringLiteral("5,000.00"));
        EXPECT_EQ(w.UIRate->text(), QStringLiteral("0.030000"));
        EXPECT_EQ(w.BalanceDue->text(), QStringLiteral("542.00"));
        EXPECT_EQ(w.DIPlanEmployer->text(), QStringLiteral("S"));
        ASSERT_EQ(w.WageList->rowCount(), 2);
        EXPECT_EQ(w.WageList->cellText(0, TWR30WageModel::NameColumn), QStringLiteral(" ABLE PAT"));
        EXPECT_EQ(w.WageList->cellText(1, TWR30WageModel::SSNColumn), QStringLiteral("212-55-4321"));
        EXPECT_EQ(w.WageList->cellText(1, TWR30WageModel::WagesColumn), QStringLiteral("5,000.00"));
        // The nine base weeks from SetUp are shown two digits wide.
        EXPECT_EQ(w.WageList->cellText(1, TWR30WageModel::BaseWeeksColumn), QStringLiteral("09"));
        EXPECT_TRUE(w.BtnPrint->isEnabled());
        EXPECT_TRUE(w.Refund->isReadOnly());
    });
}

TEST_F(NJScreensTest, LeavingAnEntryRecalculates)
{
    run([&](TFrmNJUDI& w) {
        // The lower-case p shows upper-case. With a private plan no worker wages are taxable for
        // disability, and the balance falls from 542.00 to 473.00. Payment follows the balance,
        // and the worker's plan field copies the P.
        type(w.DIPlanEmployer, QStringLiteral("p"), w.Payments);
        EXPECT_EQ(w.DIPlanEmployer->text(), QStringLiteral("P"));
        EXPECT_EQ(w.TaxableWagesDIWorker->text(), QStringLiteral("0.00"));
        EXPECT_EQ(w.BalanceDue->text(), QStringLiteral("473.00"));
        EXPECT_EQ(w.Payment->text(), QStringLiteral("473.00"));
        EXPECT_EQ(w.DIPlanWorker->text(), QStringLiteral("P"));
        // Raising the second row to 6,000.00 makes gross 10,000.00 + 6,000.00 = 16,000.00.
        type(cell(w, 1, TWR30WageModel::WagesColumn), QStringLiteral("6000"), w.Payments);
        EXPECT_EQ(w.GrossWages->text(), QStringLiteral("16,000.00"));
        // Paying 5 shows 5.00 overpaid, and the overpayment makes Refund editable.
        type(w.GITPaid, QStringLiteral("5"), w.Payments);
        EXPECT_EQ(w.GITOverPaid->text(), QStringLiteral("5.00"));
        EXPECT_FALSE(w.Refund->isReadOnly());
    });
}

TEST_F(NJScreensTest, RefundAndCreditExcludeEachOther)
{
    run([&](TFrmNJUDI& w) {
        type(w.GITPaid, QStringLiteral("5"), w.Payments);
        // Checking Credit clears Refund, and clicking Credit again leaves neither checked.
        QTest::mouseClick(w.Refund, Qt::LeftButton);
        EXPECT_TRUE(w.Refund->checked());
        QTest::mouseClick(w.Credit, Qt::LeftButton);
        EXPECT_TRUE(w.Credit->checked());
        EXPECT_FALSE(w.Refund->checked());
        QTest::mouseClick(w.Credit, Qt::LeftButton);
        EXPECT_FALSE(w.Credit->checked());
        EXPECT_FALSE(w.Refund->checked());
    });
}

TEST_F(NJScreensTest, BaseWeeksStopAtFourteen)
{
    run([&](TFrmNJUDI& w) {
        messages.expect(IdOk, QStringLiteral("Base Weeks cannot exceed 14"));
        // Fifteen is cut back to fourteen, with a stop-icon message.
        type(cell(w, 0, TWR30WageModel::BaseWeeksColumn), QStringLiteral("15"), w.Payments);
        EXPECT_EQ(w.WageList->cellText(0, TWR30WageModel::BaseWeeksColumn), QStringLiteral("14"));
        EXPECT_EQ(messages.last().flags, MbOk | MbIconStop);
    });
}

TEST_F(NJScreensTest, PrintChecksTheWorksheetThenPrintsBothForms)
{
    printTo(QStringLiteral("screen.pdf"));
    run([&](TFrmNJUDI& w) {
        type(w.DIPlanEmployer, QStringLiteral("p"), w.Payments);
        messages.expect(IdOk, QStringLiteral("Line 22 must be completed."));
        w.BtnPrintClick();
        EXPECT_EQ(QApplication::focusWidget(), w.PrivatePlanDI);
        EXPECT_EQ(w.ScrollBox1->verticalScrollBar()->value(), w.ScrollBox1->verticalScrollBar()->maximum());
        EXPECT_FALSE(QFile::exists(tempPath(QStringLiteral("screen.pdf"))));

        // Back on the state plan with masking on, the print goes through. The PDF shows the
        // balance and only the last four digits of the second employee's number, and the mask
        // choice is kept in MaskSSNOnCopies.
        type(w.DIPlanEmployer, QStringLiteral("s"), w.Payments);
        w.ChkMaskSSN->setChecked(true);
        w.BtnPrintClick();
    });
    keepForLooking(QStringLiteral("screen.pdf"));
    const QString text = pdfText(QStringLiteral("screen.pdf"));
    EXPECT_TRUE(text.contains(QStringLiteral("542.00")));
    EXPECT_TRUE(text.contains(QStringLiteral("***-**-4321")));
    EXPECT_FALSE(text.contains(QStringLiteral("212-55-4321")));
    EXPECT_TRUE(MaskSSNOnCopies);
}

TEST_F(NJScreensTest, ClosingKeepsOnlyTheMaskChoice)
{
    // Read before the screen opens, to show that closing saves the unchecked mask but not the
    // typed payment.
    const QByteArray before = storedCompany();
    MaskSSNOnCopies = true;
    run([&](TFrmNJUDI& w) {
        EXPECT_TRUE(w.ChkMaskSSN->isChecked());
        type(w.GITPaid, QStringLiteral("12"), w.Payments);
        w.ChkMaskSSN->setChecked(false);
    });
    EXPECT_FALSE(MaskSSNOnCopies);
    EXPECT_EQ(storedCompany(), before);
}

TEST_F(NJScreensTest, PopUpItemAsksThenWritesBoxFourteen)
{
    run([&](TFrmNJUDI& w) {
        // The doubled ampersands show as one in the menu.
        EXPECT_EQ(w.PopMenuItem->text(), QStringLiteral("Transfer UI/WF/SWF,  DI && FLI Data to Form W-2"));
        // No leaves the W-2s alone; Yes writes box 14 and reports the count, 0 here.
        messages.expect(IdNo, QStringLiteral("Replace box 14"));
        w.PopMenuItem->trigger();
        messages.expect(IdYes, QStringLiteral("Replace box 14"));
        messages.expect(IdOk, QStringLiteral("Box 14 of 0 New Jersey employees' Forms W-2 was updated."));
        w.PopMenuItem->trigger();
    });
}

TEST_F(NJScreensTest, ListKeysMoveOnlyALongList)
{
    run([&](TFrmNJUDI& w) {
        // With two rows the list fits, so Page Down in a cell leaves the page where it was; the
        // active scroll box follows the focus.
        QLineEdit* wages = cell(w, 0, TWR30WageModel::WagesColumn);
        EXPECT_EQ(w.ActiveScrollBox(), w.ScrollBox2);
        const int page = w.ScrollBox1->verticalScrollBar()->value();
        QTest::keyClick(wages, Qt::Key_PageDown);
        EXPECT_EQ(w.ScrollBox1->verticalScrollBar()->value(), page);
        w.GITPaid->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(w.ActiveScrollBox(), w.ScrollBox1);
        // The page must scroll at all for the check below to mean anything; Ctrl+End goes to the
        // page's last entry and scrolls to the bottom.
        ASSERT_GT(w.ScrollBox1->verticalScrollBar()->maximum(), 0) << "the page is taller than its area";
        QTest::keyClick(w.GITPaid, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(QApplication::focusWidget(), w.PrivatePlanFLI);
        EXPECT_EQ(w.ScrollBox1->verticalScrollBar()->value(), w.ScrollBox1->verticalScrollBar()->maximum());
    });
}

TEST_F(NJScreensTest, ALongListScrollsWithTheKeysWhileItIsActive)
{
    // Eight more employees, ten rows in all, make the list taller than its area.
    for (int i = 1; i <= 8; ++i)
        addPaidEmployee(QStringLiteral("Row%1").arg(i), {100.00 * i, 100.00 * i, 100.00 * i, 0, 0});
    run([&](TFrmNJUDI& w) {
        QScrollBar* list = w.ScrollBox2->verticalScrollBar();
        ASSERT_GT(list->maximum(), 0);
        QLineEdit* wages = cell(w, 0, TWR30WageModel::WagesColumn);
        const int page = w.ScrollBox1->verticalScrollBar()->value();
        // Down scrolls the list one step. Ctrl+End goes to the last row's base-weeks cell at the
        // bottom, and Ctrl+Home to the first wages cell at the top, while the page itself never
        // moves.
        QTest::keyClick(wages, Qt::Key_Down);
        EXPECT_EQ(list->value(), list->singleStep());
        QTest::keyClick(wages, Qt::Key_End, Qt::ControlModifier);
        const int lastRow = w.WageList->rowCount() - 1;
        EXPECT_EQ(w.ScrollBox2->currentIndex(), at(w, lastRow, TWR30WageModel::BaseWeeksColumn));
        QLineEdit* weeks = w.ScrollBox2->openEntry();
        ASSERT_TRUE(weeks);
        EXPECT_EQ(QApplication::focusWidget(), weeks);
        EXPECT_EQ(list->value(), list->maximum());
        QTest::keyClick(weeks, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(w.ScrollBox2->currentIndex(), at(w, 0, TWR30WageModel::WagesColumn));
        ASSERT_TRUE(w.ScrollBox2->openEntry());
        EXPECT_EQ(QApplication::focusWidget(), w.ScrollBox2->openEntry());
        EXPECT_EQ(list->value(), 0);
        EXPECT_EQ(w.ScrollBox1->verticalScrollBar()->value(), page);
    });
}

// Tab from the page's last entry enters the list's first cell and Shift+Tab goes back; a click
// enters a wages or base-weeks cell (the SSN and the name take none); Tab and Enter go through the
// cells row by row, each leaving commits what was typed and recalculates; past the
// last cell the focus leaves the list, and Shift+Tab comes back to that cell.
TEST_F(NJScreensTest, TheListsCellsTakeClicksTabAndEnterInOrder)
{
    using M = TWR30WageModel;
    run([&](TFrmNJUDI& w) {
        const auto entered = [&](int row, int column) {
            EXPECT_EQ(w.ScrollBox2->currentIndex(), at(w, row, column));
            QLineEdit* entry = w.ScrollBox2->openEntry();
            EXPECT_TRUE(entry && QApplication::focusWidget() == entry) << "row " << row << ", column " << column;
            return entry;
        };
        const auto click = [&](int row, int column) {
            QTest::mouseClick(w.ScrollBox2->viewport(), Qt::LeftButton, {}, w.ScrollBox2->visualRect(at(w, row, column)).center());
        };
        w.GrandTotal2->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.GrandTotal2, Qt::Key_Tab);
        QLineEdit* first = entered(0, M::WagesColumn);
        ASSERT_TRUE(first);
        QTest::keyClick(first, Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), w.GrandTotal2);

        // A click opens a wages cell; a later click on an SSN cell leaves that entry focused.
        click(0, M::WagesColumn);
        QLineEdit* entry = entered(0, M::WagesColumn);
        ASSERT_TRUE(entry);
        click(1, M::SSNColumn);
        EXPECT_EQ(QApplication::focusWidget(), entry);

        // Tab moves along the row, and Return from the row's last cell goes to the next row's
        // wages.
        QTest::keyClick(entry, Qt::Key_Tab);
        ASSERT_TRUE(entry = entered(0, M::BaseWeeksColumn));
        QTest::keyClick(entry, Qt::Key_Return);
        ASSERT_TRUE(entry = entered(1, M::WagesColumn));
        entry->selectAll();
        QTest::keyClicks(entry, QStringLiteral("6000"));
        // Return commits the typed 6000 as 6,000.00 and recalculates gross to 16,000.00 before
        // moving on.
        QTest::keyClick(entry, Qt::Key_Return);
        EXPECT_EQ(w.WageList->cellText(1, M::WagesColumn), QStringLiteral("6,000.00"));
        EXPECT_EQ(w.GrossWages->text(), QStringLiteral("16,000.00"));
        ASSERT_TRUE(entry = entered(1, M::BaseWeeksColumn));

        // Tab past the last cell leaves the list for the mask box with no entry open; Shift+Tab
        // comes back to that cell.
        QTest::keyClick(entry, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), w.ChkMaskSSN);
        EXPECT_FALSE(w.ScrollBox2->openEntry());
        QTest::keyClick(w.ChkMaskSSN, Qt::Key_Backtab);
        entered(1, M::BaseWeeksColumn);
    });
}

// Esc in a cell of the list leaves the window as Cancel does, as it does from any entry.
TEST_F(NJScreensTest, EscapeInTheListLeavesTheWindow)
{
    run([&](TFrmNJUDI& w) {
        QLineEdit* wages = cell(w, 1, TWR30WageModel::WagesColumn);
        ASSERT_TRUE(wages);
        // The typed wages are not committed, and Escape closes the window anyway.
        QTest::keyClicks(wages, QStringLiteral("6000"));
        QTest::keyClick(wages, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    });
}

// Calculate counts what the cell being typed in holds, and shows it there as the cell will.
TEST_F(NJScreensTest, CalculateCountsTheCellBeingTypedIn)
{
    run([&](TFrmNJUDI& w) {
        QLineEdit* wages = cell(w, 1, TWR30WageModel::WagesColumn);
        ASSERT_TRUE(wages);
        wages->selectAll();
        QTest::keyClicks(wages, QStringLiteral("6000"));
        // Calculate counts the uncommitted 6000 (gross 10,000.00 + 6,000.00), keeps the focus in
        // the cell and shows the value formatted.
        w.BtnCalculate->click();
        EXPECT_EQ(w.GrossWages->text(), QStringLiteral("16,000.00"));
        EXPECT_EQ(QApplication::focusWidget(), wages);
        EXPECT_EQ(wages->text(), QStringLiteral("6,000.00"));
    });
}

// On a browse-only client the list's entries open read-only: typing changes no cell and no total.
TEST_F(NJScreensTest, ABrowseOnlyClientsListTakesNoEntries)
{
    // A second, browse-only data module over the same client; its notice is expected when the
    // screen opens.
    const std::unique_ptr<TFrmDataModule> second = openBrowseOnlyCopy();
    messages.expect(IdOk, TSetupScreen::kBrowseOnlyNotice);
    run([&](TFrmNJUDI& w) {
        QLineEdit* wages = cell(w, 1, TWR30WageModel::WagesColumn);
        ASSERT_TRUE(wages);
        EXPECT_TRUE(wages->isReadOnly());
        // Typing and Tab leave the row at 5,000.00 and gross at 15,000.00.
        QTest::keyClicks(wages, QStringLiteral("6000"));
        QTest::keyClick(wages, Qt::Key_Tab);
        EXPECT_EQ(w.WageList->cellText(1, TWR30WageModel::WagesColumn), QStringLiteral("5,000.00"));
        EXPECT_EQ(w.GrossWages->text(), QStringLiteral("15,000.00"));
    });
    // The copy's employee records are closed and the global data module is pointed back at the
    // fixture's.
    second->RSEmployee.CloseRecSet();
    FrmDataModule = module.get();
}

TEST_F(NJScreensTest, RateUtilityPrintsTheNewJerseyReport)
{
    // A fixed clock so the report's period is known; it is cleared after the run so later tests
    // see the real time.
    SetClockForTests(QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
    // A 3.0 New Jersey unemployment rate, stored in the company record before the report reads it.
    CompanyRec.UnempTaxRate[StateNumber("NJ")] = 3.0;
    module->RSCompany.PostRec();
    printTo(QStringLiteral("rates.pdf"));
    dialogs.onNextModal([&](QDialog& shown) {
        auto& w = dynamic_cast<TFrmNJUIDIRA&>(shown);
        screenshot(w, QStringLiteral("NJUIDIRA.png"));
        w.BtnOk->click();
    });
    ShowNJUIDIRateAdjustment();
    SetClockForTests(QDateTime());
    const QString text = pdfText(QStringLiteral("rates.pdf"));
    EXPECT_TRUE(text.contains(QStringLiteral("New Jersey UI/TDI Rate Change Adjustment Report")));
    EXPECT_TRUE(text.contains(QStringLiteral("Pat Able")));
    EXPECT_TRUE(text.contains(QStringLiteral("300.00")));   // 3 % of 10,000.00 with nothing charged yet
    EXPECT_TRUE(text.contains(QStringLiteral("Totals")));
}

TEST_F(NJScreensTest, RateUtilityWithoutNewJerseyEmployeesSaysSo)
{
    for (int n = 1; n <= 2; ++n) {
        readEmployee(n);
        // Both employees now work in Pennsylvania, so no one is reported.
        EmployeeRec.WorkState = QStringLiteral("PA");
        EmployeeRec.WorkStateIndex = StateNumber("PA");
        module->RSEmployee.PostRec();
    }
    printTo(QStringLiteral("none.pdf"));
    dialogs.onNextModal([&](QDialog& shown) {
        // The message comes only after OK, so it is queued inside the hook; no PDF is written.
        messages.expect(IdOk, QStringLiteral("works in New Jersey"));
        dynamic_cast<TFrmNJUIDIRA&>(shown).BtnOk->click();
    });
    ShowNJUIDIRateAdjustment();
    EXPECT_FALSE(QFile::exists(tempPath(QStringLiteral("none.pdf"))));
}

} // namespace
