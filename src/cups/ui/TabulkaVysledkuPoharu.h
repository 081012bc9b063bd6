#pragma once

#include <QList>
#include <QStringList>
#include <QTableWidget>

// A read-only table of an evaluation: row 0 of the texts is the bold, centred
// header; the other rows are the data, numbers right-aligned. No column is fixed.
class TabulkaVysledkuPoharu final : public QTableWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TabulkaVysledkuPoharu)

public:
    explicit TabulkaVysledkuPoharu(QWidget* rodic = nullptr);

    void zobrazit(const QList<QStringList>& texty);

    // The size that shows every row and column without scrolling.
    QSize velikostObsahu() const;

    // The texts as shown, header first: what a user reads, for tests and checks.
    QList<QStringList> texty() const;
};
