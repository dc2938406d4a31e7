/*
 * A modal dialog that lays Form W-4 entry widgets over a picture of the form's first page, each at
 * the spot where the tax-forms report layout prints that field. Construction reads the layout,
 * builds the entries, places them on two picture regions, loads the given W4Entries and, when
 * read-only, locks the editing widgets. When the user leaves an entry, the step 3 total is
 * recomputed and incomplete fields are repainted. Process validates, totals and accepts; Print
 * validates and runs the same layout through the report system. ShowFormW4 clears the shared
 * W4Processed flag, runs the dialog and copies the entries back only when they were processed.
 */
#include "client/ui/FormW4.h"

#include "client/CompanyRecord.h"
#include "client/PayDataModule.h"
#include "client/PayRecords.h"
#include "client/ProgramStart.h"
#include "client/ui/ScreenRules.h"
#include "components/StateTables.h"
#include "components/TextRoutines.h"
#include "components/Validators.h"
#include "components/ui/CheckBoxEdit.h"
#include "components/ui/DollarEdit.h"
#include "components/ui/EnterAsTab.h"
#include "components/ui/FilterEdit.h"
#include "components/ui/LayoutPicture.h"
#include "components/ui/PrintoutSetup.h"
#include "components/ui/StateEdit.h"
#include "platform/AppMessageBox.h"
#include "platform/Exceptions.h"
#include "platform/Folders.h"
#include "platform/report/DecodedPictures.h"
#include "platform/report/ReportErrors.h"
#include "platform/report/ReportSystem.h"
#include "platform/ui/LedgoraApplication.h"
#include "platform/ui/ShowModal.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>
#include <optional>

