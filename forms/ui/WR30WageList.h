#pragma once

#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>

class QLineEdit;
class TWR30WageModel;

// The entries of the WR-30 list's cells, with the rules of the entries they stand for: wages
// paid a dollar entry (six digits of dollars, cents, no minus key), base weeks two digits.
class TWR30EntryDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Told of every entry the list opens, before it shows: the screen watches it.
    std::function<void(QLineEdit* entry, int column)> EntryOpened;
    // Browse-only: the entries open read-only.
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool readOnly_ = false;
};

// The WR-30 list: the employees' rows under a heading, about six in view. Only the cell being
// edited holds an entry. Tab and Enter go through the wages and base-weeks cells row by row and
// leave the list after the last; the arrows and page keys are the window's (they scroll the list).
class TWR30WageList : public QTableView {
    Q_OBJECT
public:
    // rowsHeight: the room of the rows, in pixels; the heading comes on top.
    TWR30WageList(TWR30WageModel* model, int rowsHeight, QWidget* parent = nullptr);

    TWR30WageModel* wageModel() const { return model_; }
    TWR30EntryDelegate* entryDelegate() const { return delegate_; }

    // Opens the cell's entry and gives it the focus; null for a cell that takes no entry.
    QLineEdit* focusCell(int row, int column, Qt::FocusReason reason = Qt::OtherFocusReason);
    // The entry open now, or null.
    QLineEdit* openEntry() const;
    // What the open entry holds, into the list; and the list's value back into it.
    void commitEntry();
    void reloadEntry();

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The entry cell after (or before) `from`; invalid past the ends.
    QModelIndex neighbour(const QModelIndex& from, bool forward) const;
    // Leaves the list for the window's next (or previous) control.
    void leave(bool forward);
    void fitColumns();

    TWR30WageModel* model_;
    TWR30EntryDelegate* delegate_;
};
