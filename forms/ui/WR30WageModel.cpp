/*
 * Presents the worksheet's WR-30 wage slots as a four-column table without copying them. The
 * constructor records which slots hold an employee. Each row number is looked up through that
 * record to reach the worksheet's own WR30Row, so data reads it and setData writes straight into
 * it. Only the wages and base-weeks cells are editable; the SSN and name cells are shown only.
 */
#include "forms/ui/WR30WageModel.h"

#include "components/DollarEditRules.h"

#include <QColor>

namespace {

// An amount shown as the wages entry shows it: separators and cents, no "$".
QString WagesText(double wages)
{
    return FormatMoney(CapMoneyValue(wages), 2, false);
}

} // namespace

TWR30WageModel::TWR30WageModel(std::vector<std::optional<WR30Row>>& wageList, QObject* parent)
    : QAbstractTableModel(parent)
    , slots_(wageList)
{
    // shown_ is built only here, so the rows and their order stay as they were when the model was
    // made.
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i])
            shown_.push_back(i);
}

int TWR30WageModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int TWR30WageModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

WR30Row& TWR30WageModel::rowAt(int row) const
{
    // Maps a table row to its slot: for slots {row, empty, row}, shown_ is {0, 2} and row 1 is
    // slot 2. The row must lie within 0..rowCount()-1; it is not checked here.
    return *slots_[shown_[static_cast<std::size_t>(row)]];
}

QString TWR30WageModel::cellText(int row, int column) const
{
    const WR30Row& r = rowAt(row);
    switch (column) {
    case SSNColumn:
        return r.SocSecNum;
    case NameColumn:
        return r.Name;
    case WagesColumn:
        // The amount is capped before it is formatted, so the shown text and the entry's limits
        // agree.
        return WagesText(r.WagesPaid);
    default:
        return r.BaseWeeks;
    }
}

QVariant TWR30WageModel::data(const QModelIndex& index, int role) const
{
    // An invalid or out-of-range index has no value in any role.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int column = index.column();
    const bool fixedText = column == SSNColumn || column == NameColumn;
    switch (role) {
    case Qt::DisplayRole:
        return cellText(index.row(), column);
    case Qt::EditRole:
        if (column == WagesColumn)
            return rowAt(index.row()).WagesPaid;
        return cellText(index.row(), column);
    case Qt::TextAlignmentRole: {
        const Qt::Alignment across = column == NameColumn    ? Qt::AlignLeft
                                     : column == WagesColumn ? Qt::AlignRight
                                                             : Qt::AlignHCenter;
        return QVariant::fromValue(across | Qt::AlignVCenter);
    }
    // The SSN and the name stand black on white, whatever the visual style's colours.
    case Qt::BackgroundRole:
        return fixedText ? QVariant(QColor(Qt::white)) : QVariant();
    case Qt::ForegroundRole:
        return fixedText ? QVariant(QColor(Qt::black)) : QVariant();
    default:
        return {};
    }
}

bool TWR30WageModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only the wages and base-weeks cells accept a value, and only in the edit role.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    WR30Row& r = rowAt(index.row());
    if (index.column() == WagesColumn)
        r.WagesPaid = value.toDouble();
    else
        r.BaseWeeks = value.toString();
    // Tells the views the cell changed, so the list repaints it, for example in red when the wages
    // drop below zero.
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags TWR30WageModel::flags(const QModelIndex& index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    if (index.column() == WagesColumn || index.column() == BaseWeeksColumn)
        return Qt::ItemIsEnabled | Qt::ItemIsEditable;
    return Qt::ItemIsEnabled;
}

QVariant TWR30WageModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    // One title per column, in the Column enum's order.
    static const char* const titles[] = {"SOCIAL SECURITY NUMBER", "NAME", "WAGES PAID", " BASE WEEKS"};
    return QLatin1String(titles[section]);
}
