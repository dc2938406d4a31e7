/*
 * Builds and runs the NJ-927 and WR-30 worksheet screen. The page of entries is placed on the
 * "FormNJ927" layout, and the WR-30 wage list is inserted under the page. Sheet holds both the
 * form lines and the wage rows: LoadForm copies Sheet.Lines into the entries, SaveForm copies them
 * back, and the sheet does the calculation itself. active_ follows whichever area last took the
 * focus, so that the scroll keys and the mouse wheel act on the page or on the list. Printing
 * recalculates, validates and only then runs the report. Closing keeps nothing but the SSN mask
 * choice.
 */
#include "forms/ui/PayNJUDI.h"

#include "client/PayDataModule.h"
#include "client/PayRecords.h"
#include "client/ProgramStart.h"
#include "client/ui/HelpWindow.h"
#include "components/ui/CheckBoxEdit.h"
#include "components/ui/DollarEdit.h"
#include "components/ui/FilterEdit.h"
#include "components/ui/LayoutPicture.h"
#include "forms/FormOutput.h"
#include "forms/NJ927Printing.h"
#include "forms/NJBox14Transfer.h"
#include "forms/ui/FormEntries.h"
#include "forms/ui/WR30WageList.h"
#include "forms/ui/WR30WageModel.h"
#include "platform/AppMessageBox.h"
#include "platform/Exceptions.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/LedgoraApplication.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <exception>

namespace {

// The layout read by buildPage to place every entry and label.
const QString kLayoutName = QStringLiteral("FormNJ927");
const QSize kClientSize(730, 717);
// The WR-30 list shows about six rows; a client with at most that many employees never scrolls it.
constexpr int kListHeight = 120;
// ListScrolls compares the row count with this, so a seventh row makes the list scroll.
constexpr std::size_t kRowsShown = 6;
// The distance PageUp and PageDown move the list's scroll bar while the list is active.
constexpr int kListPageStep = 256;

// Window, component and titles passed to SetUpFormReport for this report.
PrintoutFrame NJUDIPrintout()
{
    PrintoutFrame frame;
    frame.Window = QStringLiteral("TFrmNJUDI");
    frame.Component = QStringLiteral("RptNJUDI");
    frame.TitleSetup = QStringLiteral("NJ Employer's Quarterly Report Output Options");
    frame.TitleStatus = QStringLiteral("NJ Employer's Quarterly Report Status");
    frame.TitlePreview = QStringLiteral("NJ Employer's Quarterly Report Preview");
    frame.PrinterTitle = QStringLiteral("NJ Employer's Quarterly Report");
    return frame;
}

// Two cent digits, right-aligned. Dollar digits default to 9; DIWorkerTax is the only entry given
// 8.
TDollarEdit* Amount(const char* name, bool readOnly, int dollarDigits = 9)
{
    auto* amount = new TDollarEdit;
    amount->setObjectName(QLatin1String(name));
    amount->setDollarDigits(dollarDigits);
    amount->setCentDigits(2);
    amount->setMinusKey(false);
    amount->setTextAlignment(taRightJustify);
    amount->setReadOnly(readOnly);
    return amount;
}

// A read-only, centred entry with one dollar digit and six decimals.
TDollarEdit* Rate(const char* name)
{
    auto* rate = new TDollarEdit;
    rate->setObjectName(QLatin1String(name));
    rate->setDollarDigits(1);
    rate->setCentDigits(6);
    rate->setTextAlignment(taCenter);
    rate->setReadOnly(true);
    return rate;
}

// At most five characters, centred, limited to the valid characters given.
TFilterEdit* Count(const QString& name, bool readOnly)
{
    auto* count = new TFilterEdit;
    count->setObjectName(name);
    count->setMaxLength(5);
    count->setValidChars(QStringLiteral("[0..9]"));
    count->setTextAlignment(taCenter);
    count->setReadOnly(readOnly);
    return count;
}

// A single character, forced to upper case, taken from the codes given.
TFilterEdit* PlanCode(const char* name, bool readOnly, const QString& codes)
{
    auto* code = new TFilterEdit;
    code->setObjectName(QLatin1String(name));
    code->setMaxLength(1);
    code->setValidChars(codes);
    code->setCharCase(ecUpperCase);
    code->setTextAlignment(taCenter);
    code->setReadOnly(readOnly);
    return code;
}

QLabel* HeaderLabel(const char* name)
{
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(name));
    // Printed on the form's white page, whatever the visual style's text colour.
    label->setStyleSheet(QStringLiteral("QLabel { color: black; background: transparent; }"));
    return label;
}

