#pragma once

// A small file system of its own for one test: a tmpfs of a given size mounted
// on a temporary folder, so that a full disk is a real one. Mounting needs root
// (and a system that lets it mount); elsewhere the test is skipped.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

class MalyDisk {
public:
    explicit MalyDisk(qint64 bajtu) {
#ifdef Q_OS_LINUX
        if (geteuid() != 0 || !m_slozka.isValid())
            return;
        const QByteArray volby = "size=" + QByteArray::number(bajtu);
        m_pripojen = mount("tmpfs", QFile::encodeName(m_slozka.path()).constData(), "tmpfs", 0,
                           volby.constData()) == 0;
#else
        Q_UNUSED(bajtu);
#endif
    }
    ~MalyDisk() {
#ifdef Q_OS_LINUX
        if (m_pripojen)
            umount2(QFile::encodeName(m_slozka.path()).constData(), MNT_DETACH);
#endif
    }
    MalyDisk(const MalyDisk&) = delete;
    MalyDisk& operator=(const MalyDisk&) = delete;

    bool pripojen() const {
        return m_pripojen;
    }
    QString cesta(const QString& nazev) const {
        return QDir(m_slozka.path()).filePath(nazev);
    }

    qint64 volno() const {
#ifdef Q_OS_LINUX
        struct statvfs s {};
        if (statvfs(QFile::encodeName(m_slozka.path()).constData(), &s) == 0)
            return static_cast<qint64>(s.f_bavail) * static_cast<qint64>(s.f_frsize);
#endif
        return -1;
    }

    // Fills the disk but for `nechat` bytes.
    void zaplnit(qint64 nechat) const {
        QFile f(cesta(QStringLiteral("vypln")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
        const qint64 kolik = volno() - nechat;
        if (kolik > 0) {
            ASSERT_EQ(f.write(QByteArray(kolik, 'v')), kolik);
        }
    }

private:
    QTemporaryDir m_slozka;
    bool m_pripojen = false;
};

#define POTREBUJE_MALY_DISK(disk)                                                                  \
    do {                                                                                           \
        if (!(disk).pripojen())                                                                    \
            GTEST_SKIP() << "a tmpfs cannot be mounted here (needs root)";                         \
    } while (false)