namespace {

// One name serves both reading entry positions in ReadW4Layout and selecting the report in
// RptW4Print, so the screen and the printout follow the same layout.
const QString kLayoutName = QStringLiteral("FormW4");

// The parts of the page the screen shows: step 1 with the title, and steps 2 to 4.
const QRectF kStep1Region(0.4, 0.45, 7.7, 2.5);
const QRectF kSteps2To4Region(0.4, 2.95, 7.7, 4.2);

// How far an entry reaches from the point where the layout prints its value: its width, and for
// the name entries of the last address line, how far right of that point it starts. Inches.
struct EntrySpot {
    // The object name given in buildEntries, which entryNamed looks up.
    const char* entry;
    // The layout field the entry sits on; City, State and ZipCode share CityStateZip and are set
    // apart only by offset.
    const char* field;
    double width;
    double offset = 0;
};

// Every entry name here must match a widget from allEntries, and every field must exist in the
// layout, or buildPictures throws while the dialog is being built. For example, if CityStateZip is
// left-aligned at x1 = 1.0, State starts at 3.4 and ZipCode at 4.2.
const EntrySpot kSpots[] = {
    {"FirstName", "FirstName", 1.3},
    {"MiddleName", "MiddleName", 1.25},
    {"LastName", "LastName", 1.9},
    {"SocSecNum", "SocSecNum", 1.4},
    {"Address", "Address", 4.6},
    {"City", "CityStateZip", 2.3},
    {"State", "CityStateZip", 0.7, 2.4},
    {"ZipCode", "CityStateZip", 1.25, 3.2},
    {"Single", "Single", 0.2},
    {"Married", "Married", 0.2},
    {"HOH", "HOH", 0.2},
    {"FW4Box2c", "FW4Box2c", 0.2},
    {"FW4Box3a", "FW4Box3a", 1.15},
    {"FW4Box3b", "FW4Box3b", 1.15},
    {"FW4Box3", "FW4Box3", 1.2},
    {"FW4Box4a", "FW4Box4a", 1.2},
    {"FW4Box4b", "FW4Box4b", 1.2},
    {"FedAddTax", "FW4Box4c", 1.2},
    {"FedWithExempt", "FedWithExempt", 0.2},
};

// These heights decide the top in buildPictures. For a field printed at y1 = 2.0, a text entry
// spans 1.825 to 2.045, and a mark spans 1.85 to 2.05.
constexpr double kEntryHeight = 0.22;
constexpr double kMarkHeight = 0.2;

// Focus lost because the window was deactivated or a popup opened is not the user leaving the
// entry, so eventFilter skips the recalculation for those two reasons.
bool IsUsersMove(const QFocusEvent* event)
{
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

// The widget is created without a parent; it gets one only when buildPictures places it on a
// picture.
TFilterEdit* Text(const char* name, int length, const QString& validChars)
{
    auto* edit = new TFilterEdit;
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(length);
    edit->setValidChars(validChars);
    return edit;
}

// The digit counts bound the amount's size: 6 and 0 allow whole dollars of up to six digits, and 5
// and 2 allow dollars and cents.
TDollarEdit* Money(const char* name, int dollarDigits, int centDigits)
{
    auto* edit = new TDollarEdit;
    edit->setObjectName(QLatin1String(name));
    edit->setDollarDigits(dollarDigits);
    edit->setCentDigits(centDigits);
    edit->setMinusKey(false);
    edit->setTextAlignment(taRightJustify);
    return edit;
}

TCheckBoxEdit* Mark(const char* name)
{
    auto* box = new TCheckBoxEdit;
    box->setObjectName(QLatin1String(name));
    box->setCursor(Qt::PointingHandCursor);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    return box;
}

// Any index outside the table, including -1 when no state is chosen, gives an empty code, which
// CheckFieldStatus paints as missing.
QString StateCodeAt(int index)
{
    return index >= 0 && index < static_cast<int>(StateCodes.size()) ? QLatin1String(StateCodes[static_cast<std::size_t>(index)])
                                                                       : QString();
}

// An empty code, or one not in StateCodes, gives -1, and load hands that on to State unchanged.
int StateIndexOf(const QString& code)
{
    for (std::size_t i = 0; i < StateCodes.size(); ++i) {
        if (code == QLatin1String(StateCodes[i]))
            return static_cast<int>(i);
    }
    return -1;
}

// A separate ReportProject is opened only to read positions. The layout is returned by value, so
// it outlives the project, which closes when the function returns.
ReportLayout ReadW4Layout()
{
    ReportProject project;
    project.ProjectFile = DataModule().RaveProject.ProjectFile;
    project.Open();
    const ReportLayout* layout = project.Layout(kLayoutName);
    if (!layout)
        throw EReportException(QStringLiteral("The report project \"TAXFORMS.RAV\" has no layout \"%1\".").arg(kLayoutName));
    return *layout;
}

} // namespace

// This order is both the tab order built in buildPictures and the order in which entryNamed
// searches.
std::vector<QWidget*> TFrmW4::allEntries() const
{
    return {FirstName, MiddleName, LastName, SocSecNum, Address, City,     State,    ZipCode,   Single,   Married,
            HOH,       FW4Box2c,   FW4Box3a, FW4Box3b,  FW4Box3, FW4Box4a, FW4Box4b, FedAddTax, FedWithExempt};
}

// A name from kSpots with no matching widget makes the dialog fail to build instead of leaving an
// entry unplaced.
QWidget* TFrmW4::entryNamed(const QString& name) const
{
    for (QWidget* entry : allEntries()) {
        if (entry->objectName() == name)
            return entry;
    }
    throw ECustomException(QStringLiteral("The Form W-4 screen has no entry \"%1\".").arg(name));
}

QString TFrmW4::PictureFile()
{
    return ProgramDir() + QStringLiteral("forms/FormW4Pg1.jpg");
}

// The order matters. The layout is read first, so a missing layout throws before any widget
// exists. buildEntries must run before buildPictures, which finds the widgets by name.
// MaritalStatus must be filled before CheckFieldStatus paints the marks.
TFrmW4::TFrmW4(const W4Entries& entries, bool readOnly, QWidget* parent)
    : QDialog(parent), readOnly_(readOnly)
{
    setObjectName(QStringLiteral("FrmW4"));
    setWindowTitle(QStringLiteral("Form W-4 Employee's Withholding Certificate"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    const ReportLayout layout = ReadW4Layout();
    buildEntries();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* scrollBox = new QScrollArea(this);
    scrollBox->setObjectName(QStringLiteral("ScrollBox"));
    scrollBox->setWidgetResizable(true);
    scrollBox->setFrameShape(QFrame::NoFrame);
    scrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollBox->setWidget(buildPictures(layout));
    outer->addWidget(scrollBox, 1);
    outer->addWidget(buildBottomBar());

    enterAsTab_ = new TEnterAsTab(this);
    enterAsTab_->setEscapeAsClose(false);
    enterAsTab_->setParentForm(this);
    new TFocusHighlight(this);
    MaritalStatus = {Single, Married, HOH};
    // Scales the dialog from this design size of 652 by 681.
    ScaleScreen(this, QSize(652, 681));

    // The flag is cleared before loading, so a close or cancel that never reaches BtnProcessClick
    // leaves it false.
    W4Processed = false;
    load(entries);
    // The marks are line edits as well, since textChanged is connected on them, so this loop makes
    // them read-only too. State is disabled on its own.
    if (readOnly_) {
        for (QLineEdit* entry : findChildren<QLineEdit*>())
            entry->setReadOnly(true);
        State->setEnabled(false);
        BtnProcess->setEnabled(false);
    }
    // Fields that are blank or invalid in the loaded entries are painted at once, not only after
    // the first focus change.
    CheckFieldStatus();
}

TFrmW4::~TFrmW4() = default;

void TFrmW4::buildEntries()
{
    const QString lettersBlank = QStringLiteral("[A..Z,a..z, ]");
    // The stored widths, so that nothing the employee file holds is cut when it is shown.
    FirstName = Text("FirstName", 15, kPersonNameChars);
    MiddleName = Text("MiddleName", 15, kPersonNameChars);
    LastName = Text("LastName", 20, kPersonNameChars);
    SocSecNum = new QLineEdit;
    SocSecNum->setObjectName(QStringLiteral("SocSecNum"));
    SocSecNum->setInputMask(QStringLiteral("999-99-9999; "));
    Address = Text("Address", 22, QStringLiteral("[]"));
    City = Text("City", 22, lettersBlank);
    State = new TStateEdit;
    State->setObjectName(QStringLiteral("State"));
    ZipCode = Text("ZipCode", 10, QStringLiteral("[0..9,-]"));
    Single = Mark("Single");
    Married = Mark("Married");
    HOH = Mark("HOH");
    FW4Box2c = Mark("FW4Box2c");
    FW4Box3a = Money("FW4Box3a", 6, 0);
    FW4Box3b = Money("FW4Box3b", 6, 0);
    FW4Box3 = Money("FW4Box3", 6, 0);
    // This total is only ever filled by CalcBox3 from boxes 3a and 3b, so it takes no typing and
    // no focus; the tab order skips it as well.
    FW4Box3->setReadOnly(true);
    FW4Box3->setFocusPolicy(Qt::NoFocus);
    FW4Box4a = Money("FW4Box4a", 9, 0);
    FW4Box4b = Money("FW4Box4b", 9, 0);
    FedAddTax = Money("FedAddTax", 5, 2);
    FedWithExempt = Mark("FedWithExempt");

    // A mark fires textChanged whenever its state is set, including from MaritalStatusChange
    // itself. maritalAttached_ stops those programmatic changes from re-entering the handler.
    for (TCheckBoxEdit* mark : {Single, Married, HOH}) {
        connect(mark, &QLineEdit::textChanged, this, [this, mark] {
            if (maritalAttached_)
                MaritalStatusChange(mark);
        });
    }
}

QWidget* TFrmW4::buildPictures(const ReportLayout& layout)
{
    // The page is decoded once and shared by both pictures, which show different regions of it.
    const QImage page = DecodedJpegPicture(PictureFile());
    auto* pictures = new QWidget;
    pictures->setAutoFillBackground(true);
    QPalette white = pictures->palette();
    white.setColor(QPalette::Window, Qt::white);
    pictures->setPalette(white);
    auto* column = new QVBoxLayout(pictures);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* step1 = new TLayoutPicture(page, kPictureDotsPerInch, kStep1Region, pictures);
    step1->setObjectName(QStringLiteral("FormW4_Step_1"));
    auto* steps2To4 = new TLayoutPicture(page, kPictureDotsPerInch, kSteps2To4Region, pictures);
    steps2To4->setObjectName(QStringLiteral("FormW4_Step_2_to_4"));
    column->addWidget(step1, 0, Qt::AlignHCenter);
    column->addWidget(steps2To4, 0, Qt::AlignHCenter);
    column->addStretch();

    QFont entryFont = font();
    entryFont.setPointSizeF(8.5);
    for (const EntrySpot& spot : kSpots) {
        QWidget* entry = entryNamed(QLatin1String(spot.entry));
        const LayoutElement* field = layout.Field(QLatin1String(spot.field));
        if (!field)
            throw EReportException(
                QStringLiteral("The layout \"%1\" has no field \"%2\".").arg(kLayoutName, QLatin1String(spot.field)));
        const bool mark = qobject_cast<TCheckBoxEdit*>(entry) != nullptr;
        const double height = mark ? kMarkHeight : kEntryHeight;
        // The offset counts only for left-aligned fields. For a right-aligned field at x1 = 5.0
        // with width 1.2, the entry spans 3.8 to 5.0; for a centered field at x1 = 4.0 with width
        // 0.2, it spans 3.9 to 4.1.
        double left = field->x1 + spot.offset;
        if (field->align == TextAlign::Right)
            left = field->x1 - spot.width;
        else if (field->align == TextAlign::Center)
            left = field->x1 - spot.width / 2;
        // The entry's text stands on the line where the paper prints it.
        const double top = field->y1 - height + (mark ? 0.05 : 0.045);
        // Text and amounts stand borderless in the page's boxes; a mark covers its box, so it
        // keeps a frame of its own.
        if (!mark) {
            if (auto* line = qobject_cast<QLineEdit*>(entry))
                line->setFrame(false);
            entry->setFont(entryFont);
        }
        auto* picture = kStep1Region.contains(QPointF(field->x1, field->y1)) ? step1 : steps2To4;
        picture->place(entry, QRectF(left, top, spot.width, height));
        // Each placed entry reports its focus-out to eventFilter, which keeps the box 3 total and
        // the field colors current.
        entry->installEventFilter(this);
    }

    // Tab order: the order of the entries, the step 3 total left out.
    QWidget* previous = nullptr;
    for (QWidget* entry : allEntries()) {
        if (entry == FW4Box3)
            continue;
        if (previous)
            setTabOrder(previous, entry);
        previous = entry;
    }
    return pictures;
}

QWidget* TFrmW4::buildBottomBar()
{
    // The buttons take no focus, so clicking one causes no focus-out in the entry being edited.
    // That is why Process and Print call CalcBox3 themselves.
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("PanelContainer"));
    auto* row = new QHBoxLayout(bar);
    const auto button = [bar](const char* name, const QString& caption, const QString& hint) {
        auto* b = new QToolButton(bar);
        b->setObjectName(QLatin1String(name));
        b->setText(caption);
        b->setToolTip(hint);
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };
    BtnProcess = button("BtnProcess", QStringLiteral("&Process"), QStringLiteral("Process all entries and close"));
    BtnCancel = button("BtnCancel", QStringLiteral("&Cancel"), QStringLiteral("Abort all entries and close"));
    BtnPrint = button("BtnPrint", QStringLiteral("P&rint"), QString());
    row->addStretch();
    row->addWidget(BtnProcess);
    row->addWidget(BtnCancel);
    row->addWidget(BtnPrint);
    row->addStretch();
    connect(BtnProcess, &QToolButton::clicked, this, [this] { BtnProcessClick(); });
    connect(BtnCancel, &QToolButton::clicked, this, [this] { BtnCancelClick(); });
    connect(BtnPrint, &QToolButton::clicked, this, [this] { BtnPrintClick(); });
    return bar;
}

void TFrmW4::load(const W4Entries& e)
{
    FirstName->setText(e.FirstName);
    MiddleName->setText(e.MiddleName);
    LastName->setText(e.LastName);
    SocSecNum->setText(e.SocSecNum);
    Address->setText(e.Address);
    City->setText(e.City);
    State->setCurrentIndex(StateIndexOf(e.State));
    ZipCode->setText(e.ZipCode);
    // The three marks are loaded with the one-of-three handler detached, so a stored combination
    // is shown as it stands. The box 3 total is shown as stored until focus leaves an entry or the
    // user processes or prints.
    maritalAttached_ = false;
    Single->setChecked(e.Single);
    Married->setChecked(e.Married);
    HOH->setChecked(e.HOH);
    maritalAttached_ = true;
    FW4Box2c->setChecked(e.FW4Box2c);
    FW4Box3a->setValue(e.FW4Box3a);
    FW4Box3b->setValue(e.FW4Box3b);
    FW4Box3->setValue(e.FW4Box3);
    FW4Box4a->setValue(e.FW4Box4a);
    FW4Box4b->setValue(e.FW4Box4b);
    FedAddTax->setValue(e.FedAddTax);
    FedWithExempt->setChecked(e.FedWithExempt);
}

// This reads the widgets as they stand now; the State index is turned back into its code, or an
// empty string when none is chosen.
W4Entries TFrmW4::Entries() const
{
    W4Entries e;
    e.FirstName = FirstName->text();
    e.MiddleName = MiddleName->text();
    e.LastName = LastName->text();
    e.SocSecNum = SocSecNum->text();
    e.Address = Address->text();
    e.City = City->text();
    e.State = StateCodeAt(State->currentIndex());
    e.ZipCode = ZipCode->text();
    e.Single = Single->checked();
    e.Married = Married->checked();
    e.HOH = HOH->checked();
    e.FW4Box2c = FW4Box2c->checked();
    e.FW4Box3a = FW4Box3a->value();
    e.FW4Box3b = FW4Box3b->value();
    e.FW4Box3 = FW4Box3->value();
    e.FW4Box4a = FW4Box4a->value();
    e.FW4Box4b = FW4Box4b->value();
    e.FedAddTax = FedAddTax->value();
    e.FedWithExempt = FedWithExempt->checked();
    return e;
}

bool TFrmW4::Processed() const
{
    return W4Processed;
}

void TFrmW4::CalcBox3()
{
    FW4Box3->setValue(W4Box3Total(FW4Box3a->value(), FW4Box3b->value()));
}

int TFrmW4::GetNumDependents() const
{
    return W4Allowances(FW4Box3a->value(), FW4Box3b->value());
}

// This maps the field a validation fault names to the widget that receives focus; a value not
// listed falls back to FirstName.
QWidget* TFrmW4::entryOf(W4Field field) const
{
    switch (field) {
    case W4Field::FirstName: return FirstName;
    case W4Field::LastName: return LastName;
    case W4Field::SocSecNum: return SocSecNum;
    case W4Field::Address: return Address;
    case W4Field::City: return City;
    case W4Field::State: return State;
    case W4Field::ZipCode: return ZipCode;
    case W4Field::Single: return Single;
    case W4Field::FW4Box3a: return FW4Box3a;
    case W4Field::FW4Box3b: return FW4Box3b;
    }
    return FirstName;
}

// All three marital marks are painted together as missing when none is set. Boxes 3a and 3b are
// flagged according to W4AmountOffMultiple, checked against kChildCredit and kDependentCredit.
void TFrmW4::CheckFieldStatus()
{
    const W4Entries e = Entries();
    PaintFieldStatus(FirstName, IsBlank(e.FirstName));
    PaintFieldStatus(LastName, IsBlank(e.LastName));
    PaintFieldStatus(SocSecNum, !IsValidSSN(e.SocSecNum));
    PaintFieldStatus(Address, IsBlank(e.Address));
    PaintFieldStatus(City, IsBlank(e.City));
    PaintFieldStatus(State, e.State.isEmpty());
    PaintFieldStatus(ZipCode, !IsValidZip(e.ZipCode));
    const bool noStatus = !e.Single && !e.Married && !e.HOH;
    for (TCheckBoxEdit* mark : MaritalStatus)
        PaintFieldStatus(mark, noStatus);
    PaintFieldStatus(FW4Box3a, W4AmountOffMultiple(e.FW4Box3a, kChildCredit));
    PaintFieldStatus(FW4Box3b, W4AmountOffMultiple(e.FW4Box3b, kDependentCredit));
}

// Focus moves to the faulty entry before the throw, so the user lands on it once the message is
// dismissed.
void TFrmW4::ValidateFields()
{
    if (const std::optional<W4Fault> fault = CheckW4Entries(Entries())) {
        entryOf(fault->field)->setFocus();
        throw EFieldException(fault->message);
    }
}

// Whatever change fired it, the sender is left checked and the other two are cleared, with the
// handler detached so these sets do not call back in.
void TFrmW4::MaritalStatusChange(TCheckBoxEdit* sender)
{
    maritalAttached_ = false;
    for (TCheckBoxEdit* box : MaritalStatus)
        box->setChecked(box == sender);
    maritalAttached_ = true;
    CheckFieldStatus();
}

// Validation comes first; the total and the processed flag are set only for entries that pass, and
// the flag is set before accept so ShowFormW4 sees it.
void TFrmW4::BtnProcessClick()
{
    if (readOnly_)
        return;
    try {
        ValidateFields();
    } catch (const EFieldException& error) {
        LedgoraApplication::ShowException(error);
        return;
    }
    CalcBox3();
    W4Processed = true;
    accept();
}

void TFrmW4::BtnCancelClick()
{
    // A browse-only client changes nothing here, so there is nothing to give up.
    if (!readOnly_
        && AppMessageBox(QStringLiteral("Any changes made will not be recorded, are you sure you want to cancel?"),
                         QLatin1String(kApplicationTitle), MbYesNo | MbIconWarning | MbDefButton2)
               != IdYes)
        return;
    W4Processed = false;
    QDialog::reject();
}

// Escape and the title-bar close both arrive here, so they go through the same confirmation as the
// Cancel button.
void TFrmW4::reject()
{
    BtnCancelClick();
}

// Unlike Process, the total is recomputed before validation here. A failed check shows its message
// and prints nothing.
void TFrmW4::BtnPrintClick()
{
    CalcBox3();
    try {
        ValidateFields();
    } catch (const EFieldException& error) {
        LedgoraApplication::ShowException(error);
        return;
    }
    ReportSystem RptW4;
    SetUpPrintout(RptW4, this, QStringLiteral("TFrmW4"), QStringLiteral("RptW4"));
    // The handler holds RptW4 by reference, which is valid only while Execute runs within this
    // function.
    RptW4.OnPrint = [this, &RptW4](ReportCanvas&) { RptW4Print(RptW4); };
    try {
        RptW4.Execute();
    } catch (const std::exception& error) {
        LedgoraApplication::ShowException(error);
    }
}

// The data module's shared project is borrowed for one run. On both the normal and the failing
// path it is closed and its Engine reset, so it never keeps a pointer to the stack-held
// ReportSystem. The caught exception is then thrown on.
void TFrmW4::RptW4Print(ReportSystem& system)
{
    ReportProject& project = DataModule().RaveProject;
    project.Engine = &system;
    project.Open();
    try {
        if (!project.SelectReport(kLayoutName, false))
            throw EReportException(QStringLiteral("The report project \"TAXFORMS.RAV\" has no layout \"%1\".").arg(kLayoutName));
        for (const auto& [name, value] : W4PrintParameters(Entries(), CompanyRec))
            project.SetParam(name, value);
        project.Execute();
    } catch (...) {
        project.Close();
        project.Engine = nullptr;
        throw;
    }
    project.Close();
    project.Engine = nullptr;
}

bool TFrmW4::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && IsUsersMove(static_cast<QFocusEvent*>(event))) {
        CalcBox3();
        CheckFieldStatus();
    }
    // The base result is returned, so the focus event still reaches the entry itself.
    return QDialog::eventFilter(watched, event);
}

// entries is both input and output. It is left untouched when the dialog fails to build or is not
// processed, and the window is destroyed on return either way.
bool ShowFormW4(W4Entries& entries, bool readOnly, QWidget* owner)
{
    W4Processed = false;
    std::unique_ptr<TFrmW4> window;
    try {
        window = std::make_unique<TFrmW4>(entries, readOnly, owner);
    } catch (const std::exception& error) {
        LedgoraApplication::ShowException(error);
        return false;
    }
    ShowModal(*window);
    if (!window->Processed())
        return false;
    entries = window->Entries();
    return true;
}