// Click focus keeps the entry out of the Tab order while it still takes a mouse click.
void NotATabStop(QWidget* entry)
{
    entry->setFocusPolicy(Qt::ClickFocus);
}

// True for the area itself or any widget inside it; false when either pointer is null.
bool IsAncestorOf(const QWidget* area, const QWidget* w)
{
    return w && area && (w == area || area->isAncestorOf(w));
}

} // namespace

TFrmNJUDI::TFrmNJUDI(QWidget* parent)
    : TTaxFormScreen(parent, kHelpContext, true)
{
    setObjectName(QStringLiteral("FrmNJUDI"));
    setWindowTitle(QStringLiteral("New Jersey State Employer's Quarterly Reports Forms NJ-927 and WR-30 Worksheets "));
    // ScrollBox1 is the base screen's page scroll area under the name the list code compares
    // against.
    ScrollBox1 = ScrollBox;
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));

    // The sheet is gathered before anything is built, because buildWageList hands Sheet.Rows to
    // the list model.
    Sheet.Gather();
    buildPage();
    buildWageList();

    // The mask choice is read when printing (OnPrint) and when closing (SaveScreen).
    ChkMaskSSN = new QCheckBox(QStringLiteral("&Mask SSNs on printed report"), PanelContainer);
    ChkMaskSSN->setObjectName(QStringLiteral("ChkMaskSSN"));
    ButtonRow()->addWidget(ChkMaskSSN);
    ButtonRow()->addStretch(1);
    BtnCalculate = AddButton("BtnCalculate", QStringLiteral("&Calculate"));
    BtnPrint = AddButton("BtnPrint", QStringLiteral("&Print"));
    BtnClose = AddButton("BtnClose", QStringLiteral("C&lose"));
    ButtonRow()->addStretch(1);
    BtnHelp = AddButton("BtnHelp", QStringLiteral("Help"), QStringLiteral("Form Help"));
    connect(BtnCalculate, &QPushButton::clicked, this, [this] { BtnCalculateClick(); });
    connect(BtnPrint, &QPushButton::clicked, this, [this] { BtnPrintClick(); });
    connect(BtnClose, &QPushButton::clicked, this, [this] { BtnCloseClick(); });
    connect(BtnHelp, &QPushButton::clicked, this, [this] { BtnHelpClick(); });

    // The only item of the screen's context menu.
    PopMenuItem = new QAction(QStringLiteral("Transfer UI/WF/SWF,  DI && FLI Data to Form W-2"), this);
    PopMenuItem->setObjectName(QStringLiteral("PopMenuItem"));
    addAction(PopMenuItem);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(PopMenuItem, &QAction::triggered, this, [this] { PopMenuItemClick(); });

    SetUpFormReport(RptNJUDI, NJUDIPrintout());
    RptNJUDI.OnPrint = [this](ReportCanvas&) {
        // The mask choice is read at print time, not copied when the box changes.
        PrintNJ927Worksheets(DataModule().RaveProject, Sheet, ChkMaskSSN->isChecked());
    };

    // Only focus that lands in one of the two areas changes active_. Moving to a button or
    // elsewhere leaves the last area active, and before any area has had the focus active_ stays
    // at its initial value.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (IsAncestorOf(ScrollBox2, now))
            active_ = Area::List;
        else if (IsAncestorOf(ScrollBox1, now))
            active_ = Area::Page;
    });

    FinishFrame(0, kClientSize);
}

