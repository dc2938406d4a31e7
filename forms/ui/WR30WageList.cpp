#include "forms/ui/WR30WageList.h"

#include "client/PayRecords.h"
#include "components/ColourContrast.h"
#include "components/ui/DollarEdit.h"
#include "components/ui/EntryFieldSupport.h"
#include "components/ui/FilterEdit.h"
#include "forms/ui/WR30WageModel.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// The rows stand one pixel closer than their height: neighbours share their border line.
constexpr int kRowPitch = 19;
// The columns' shares of the list's width: SSN, name, wages paid, base weeks.
constexpr int kColumnShares[] = {150, 380, 120, 77};
constexpr int kShareTotal = 150 + 380 + 120 + 77;

QFont ListFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));   // stands in for Tahoma
    font.setPixelSize(std::max(9, 12 * ScalingPercent / 100));
    return font;
}

} // namespace

QWidget* TWR30EntryDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    QLineEdit* entry = nullptr;
    if (index.column() == TWR30WageModel::WagesColumn) {
        auto* wages = new TDollarEdit(parent);
        wages->setObjectName(QStringLiteral("WagesPaid%1").arg(index.row()));
        wages->setDollarDigits(6);
        wages->setCentDigits(2);
        wages->setMinusKey(false);
        wages->setTextAlignment(taRightJustify);
        entry = wages;
    } else {
        auto* weeks = new TFilterEdit(parent);
        weeks->setObjectName(QStringLiteral("BaseWeeks%1").arg(index.row()));
        weeks->setMaxLength(2);
        weeks->setValidChars(QStringLiteral("[0..9]"));
        weeks->setBeepOnInvalid(false);
        weeks->setTextAlignment(taCenter);
        entry = weeks;
    }
    entry->setFont(ListFont());
    entry->setFrame(false);
    entry->setReadOnly(readOnly_);
    if (EntryOpened)
        EntryOpened(entry, index.column());
    return entry;
}

void TWR30EntryDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // Putting the list's value in is no typing: the base weeks' ceiling is not asked again.
    const QSignalBlocker quiet(editor);
    if (auto* wages = qobject_cast<TDollarEdit*>(editor))
        wages->setValue(index.data(Qt::EditRole).toDouble());
    else if (auto* weeks = qobject_cast<QLineEdit*>(editor))
        weeks->setText(index.data(Qt::EditRole).toString());
}

void TWR30EntryDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* wages = qobject_cast<TDollarEdit*>(editor))
        model->setData(index, wages->value());
    else if (auto* weeks = qobject_cast<QLineEdit*>(editor))
        model->setData(index, weeks->text());
}

// Wages below zero show red, as in the entry, made readable on the style's field colour.
void TWR30EntryDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() == TWR30WageModel::WagesColumn && index.data(Qt::EditRole).toDouble() < 0)
        option->palette.setColor(QPalette::Text, ReadableInk(Qt::red, option->palette.color(QPalette::Base)));
}

// A message box or a menu taking the focus for a moment leaves the entry open, as it leaves an
// entry of the page: the entry is still typing into the cell when the box closes. Esc is the
// window's (Cancel), as in any entry, not a way to undo the cell.
bool TWR30EntryDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && IsWindowSwitch(static_cast<QFocusEvent*>(event)))
        return false;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        return false;
    return QStyledItemDelegate::eventFilter(watched, event);
}

TWR30WageList::TWR30WageList(TWR30WageModel* model, int rowsHeight, QWidget* parent)
    : QTableView(parent)
    , model_(model)
    , delegate_(new TWR30EntryDelegate(this))
{
    setModel(model_);
    setItemDelegate(delegate_);
    setFont(ListFont());
    setSelectionMode(NoSelection);
    setEditTriggers(CurrentChanged);
    setTabKeyNavigation(true);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    // The list is reached with Tab and by clicking a cell; a list without rows is passed over.
    setFocusPolicy(model_->rowCount() > 0 ? Qt::TabFocus : Qt::NoFocus);

    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowPitch);
    QHeaderView* heading = horizontalHeader();
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setSectionsClickable(false);
    heading->setHighlightSections(false);
    heading->setSectionResizeMode(QHeaderView::Fixed);
    heading->setDefaultAlignment(Qt::AlignCenter);

    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollMode(ScrollPerPixel);
    verticalScrollBar()->setSingleStep(kRowPitch);
    setFixedHeight(heading->sizeHint().height() + rowsHeight + 2 * frameWidth());
}

