/*
 * The shared base of the tax-form screens: it stacks pictures of form pages in a vertical scroll
 * area and lays entry widgets over the layout's fields, measured in inches of the page. The
 * constructor builds the scroll box, a white page column that ends in a stretch, and a button row
 * below it; a subclass then adds pages and buttons, places its entries with PlaceOnField and calls
 * FinishFrame. Keys, wheel turns and focus changes of the placed entries all come through
 * eventFilter and FormKeyDown. Leaving an entry runs BtnCalculateClick (SaveForm, CalcLines,
 * LoadForm, EnableControls, then read-only when browse-only). RevertScreen puts back the copy of
 * CompanyRec taken when the screen was built.
 */
#include "forms/ui/TaxFormScreen.h"

#include "client/CompanyEIN.h"
#include "client/PayDataModule.h"
#include "client/PayRecords.h"
#include "client/ProgramStart.h"
#include "components/TextRoutines.h"
#include "components/ui/CheckBoxEdit.h"
#include "components/ui/DateEdit.h"
#include "components/ui/DollarEdit.h"
#include "components/ui/EnterAsTab.h"
#include "components/ui/EntryFieldSupport.h"
#include "components/ui/FilterEdit.h"
#include "components/ui/LayoutPicture.h"
#include "components/ui/PrintoutSetup.h"
#include "components/ui/StateEdit.h"
#include "forms/FormHeader.h"
#include "forms/ui/PayFormCopy.h"
#include "platform/AppMessageBox.h"
#include "platform/Exceptions.h"
#include "platform/Folders.h"
#include "platform/ShellOpen.h"
#include "platform/report/DecodedPictures.h"
#include "platform/report/ReportErrors.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportProject.h"
#include "platform/report/ReportSystem.h"
#include "platform/ui/LedgoraApplication.h"
#include "platform/ui/ShowModal.h"

#include <QFile>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <memory>

namespace {

// How far Page Up and Page Down move the pages, in pixels.
constexpr int kPageStep = 256;
// The height of an entry laid over a field, and how far below the field's baseline it reaches.
constexpr double kEntryHeight = 0.2;
// The top of an entry is the field's baseline plus this descent minus kEntryHeight: a baseline at
// 3.0 in gives a top of 2.845 in and a bottom of 3.045 in.
constexpr double kEntryDescent = 0.045;
// Turned into pixels with the picture's dots per inch: at 100 dots per inch this gives 14 px, and
// PlaceOnField never goes below 8 px.
constexpr double kEntryTextHeight = 0.14;
// The room of an entry over a field the layout gives none.
constexpr double kDefaultEntryWidth = 1.0;

// classes is a mask of TTaxFormScreen::Frame* flags. qobject_cast also matches subclasses, while
// FrameMaskEdit matches only a plain QLineEdit, because it compares the exact meta-object.
bool IsFramedClass(const QWidget* w, int classes)
{
    if ((classes & TTaxFormScreen::FrameDollarEdit) && qobject_cast<const TDollarEdit*>(w))
        return true;
    if ((classes & TTaxFormScreen::FrameCheckBoxEdit) && qobject_cast<const TCheckBoxEdit*>(w))
        return true;
    if ((classes & TTaxFormScreen::FrameFilterEdit) && qobject_cast<const TFilterEdit*>(w))
        return true;
    if ((classes & TTaxFormScreen::FrameDateEdit) && qobject_cast<const TDateEdit*>(w))
        return true;
    if ((classes & TTaxFormScreen::FrameStateEdit) && qobject_cast<const TStateEdit*>(w))
        return true;
    return (classes & TTaxFormScreen::FrameMaskEdit) && w->metaObject() == &QLineEdit::staticMetaObject;
}

// Lets the screen hand a focus event to the entry itself before it reacts to it.
struct EntryEvents : QWidget {
    using QWidget::event;
};

// Calls the protected QWidget::event through a member pointer, which the using declaration in
// EntryEvents makes reachable. The call still dispatches virtually, so the entry's own override
// handles the event.
bool Deliver(QWidget* entry, QEvent* event)
{
    bool (QWidget::*handler)(QEvent*) = &EntryEvents::event;
    return (entry->*handler)(event);
}

// The keys a scroll area would use to move itself; eventFilter swallows them when they reach
// ScrollBox.
bool IsScrollingKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

// Any QLineEdit, subclasses included, or a TStateEdit gets the screen's focus handling.
bool IsEntryField(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const TStateEdit*>(w);
}

} // namespace

