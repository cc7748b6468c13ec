#pragma once

#include <QList>
#include <QTableView>

namespace quorvane {

// A table of attempts that fits the width it is given: one column (the likely mistake) takes
// what the others leave and wraps its text, and when that is too little for it, the columns
// that may wrap (the time, the givens) give up their width first. Each row is as tall as its
// text, measured as its rows arrive, so reading the attempts a page at a time stays cheap.
class AttemptsTable final : public QTableView
{
public:
    explicit AttemptsTable(QWidget *parent = nullptr);

    // The column that takes the rest of the width, and those that may wrap to make room for it.
    void setColumns(int rest, QList<int> wrapping);
    // Sizes the columns to what they hold and fits them to the width; call after a new model
    // reset.
    void fitToContents();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;

private:
    // Whether any column's width changed (and with it the rows' heights).
    bool fitColumns();
    int narrowWidth(int column) const;

    int rest_ = -1;
    QList<int> wrapping_;
    QList<int> natural_;
};

} // namespace quorvane