void TFrmNJUDI::buildPage()
{
    const ReportLayout layout = ReadFormLayout(kLayoutName);
    TLayoutPicture* page = AddPage(layout, 1);
    page->setObjectName(QStringLiteral("Form_NJ_927"));

    LblStateID = HeaderLabel("LblStateID");
    PlaceOnField(page, layout, LblStateID, QStringLiteral("StateID"));
    LblCompName = HeaderLabel("LblCompName");
    PlaceOnField(page, layout, LblCompName, QStringLiteral("CompName"));
    LblQtrYear = HeaderLabel("LblQtrYear");
    PlaceOnField(page, layout, LblQtrYear, QStringLiteral("QtrYear"));
    LblQuarterEnding = HeaderLabel("LblQuarterEnding");
    PlaceOnField(page, layout, LblQuarterEnding, QStringLiteral("QuarterEnding"));
    LblReportDue = HeaderLabel("LblReportDue");
    PlaceOnField(page, layout, LblReportDue, QStringLiteral("ReportDue"));

    // Three monthly entries named GITMonth1 to GITMonth3, kept out of the Tab order.
    for (int m = 0; m < 3; ++m) {
        const QByteArray name = QStringLiteral("GITMonth%1").arg(m + 1).toLatin1();
        GITMonth[static_cast<std::size_t>(m)] = Amount(name.constData(), false);
        NotATabStop(GITMonth[static_cast<std::size_t>(m)]);
        PlaceOnField(page, layout, GITMonth[static_cast<std::size_t>(m)]);
    }
    const auto place = [&](QWidget* entry, const QString& field = QString()) { PlaceOnField(page, layout, entry, field); };
    place(GITWages = Amount("GITWages", true));
    place(TotalGIT = Amount("TotalGIT", true));
    place(GITPaid = Amount("GITPaid", false));
    place(GITBalDue = Amount("GITBalDue", true));
    place(GITOverPaid = Amount("GITOverPaid", true));
    // Refund and Credit each report their changes to CheckBoxChange, which keeps at most one of
    // them checked.
    for (TCheckBoxEdit** box : {&Refund, &Credit}) {
        *box = new TCheckBoxEdit;
        (*box)->setObjectName(box == &Refund ? QStringLiteral("Refund") : QStringLiteral("Credit"));
        place(*box);
        TCheckBoxEdit* changed = *box;
        // The box is captured by value, because box points at a member and the lambda outlives the
        // loop.
        connect(changed, &QLineEdit::textChanged, this, [this, changed] { CheckBoxChange(changed); });
    }
    place(GITPayment = Amount("GITPayment", false));

    LblNote1 = new QLabel(QStringLiteral("NOTE: Double check the accuracy of the employee count for each month, and make "
                                         "any necessary modifications."));
    LblNote1->setObjectName(QStringLiteral("LblNote1"));
    LblNote1->setWordWrap(true);
    QFont small = LblNote1->font();
    // Pixel size 9 scaled by ScalingPercent, never below 8: at 150% it is 13, and at 50% it would
    // be 4, so 8 is used.
    small.setPixelSize(std::max(8, 9 * ScalingPercent / 100));
    LblNote1->setFont(small);
    LblNote1->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(kWarningRed.name()));
    // The note is placed just above the layout's Month1 field, in the layout's own units.
    const LayoutElement* month1 = layout.Field(QStringLiteral("Month1"));
    page->place(LblNote1, QRectF(0.55, month1->y1 - 0.66, 3.3, 0.46));
    for (int m = 0; m < 3; ++m) {
        Month[static_cast<std::size_t>(m)] = Count(QStringLiteral("Month%1").arg(m + 1), false);
        NotATabStop(Month[static_cast<std::size_t>(m)]);
        place(Month[static_cast<std::size_t>(m)]);
    }
    place(GrossWages = Amount("GrossWages", true));
    LblMaxTaxableEmployerWages = HeaderLabel("LblMaxTaxableEmployerWages");
    place(LblMaxTaxableEmployerWages, QStringLiteral("MaxTaxableEmployerWages"));
    place(ExcessEmployerWages = Amount("ExcessEmployerWages", true));
    LblMaxTaxableWorkerWages = HeaderLabel("LblMaxTaxableWorkerWages");
    place(LblMaxTaxableWorkerWages, QStringLiteral("MaxTaxableWorkerWages"));
    place(ExcessWorkerWages = Amount("ExcessWorkerWages", true));
    place(TaxableWagesUIWF = Amount("TaxableWagesUIWF", true));
    place(TaxableWagesDIEmployer = Amount("TaxableWagesDIEmployer", true));
    // The employer's DI plan sits on the layout field "DIPlan", not on a field of its own name. It
    // is the only editable plan code.
    place(DIPlanEmployer = PlanCode("DIPlanEmployer", false, QStringLiteral("[P,S,C,N]")), QStringLiteral("DIPlan"));
    place(TaxableWagesDIWorker = Amount("TaxableWagesDIWorker", true));
    place(DIPlanWorker = PlanCode("DIPlanWorker", true, QStringLiteral("[P,S,C]")));
    place(TaxableWagesFLI = Amount("TaxableWagesFLI", true));
    place(FLIPlan = PlanCode("FLIPlan", true, QStringLiteral("[P,S,C]")));
    place(UITax = Amount("UITax", true));
    place(UIRate = Rate("UIRate"));
    place(DIEmployerTax = Amount("DIEmployerTax", true));
    place(DIEmployerRate = Rate("DIEmployerRate"));
    place(DIWorkerTax = Amount("DIWorkerTax", true, 8));
    place(DIWorkerRate = Rate("DIWorkerRate"));
    place(FLITax = Amount("FLITax", true));
    place(FLIRate = Rate("FLIRate"));
    place(Payments = Amount("Payments", false));
    place(BalanceDue = Amount("BalanceDue", true));
    place(Payment = Amount("Payment", false));
    place(PrivatePlanDI = Count(QStringLiteral("PrivatePlanDI"), false));
    // Read-only and off the Tab order, yet LastField still returns it.
    place(PrivatePlanFLI = Count(QStringLiteral("PrivatePlanFLI"), true));
    NotATabStop(PrivatePlanFLI);
    place(BalanceDue1 = Amount("BalanceDue1", true));
    place(BalanceDue2 = Amount("BalanceDue2", true));
    place(GrandTotal1 = Amount("GrandTotal1", true));
    place(AmountToPay1 = Amount("AmountToPay1", true));
    place(AmountToPay2 = Amount("AmountToPay2", true));
    place(GrandTotal2 = Amount("GrandTotal2", true));
}