// For example, layout "W2" and page 2 give ProgramDir() followed by "forms/W2Pg2.jpg".
QString TTaxFormScreen::PictureFile(const QString& layout, int page)
{
    return ProgramDir() + QStringLiteral("forms/%1Pg%2.jpg").arg(layout).arg(page);
}

// The project is opened anew on each call, and the layout is returned by value, so the copy
// outlives the local project. A missing layout throws EReportException.
ReportLayout TTaxFormScreen::ReadFormLayout(const QString& name)
{
    ReportProject project;
    project.ProjectFile = DataModule().RaveProject.ProjectFile;
    project.Open();
    const ReportLayout* layout = project.Layout(name);
    if (!layout)
        throw EReportException(QStringLiteral("The report project \"TAXFORMS.RAV\" has no layout \"%1\".").arg(name));
    return *layout;
}

TTaxFormScreen::TTaxFormScreen(QWidget* parent, int helpContext, bool scaled)
    : TSetupScreen(parent, helpContext)
    , scaled_(scaled)
    , opened_(CompanyRec)
{
    setModal(true);
    setBrowseOnly(ClientIsBrowseOnly());

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setWidgetResizable(true);
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox->verticalScrollBar()->setTracking(true);
    // The viewport's filter catches wheel turns, and the box's own filter catches its keys; both
    // go to eventFilter.
    ScrollBox->viewport()->installEventFilter(this);
    ScrollBox->installEventFilter(this);
    pages_ = new QWidget;
    pages_->setObjectName(QStringLiteral("FormPages"));
    pages_->setAutoFillBackground(true);
    QPalette white = pages_->palette();
    white.setColor(QPalette::Window, Qt::white);
    pages_->setPalette(white);
    ScrollBox->viewport()->setPalette(white);
    pageColumn_ = new QVBoxLayout(pages_);
    pageColumn_->setContentsMargins(0, 0, 0, 0);
    pageColumn_->setSpacing(0);
    // The stretch always stays last: pages are inserted at count() - 1, so they stack downward and
    // any spare height falls below them.
    pageColumn_->addStretch(1);
    ScrollBox->setWidget(pages_);
    outer->addWidget(ScrollBox, 1);

    PanelContainer = new QWidget(this);
    PanelContainer->setObjectName(QStringLiteral("PanelContainer"));
    buttonRow_ = new QHBoxLayout(PanelContainer);
    outer->addWidget(PanelContainer);

    enterAsTab_ = new TEnterAsTab(this);
    enterAsTab_->setEnterAsTabKey(true);
    enterAsTab_->setEscapeAsClose(false);
    enterAsTab_->setParentForm(this);
    // Hands each key to the virtual FormKeyDown, so a subclass's override sees it first.
    new KeyPreview(this, [this](QKeyEvent* event) { return FormKeyDown(event); });
    new TFocusHighlight(this);
}

TLayoutPicture* TTaxFormScreen::AddPage(const ReportLayout& layout, int page)
{
    QImage picture = DecodedJpegPicture(PictureFile(layout.name, page));
    int dotsPerInch = kPictureDotsPerInch;
    // Scaling only ever shrinks. At 80 percent, both the resolution and the width become 0.8 of
    // their values, so a picture 1000 dots wide becomes 800 dots; integer division truncates.
    if (scaled_ && ScalingPercent < 100) {
        dotsPerInch = kPictureDotsPerInch * ScalingPercent / 100;
        picture = picture.scaledToWidth(picture.width() * dotsPerInch / kPictureDotsPerInch, Qt::SmoothTransformation);
    }
    // PlaceOnField sizes its fonts by this value, which belongs to the most recently added page.
    pictureDotsPerInch_ = dotsPerInch;
    // The page's size in inches, found by dividing its dots by the dots per inch.
    const QRectF whole(0, 0, picture.width() / double(dotsPerInch), picture.height() / double(dotsPerInch));
    auto* shown = new TLayoutPicture(picture, dotsPerInch, whole, pages_);
    shown->setObjectName(QStringLiteral("Img%1Pg%2").arg(layout.name).arg(page));
    pageColumn_->insertWidget(pageColumn_->count() - 1, shown, 0, Qt::AlignHCenter);
    return shown;
}

