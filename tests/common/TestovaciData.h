/*
 * Builds paths to files in the test-data folder that the build defines.
 */
#pragma once

#include <QString>

inline QString cestaTestovacichDat(const QString& soubor) {
    return QStringLiteral(TRASOMAT_TEST_DATA_DIR "/") + soubor;
}