void TFrmNJUDI::buildWageList()
{
    // The new widgets go in just before PanelContainer, in order: separator, title, list,
    // separator. at advances after each one.
    auto* outer = qobject_cast<QVBoxLayout*>(layout());
    int at = outer->indexOf(PanelContainer);

    const auto separator = [&] {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        outer->insertWidget(at++, line);
    };
    separator();

    auto* title = new QLabel(QStringLiteral("Wage Report (WR-30)"), this);
    title->setObjectName(QStringLiteral("LblWR30Title"));
    title->setAlignment(Qt::AlignCenter);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    outer->insertWidget(at++, title);

    WageList = new TWR30WageModel(Sheet.Rows, this);
    // The list's height is kListHeight scaled by ScalingPercent, never below 85%.
    ScrollBox2 = new TWR30WageList(WageList, kListHeight * std::max(85, int(ScalingPercent)) / 100, this);
    ScrollBox2->setObjectName(QStringLiteral("ScrollBox2"));
    // The viewport's wheel events come to eventFilter so that the list scrolls by its own rule.
    ScrollBox2->viewport()->installEventFilter(this);
    // An entry of the list works as one on the page: entering and leaving it (which recalculates).
    ScrollBox2->entryDelegate()->EntryOpened = [this](QLineEdit* entry, int column) {
        WatchEntry(entry);
        if (column == TWR30WageModel::BaseWeeksColumn)
            connect(entry, &QLineEdit::textChanged, this, [this, entry] { BaseWeeksChange(entry); });
    };
    outer->insertWidget(at++, ScrollBox2);
    separator();
}

QAbstractScrollArea* TFrmNJUDI::ActiveScrollBox() const
{
    // Area::None gives nullptr: no area has been entered.
    switch (active_) {
    case Area::Page:
        return ScrollBox1;
    case Area::List:
        return ScrollBox2;
    case Area::None:
        break;
    }
    return nullptr;
}

void TFrmNJUDI::FormShow()
{
    // The report engine is pointed at this screen's report before any printing.
    DataModule().RaveProject.Engine = &RptNJUDI;
    LblStateID->setText(Sheet.Header.StateID);
    LblCompName->setText(Sheet.Header.CompName);
    LblQtrYear->setText(Sheet.Header.QtrYear);
    LblQuarterEnding->setText(Sheet.Header.QuarterEnding);
    LblReportDue->setText(Sheet.Header.ReportDue);
    LblMaxTaxableEmployerWages->setText(NJEmployerWageBaseText);
    LblMaxTaxableWorkerWages->setText(NJWorkerWageBaseText);
    // Entries are filled before EnableControls reads the sheet's read-only and print flags.
    LoadForm();
    EnableControls();
    ChkMaskSSN->setChecked(MaskSSNOnCopies);
}