// Here dotsPerInch is the file's resolution as the caller gives it, and region goes to
// TLayoutPicture in place of the whole page.
TLayoutPicture* TTaxFormScreen::AddPageRegion(const ReportLayout& layout, int page, const QRectF& region, int dotsPerInch)
{
    QImage picture = DecodedJpegPicture(PictureFile(layout.name, page));
    int shownDotsPerInch = dotsPerInch;
    if (scaled_ && ScalingPercent < 100) {
        shownDotsPerInch = dotsPerInch * ScalingPercent / 100;
        picture = picture.scaledToWidth(picture.width() * shownDotsPerInch / dotsPerInch, Qt::SmoothTransformation);
    }
    pictureDotsPerInch_ = shownDotsPerInch;
    auto* shown = new TLayoutPicture(picture, shownDotsPerInch, region, pages_);
    shown->setObjectName(QStringLiteral("Img%1Pg%2").arg(layout.name).arg(page));
    pageColumn_->insertWidget(pageColumn_->count() - 1, shown, 0, Qt::AlignHCenter);
    return shown;
}

void TTaxFormScreen::PlaceOnField(TLayoutPicture* picture, const ReportLayout& layout, QWidget* entry,
                                  const QString& fieldName, double width)
{
    // An empty fieldName looks up the layout field named like the entry's objectName; a missing
    // field throws.
    const QString name = fieldName.isEmpty() ? entry->objectName() : fieldName;
    const LayoutElement* field = layout.Field(name);
    if (!field)
        throw EReportException(QStringLiteral("The layout \"%1\" has no field \"%2\".").arg(layout.name, name));
    // A non-positive width takes the field's own width, or 1 inch when the layout gives none.
    if (width <= 0)
        width = field->width > 0 ? field->width : kDefaultEntryWidth;
    double left = field->x1;
    // x1 is the anchor that matches the alignment. With x1 = 5.0 and width 1.2, a right-aligned
    // field starts at 3.8 and a centered one at 4.4.
    if (field->align == TextAlign::Right)
        left -= width;
    else if (field->align == TextAlign::Center)
        left -= width / 2;
    const double top = field->y1 + kEntryDescent - kEntryHeight;
    // Amounts and texts stand borderless in the page's boxes, in a size that fits them; a check
    // mark covers its box and keeps a frame of its own.
    if (auto* line = qobject_cast<QLineEdit*>(entry); line && !qobject_cast<TCheckBoxEdit*>(entry))
        line->setFrame(false);
    QFont font = entry->font();
    font.setPixelSize(std::max(8, qRound(kEntryTextHeight * pictureDotsPerInch_)));
    entry->setFont(font);
    picture->place(entry, QRectF(left, top, width, kEntryHeight));
    // Without this filter, the entry's focus changes would neither reach FieldEnter nor trigger
    // the recalculation on leaving.
    watchEntry(entry);
}

QPushButton* TTaxFormScreen::AddButton(const char* name, const QString& caption, const QString& hint)
{
    auto* button = new QPushButton(caption, PanelContainer);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    button->setAutoDefault(false);
    // With no focus of its own, clicking a button does not move the focus out of the current
    // entry.
    button->setFocusPolicy(Qt::NoFocus);
    buttonRow_->addWidget(button);
    return button;
}

void TTaxFormScreen::AddNoteStrip(QWidget* strip)
{
    // Assumes the top layout is the QVBoxLayout built by the constructor; the strip goes between
    // the scroll box and the button row.
    auto* outer = static_cast<QVBoxLayout*>(layout());
    outer->insertWidget(outer->indexOf(PanelContainer), strip);
}

void TTaxFormScreen::FinishFrame(int framedClasses, QSize clientSize)
{
    focusFrame_ = new TFocusFrame(pages_);
    focusFrame_->setFramedEntries([framedClasses](const QWidget* w) { return IsFramedClass(w, framedClasses); });
    // An unscaled screen is resized to at least its minimum size hint.
    if (scaled_)
        ScaleScreen(this, clientSize);
    else
        resize(clientSize.expandedTo(minimumSizeHint()));
}

void TTaxFormScreen::watchEntry(QWidget* entry)
{
    entry->installEventFilter(this);
}

int TTaxFormScreen::ScrollPosition() const
{
    return ScrollBox->verticalScrollBar()->value();
}

