#pragma once

#include "forms/NJ927Worksheet.h"

#include <QAbstractTableModel>

#include <optional>
#include <vector>

// The WR-30 wage list as a table: one row for every slot of the worksheet's list that holds an
// employee, in the slots' order; the columns SSN, name, wages paid and base weeks. The rows are
// the worksheet's own: an entry written here is what the worksheet calculates and prints.
class TWR30WageModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { SSNColumn, NameColumn, WagesColumn, BaseWeeksColumn, ColumnCount };

    TWR30WageModel(std::vector<std::optional<WR30Row>>& wageList, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // Display: the text the cell shows (wages with separators and cents). Edit: the wages as a
    // number, the base weeks as typed.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The text row `row`, column `column` shows.
    QString cellText(int row, int column) const;

private:
    WR30Row& rowAt(int row) const;

    std::vector<std::optional<WR30Row>>& slots_;
    std::vector<std::size_t> shown_;   // the slots that hold a row, in order
};