void TFrmNJUDI::SaveForm()
{
    // The six totals BalanceDue1 to GrandTotal2 are loaded into entries but never copied back
    // here.
    NJ927Lines& l = Sheet.Lines;
    for (std::size_t m = 0; m < 3; ++m) {
        l.GITMonth[m] = GITMonth[m]->value();
        l.Month[m] = Month[m]->text();
    }
    l.GITWages = GITWages->value();
    l.TotalGIT = TotalGIT->value();
    l.GITPaid = GITPaid->value();
    l.GITBalDue = GITBalDue->value();
    l.GITOverPaid = GITOverPaid->value();
    l.Refund = Refund->checked();
    l.Credit = Credit->checked();
    l.GITPayment = GITPayment->value();
    l.GrossWages = GrossWages->value();
    l.ExcessEmployerWages = ExcessEmployerWages->value();
    l.ExcessWorkerWages = ExcessWorkerWages->value();
    l.TaxableWagesUIWF = TaxableWagesUIWF->value();
    l.TaxableWagesDIEmployer = TaxableWagesDIEmployer->value();
    l.TaxableWagesDIWorker = TaxableWagesDIWorker->value();
    l.TaxableWagesFLI = TaxableWagesFLI->value();
    l.DIPlanEmployer = DIPlanEmployer->text();
    l.DIPlanWorker = DIPlanWorker->text();
    l.FLIPlan = FLIPlan->text();
    l.UIRate = UIRate->value();
    l.UITax = UITax->value();
    l.DIEmployerRate = DIEmployerRate->value();
    l.DIEmployerTax = DIEmployerTax->value();
    l.DIWorkerRate = DIWorkerRate->value();
    l.DIWorkerTax = DIWorkerTax->value();
    l.FLIRate = FLIRate->value();
    l.FLITax = FLITax->value();
    l.Payments = Payments->value();
    l.BalanceDue = BalanceDue->value();
    l.Payment = Payment->value();
    l.PrivatePlanDI = PrivatePlanDI->text();
    l.PrivatePlanFLI = PrivatePlanFLI->text();
    // The list writes its entries into the sheet's rows as they are left; the one being typed in
    // counts as it stands.
    ScrollBox2->commitEntry();
}

void TFrmNJUDI::LoadForm()
{
    const NJ927Lines& l = Sheet.Lines;
    for (std::size_t m = 0; m < 3; ++m) {
        GITMonth[m]->setValue(l.GITMonth[m]);
        Month[m]->setText(l.Month[m]);
    }
    GITWages->setValue(l.GITWages);
    TotalGIT->setValue(l.TotalGIT);
    GITPaid->setValue(l.GITPaid);
    GITBalDue->setValue(l.GITBalDue);
    GITOverPaid->setValue(l.GITOverPaid);
    Refund->setChecked(l.Refund);
    Credit->setChecked(l.Credit);
    GITPayment->setValue(l.GITPayment);
    GrossWages->setValue(l.GrossWages);
    ExcessEmployerWages->setValue(l.ExcessEmployerWages);
    ExcessWorkerWages->setValue(l.ExcessWorkerWages);
    TaxableWagesUIWF->setValue(l.TaxableWagesUIWF);
    TaxableWagesDIEmployer->setValue(l.TaxableWagesDIEmployer);
    TaxableWagesDIWorker->setValue(l.TaxableWagesDIWorker);
    TaxableWagesFLI->setValue(l.TaxableWagesFLI);
    DIPlanEmployer->setText(l.DIPlanEmployer);
    DIPlanWorker->setText(l.DIPlanWorker);
    FLIPlan->setText(l.FLIPlan);
    UIRate->setValue(l.UIRate);
    UITax->setValue(l.UITax);
    DIEmployerRate->setValue(l.DIEmployerRate);
    DIEmployerTax->setValue(l.DIEmployerTax);
    DIWorkerRate->setValue(l.DIWorkerRate);
    DIWorkerTax->setValue(l.DIWorkerTax);
    FLIRate->setValue(l.FLIRate);
    FLITax->setValue(l.FLITax);
    Payments->setValue(l.Payments);
    BalanceDue->setValue(l.BalanceDue);
    Payment->setValue(l.Payment);
    PrivatePlanDI->setText(l.PrivatePlanDI);
    PrivatePlanFLI->setText(l.PrivatePlanFLI);
    BalanceDue1->setValue(l.BalanceDue1);
    BalanceDue2->setValue(l.BalanceDue2);
    GrandTotal1->setValue(l.GrandTotal1);
    AmountToPay1->setValue(l.AmountToPay1);
    AmountToPay2->setValue(l.AmountToPay2);
    GrandTotal2->setValue(l.GrandTotal2);
    // Refreshes an open list cell from the sheet's rows after the page has been loaded.
    ScrollBox2->reloadEntry();
}