QLineEdit* TWR30WageList::openEntry() const
{
    return qobject_cast<QLineEdit*>(indexWidget(currentIndex()));
}

QLineEdit* TWR30WageList::focusCell(int row, int column, Qt::FocusReason reason)
{
    const QModelIndex index = model_->index(row, column);
    if (!(model_->flags(index) & Qt::ItemIsEditable))
        return nullptr;
    setCurrentIndex(index);
    if (!openEntry())
        edit(index);
    QLineEdit* entry = openEntry();
    if (entry && !entry->hasFocus())
        entry->setFocus(reason);
    return entry;
}

void TWR30WageList::commitEntry()
{
    if (QLineEdit* entry = openEntry())
        commitData(entry);
}

void TWR30WageList::reloadEntry()
{
    if (QLineEdit* entry = openEntry())
        delegate_->setEditorData(entry, currentIndex());
    viewport()->update();
}

QModelIndex TWR30WageList::neighbour(const QModelIndex& from, bool forward) const
{
    // The entry cells counted in order: wages of row 0, base weeks of row 0, wages of row 1, ...
    const int cells = 2 * model_->rowCount();
    int at = forward ? -1 : cells;
    if (from.isValid()) {
        if (from.column() >= TWR30WageModel::WagesColumn)
            at = 2 * from.row() + (from.column() - TWR30WageModel::WagesColumn);
        else
            at = 2 * from.row() - (forward ? 1 : 0);
    }
    const int next = forward ? at + 1 : at - 1;
    if (next < 0 || next >= cells)
        return {};
    return model_->index(next / 2, TWR30WageModel::WagesColumn + next % 2);
}

// Tab and Shift+Tab are the only moves between cells; any other key leaves the cell where it is.
QModelIndex TWR30WageList::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    if (cursorAction == MoveNext)
        return neighbour(currentIndex(), true);
    if (cursorAction == MovePrevious)
        return neighbour(currentIndex(), false);
    return currentIndex();
}

void TWR30WageList::leave(bool forward)
{
    QWidget::focusNextPrevChild(forward);
}

bool TWR30WageList::focusNextPrevChild(bool next)
{
    const QModelIndex to = neighbour(currentIndex(), next);
    if (!to.isValid()) {
        leave(next);
        return true;
    }
    focusCell(to.row(), to.column(), next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// Tabbing into the list lands on the first row's wages, tabbing back into it on the last row's
// base weeks.
void TWR30WageList::focusInEvent(QFocusEvent* event)
{
    if (event->reason() != Qt::TabFocusReason && event->reason() != Qt::BacktabFocusReason) {
        QTableView::focusInEvent(event);
        return;
    }
    QAbstractScrollArea::focusInEvent(event);
    const QModelIndex to = neighbour(QModelIndex(), event->reason() == Qt::TabFocusReason);
    if (to.isValid())
        focusCell(to.row(), to.column(), event->reason());
}

// A click on a wages or base-weeks cell enters it; the SSN and the name take no clicks.
void TWR30WageList::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    if (!(model_->flags(at) & Qt::ItemIsEditable)) {
        event->ignore();
        return;
    }
    focusCell(at.row(), at.column(), Qt::MouseFocusReason);
}

void TWR30WageList::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (hint != QAbstractItemDelegate::EditNextItem && hint != QAbstractItemDelegate::EditPreviousItem) {
        QTableView::closeEditor(editor, hint);
        return;
    }
    const bool forward = hint == QAbstractItemDelegate::EditNextItem;
    const QModelIndex to = neighbour(currentIndex(), forward);
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (to.isValid())
        focusCell(to.row(), to.column(), forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    else
        leave(forward);
}

void TWR30WageList::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    fitColumns();
}

// The columns keep their shares of the width, each at least as wide as its heading; the name
// takes what is left.
void TWR30WageList::fitColumns()
{
    const int room = viewport()->width();
    int others = 0;
    for (int c = 0; c < TWR30WageModel::ColumnCount; ++c) {
        if (c == TWR30WageModel::NameColumn)
            continue;
        const int width = std::max(room * kColumnShares[c] / kShareTotal, horizontalHeader()->sectionSizeHint(c));
        setColumnWidth(c, width);
        others += width;
    }
    setColumnWidth(TWR30WageModel::NameColumn, std::max(room - others, horizontalHeader()->sectionSizeHint(TWR30WageModel::NameColumn)));
}
