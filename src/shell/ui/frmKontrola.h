#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;

// A plain-text report in a fixed-pitch font, such as the checks of the start
// list and of the results. The caller gives the caption and the report.
class frmKontrola final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmKontrola)

public:
    // One text per report line.
    frmKontrola(const QString& titulek, const QStringList& radky, QWidget* rodic = nullptr);
    frmKontrola(const QString& titulek, const QString& text, QWidget* rodic = nullptr);

    QString text() const;

private:
    QPlainTextEdit* m_txtVypis;
};