void TFrmNJUDI::CalcLines()
{
    // The calculation works on Sheet alone; the entries are not read or written here.
    Sheet.Calculate();
}

void TFrmNJUDI::EnableControls()
{
    // Credit is read-only exactly when Refund is.
    Refund->setReadOnly(Sheet.Lines.RefundReadOnly);
    Credit->setReadOnly(Refund->isReadOnly());
    BtnPrint->setEnabled(Sheet.Lines.PrintEnabled);
}

QWidget* TFrmNJUDI::FirstField() const
{
    // The entry that FieldEnter scrolls to the top for.
    return GITPaid;
}

QWidget* TFrmNJUDI::LastField() const
{
    return PrivatePlanFLI;
}

void TFrmNJUDI::FieldEnter(QWidget* entry)
{
    // Entering the first or last tab-stop entry scrolls the page fully up or fully down.
    if (entry == GITPaid)
        ScrollTo(0);
    else if (entry == PrivatePlanDI)
        ScrollTo(ScrollRange());
}

// The worksheet's entries are not kept: closing keeps only the mask choice and posts nothing.
void TFrmNJUDI::SaveScreen()
{
    // The SSN mask choice is the only thing closing keeps.
    MaskSSNOnCopies = ChkMaskSSN->isChecked();
}

// The screen changes no record, so there is nothing to put back.
void TFrmNJUDI::RevertScreen()
{
}

bool TFrmNJUDI::ListScrolls() const
{
    // True only with more rows than kRowsShown.
    return Sheet.Rows.size() > kRowsShown;
}

// The page scrolls as every form does; the list, while it is the active area, with the same keys.
bool TFrmNJUDI::FormKeyDown(QKeyEvent* event)
{
    // The keypad flag is dropped so keypad arrows and page keys count as plain ones.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // Enter moves on as Tab does, and in the list Tab goes from cell to cell.
    QWidget* focused = QApplication::focusWidget();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter without Ctrl inside the list sends Tab to the focused cell, moving to the next cell.
    if (enter && !(modifiers & Qt::ControlModifier) && IsAncestorOf(ScrollBox2, focused)) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(focused, &tab);
        return true;
    }
    // While the page is active, every other key is handled as on any form.
    if (active_ == Area::Page)
        return TTaxFormScreen::FormKeyDown(event);
    const bool plainOrCtrl = modifiers == Qt::NoModifier || modifiers == Qt::ControlModifier;
    const bool ctrl = modifiers == Qt::ControlModifier;
    const int key = event->key();
    const bool moving = key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Up || key == Qt::Key_Down;
    const bool jumping = key == Qt::Key_Home || key == Qt::Key_End;
    // Only plain or Ctrl page and arrow keys, and Ctrl+Home or Ctrl+End, are handled here.
    // Returning false lets the focused control have any other key.
    if (!(moving && plainOrCtrl) && !(jumping && ctrl))
        return false;
    // A list that never scrolls takes no keys; nothing moves until the focus enters an area.
    if (active_ == Area::List && !ListScrolls())
        return true;
    QScrollBar* bar = ScrollBox2->verticalScrollBar();
    const bool list = active_ == Area::List;
    // Page and arrow keys move the list's scroll bar only while the list is active. Ctrl+Home and
    // Ctrl+End scroll it to an end and focus the first Wages cell or the last Base Weeks cell.
    // Each key that reaches here counts as handled.
    switch (key) {
    case Qt::Key_PageUp:
        if (list)
            bar->setValue(bar->value() - kListPageStep);
        break;
    case Qt::Key_PageDown:
        if (list)
            bar->setValue(bar->value() + kListPageStep);
        break;
    case Qt::Key_Up:
        if (list)
            bar->setValue(bar->value() - bar->singleStep());
        break;
    case Qt::Key_Down:
        if (list)
            bar->setValue(bar->value() + bar->singleStep());
        break;
    case Qt::Key_Home:
        bar->setValue(0);
        ScrollBox2->focusCell(0, TWR30WageModel::WagesColumn);
        break;
    case Qt::Key_End:
        bar->setValue(bar->maximum());
        ScrollBox2->focusCell(WageList->rowCount() - 1, TWR30WageModel::BaseWeeksColumn);
        break;
    default:
        break;
    }
    return true;
}