int TTaxFormScreen::ScrollRange() const
{
    return ScrollBox->verticalScrollBar()->maximum();
}

void TTaxFormScreen::ScrollTo(int position)
{
    // Clamped to 0 through the scroll bar's maximum, so Page Up near the top stops at 0.
    ScrollBox->verticalScrollBar()->setValue(std::clamp(position, 0, ScrollRange()));
}

void TTaxFormScreen::PageUp()
{
    ScrollTo(ScrollPosition() - kPageStep);
}

void TTaxFormScreen::PageDown()
{
    ScrollTo(ScrollPosition() + kPageStep);
}

bool TTaxFormScreen::FormKeyDown(QKeyEvent* event)
{
    // The keypad flag is dropped, so keypad arrows count as plain keys. Returning true means the
    // key is used up; false lets it go on.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool plainOrCtrl = modifiers == Qt::NoModifier || modifiers == Qt::ControlModifier;
    const bool ctrl = modifiers == Qt::ControlModifier;
    const int step = ScrollBox->verticalScrollBar()->singleStep();
    switch (event->key()) {
    case Qt::Key_PageUp:
        if (!plainOrCtrl)
            return false;
        PageUp();
        return true;
    case Qt::Key_PageDown:
        if (!plainOrCtrl)
            return false;
        PageDown();
        return true;
    case Qt::Key_Up:
        if (!plainOrCtrl)
            return false;
        ScrollTo(ScrollPosition() - step);
        return true;
    case Qt::Key_Down:
        if (!plainOrCtrl)
            return false;
        ScrollTo(ScrollPosition() + step);
        return true;
    // Home and End act only with Ctrl alone. They scroll to an end and move the focus to the first
    // or last field.
    case Qt::Key_Home:
        if (!ctrl)
            return false;
        ScrollTo(0);
        if (QWidget* first = FirstField())
            first->setFocus(Qt::OtherFocusReason);
        return true;
    case Qt::Key_End:
        if (!ctrl)
            return false;
        ScrollTo(ScrollRange());
        if (QWidget* last = LastField())
            last->setFocus(Qt::OtherFocusReason);
        return true;
    default:
        return false;
    }
}

bool TTaxFormScreen::eventFilter(QObject* watched, QEvent* event)
{
    // FormMouseWheel always returns true, so the area never scrolls itself on a wheel turn.
    if (watched == ScrollBox->viewport() && event->type() == QEvent::Wheel)
        return FormMouseWheel(static_cast<QWheelEvent*>(event));
    // Moving keys the screen and the entry left alone stop here: the box scrolls by the screen's
    // keys only. Esc and the rest go on to the window.
    if (watched == ScrollBox && event->type() == QEvent::KeyPress && IsScrollingKey(static_cast<QKeyEvent*>(event)->key()))
        return true;
    auto* entry = qobject_cast<QWidget*>(watched);
    if (entry && entry->window() == this && IsEntryField(entry)) {
        // Focus changes caused by switching windows skip this handling and go on to TSetupScreen.
        if (event->type() == QEvent::FocusIn && !IsWindowSwitch(static_cast<QFocusEvent*>(event))) {
            Deliver(entry, event);
            FieldEnter(entry);
            // Returning true after Deliver keeps Qt from handing the same event to the entry a
            // second time.
            return true;
        }
        // The entry finishes its own leaving (formatting, its checks) before the screen calculates.
        if (event->type() == QEvent::FocusOut && !IsWindowSwitch(static_cast<QFocusEvent*>(event))) {
            Deliver(entry, event);
            FieldExit(entry);
            return true;
        }
    }
    return TSetupScreen::eventFilter(watched, event);
}

bool TTaxFormScreen::FormMouseWheel(QWheelEvent* event)
{
    const int step = ScrollBox->verticalScrollBar()->singleStep();
    const int delta = event->angleDelta().y();
    // Each wheel event moves exactly one single step, however large its delta; a negative delta
    // scrolls down.
    if (delta != 0)
        ScrollTo(ScrollPosition() + (delta < 0 ? step : -step));
    return true;
}

void TTaxFormScreen::FieldEnter(QWidget*)
{
}

// Screens that do not override this recalculate whenever an entry loses focus.
void TTaxFormScreen::FieldExit(QWidget*)
{
    BtnCalculateClick();
}

void TTaxFormScreen::BtnCalculateClick()
{
    // SaveForm reads the entries, CalcLines works out the lines, and LoadForm shows the results.
    // applyBrowseOnly comes last, so a browse-only screen ends up read-only whatever
    // EnableControls has set.
    SaveForm();
    CalcLines();
    LoadForm();
    EnableControls();
    applyBrowseOnly();
}

void TTaxFormScreen::BtnCloseClick()
{
    CloseScreen();
}

void TTaxFormScreen::SaveScreen()
{
    SaveForm();
    CalcLines();
    // Unlike BtnCalculateClick, this posts the company record and does not reload the entries.
    DataModule().RSCompany.PostRec();
}

void TTaxFormScreen::RevertScreen()
{
    CompanyRec = opened_;
}

void TTaxFormScreen::applyBrowseOnly()
{
    if (browseOnly())
        MakeEntriesReadOnly();
}

void TTaxFormScreen::showEvent(QShowEvent* event)
{
    // shown_ makes the reset to the top, FormShow and the read-only pass run only on the first
    // show.
    if (!shown_) {
        shown_ = true;
        ScrollTo(0);
        FormShow();
        applyBrowseOnly();
    }
    TSetupScreen::showEvent(event);
}

void TTaxFormScreen::LoadCompanyHeader(const QString& nameEntry)
{
    const FormHeader header = CompanyFormHeader(CompanyRec);
    // Names with no matching QLineEdit child are skipped, so a screen may lack any of these boxes.
    const auto put = [this](const QString& name, const QString& text) {
        if (auto* entry = findChild<QLineEdit*>(name))
            entry->setText(text);
    };
    // Fills EIN1 through EIN<kEINBoxes>, one box each.
    for (int k = 1; k <= FormHeader::kEINBoxes; ++k)
        put(QStringLiteral("EIN%1").arg(k), header.EINBox(k));
    put(nameEntry, header.Name);
    put(QStringLiteral("TradeName"), header.TradeName);
    put(QStringLiteral("Address"), header.Address);
    put(QStringLiteral("SuiteNum"), header.SuiteNum);
    put(QStringLiteral("City"), header.City);
    put(QStringLiteral("State"), header.State);
    put(QStringLiteral("ZipCode"), header.ZipCode);
    put(QStringLiteral("ForeignCountry"), header.ForeignCountry);
    put(QStringLiteral("ForeignProvCo"), header.ForeignProvCo);
    put(QStringLiteral("ForeignZipCode"), header.ForeignZipCode);
}

void TTaxFormScreen::SetUpFormReport(ReportSystem& report, const PrintoutFrame& frame)
{
    SetUpPrintout(report, this, frame);
}

void TTaxFormScreen::PrintForm(ReportSystem& report, FormOutputSet set, const QString& caption,
                               const std::function<void()>& validate, const std::function<void(TFrmFormCopy&)>& adjust)
{
    // Recalculates first, so the printout carries current values. An exception from validate
    // leaves before the dialog, and nothing prints.
    BtnCalculateClick();
    if (validate)
        validate();
    ApplyOutputSet(report, set);
    bool ok = false;
    {
        // The dialog lives only inside this block and is destroyed before the report runs.
        auto dialog = std::make_unique<TFrmFormCopy>(this);
        dialog->setWindowTitle(caption);
        if (adjust)
            adjust(*dialog);
        ok = ShowModal(*dialog) == QDialog::Accepted;
    }
    if (!ok)
        return;
    // Errors raised while the report runs are shown to the user and are not passed to the caller.
    try {
        report.Execute();
    } catch (const std::exception& error) {
        LedgoraApplication::ShowException(error);
    }
}

void TTaxFormScreen::RequireCompanyEIN(const QString& form)
{
    // A fault text, when present, becomes an EFieldException, with each tilde turned into a line
    // break.
    if (const std::optional<QString> fault = CompanyEINFault(CompanyRec, form))
        throw EFieldException(TildeToLineBreak(*fault));
}

void TTaxFormScreen::ShowInstructions(const QString& fileName, const QString& missingMessage)
{
    // When the file is missing, a stop message is shown and nothing is opened.
    if (!QFile::exists(fileName)) {
        AppMessageBox(missingMessage, QLatin1String(kApplicationTitle), MbOk | MbIconStop);
        return;
    }
    ShellOpen(QUrl::fromLocalFile(fileName));
}