bool TFrmNJUDI::eventFilter(QObject* watched, QEvent* event)
{
    // Wheel events on the list are always consumed. When the list scrolls, each event moves one
    // single step whatever its size: a delta of -120 moves down one step.
    if (watched == ScrollBox2->viewport() && event->type() == QEvent::Wheel) {
        if (ListScrolls()) {
            QScrollBar* bar = ScrollBox2->verticalScrollBar();
            const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
            if (delta != 0)
                bar->setValue(bar->value() + (delta < 0 ? bar->singleStep() : -bar->singleStep()));
        }
        return true;
    }
    return TTaxFormScreen::eventFilter(watched, event);
}

void TFrmNJUDI::BaseWeeksChange(QLineEdit* cell)
{
    bool ok = false;
    const int weeks = cell->text().toInt(&ok);
    // Text that is not a number, or is within the ceiling, is left alone.
    if (!ok || weeks <= NJBaseWeeksCeiling)
        return;
    // Blocks the cell's signals so that setting the ceiling below does not run this handler again.
    const QSignalBlocker quiet(cell);
    AppMessageBox(QStringLiteral("Base Weeks cannot exceed 14"), QLatin1String(kApplicationTitle), MbOk | MbIconStop);
    cell->setText(QString::number(NJBaseWeeksCeiling));
}

void TFrmNJUDI::MakeEntriesReadOnly()
{
    TTaxFormScreen::MakeEntriesReadOnly();
    // List cells opened later are made read-only along with the page's entries.
    ScrollBox2->entryDelegate()->setReadOnly(true);
}

void TFrmNJUDI::CheckBoxChange(TCheckBoxEdit* changed)
{
    // Unchecking does nothing. Checking one box clears the other, with the other's signals blocked
    // so that its own handler does not run.
    if (!changed->checked())
        return;
    TCheckBoxEdit* other = changed == Refund ? Credit : Refund;
    const QSignalBlocker quiet(other);
    other->setChecked(false);
}

void TFrmNJUDI::BtnPrintClick()
{
    // Recalculates first so that the validation sees current lines. A fault scrolls the page,
    // focuses the entry named by the fault, shows its message and skips printing.
    BtnCalculateClick();
    if (const std::optional<NJ927Fault> fault = Sheet.Validate()) {
        ScrollTo(fault->atTop ? 0 : ScrollRange());
        // Refund, the employer's DI plan, or else the private plan DI count.
        QWidget* entry = fault->entry == NJ927Fault::Entry::Refund           ? static_cast<QWidget*>(Refund)
                         : fault->entry == NJ927Fault::Entry::DIPlanEmployer ? static_cast<QWidget*>(DIPlanEmployer)
                                                                             : static_cast<QWidget*>(PrivatePlanDI);
        entry->setFocus(Qt::OtherFocusReason);
        LedgoraApplication::ShowException(EFieldException(fault->message));
        return;
    }
    // Full output set, then the engine is pointed at this report. A failure while printing is
    // shown rather than passed on.
    ApplyOutputSet(RptNJUDI, FormOutputSet::Full);
    ReportProject& project = DataModule().RaveProject;
    project.Engine = &RptNJUDI;
    try {
        RptNJUDI.Execute();
    } catch (const std::exception& error) {
        LedgoraApplication::ShowException(error);
    }
}

void TFrmNJUDI::PopMenuItemClick()
{
    try {
        // The transfer uses the employer's DI plan code exactly as it is typed. Its failures are
        // shown to the user.
        RunNJBox14Transfer(DIPlanEmployer->text());
    } catch (const std::exception& error) {
        LedgoraApplication::ShowException(error);
    }
}

void TFrmNJUDI::BtnHelpClick()
{
    ShowHelp(kHelpContext);
}
