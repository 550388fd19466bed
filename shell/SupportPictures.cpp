// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SupportPictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPixmap>

namespace {

// A null pixmap means failure, and then the reason is in problem, which must not be null.
QPixmap loadPicture(const QString& path, QString* problem)
{
    // The ".ji" suffix names no image format Qt knows, so the reader has to recognise the format
    // by the file's content.
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        *problem = QFile::exists(path)
            ? reader.errorString()
            : QCoreApplication::translate("SupportPictures", "File not found.");
        return QPixmap();
    }
    return QPixmap::fromImage(image);
}

// The hot spot of a .cur file: its first directory entry carries it where an icon keeps its
// planes and bit count.
QPoint cursorHotSpot(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QPoint();
    // 22 bytes are the 6-byte file header and the first 16-byte directory entry. A shorter file
    // gives the hot spot (0, 0) and is not treated as an error.
    const QByteArray head = file.read(22);
    if (head.size() < 22)
        return QPoint();
    // Little-endian 16-bit value: bytes 0x10 0x01 give 16 + 256 = 272. The quint8 cast keeps bytes
    // from 0x80 up from turning negative where char is signed.
    auto word = [&head](int at) {
        return int(quint8(head.at(at))) | (int(quint8(head.at(at + 1))) << 8);
    };
    // The entry starts at byte 6 and holds the hot spot 4 and 6 bytes into it, hence 10 and 12.
    return QPoint(word(10), word(12));
}

}

// Stops at the first file that fails. Members are filled as their files load, so after false the
// earlier ones hold new pictures and the rest are unchanged. Both output pointers must be valid.
bool SupportPictures::load(const QString& folder, QString* failedFile, QString* problem)
{
    const QString base = folder + QStringLiteral("/support/");
    const QList<QPair<QString, QString>> nav {
        { QStringLiteral("back"), QStringLiteral("nav_left.ji") },
        { QStringLiteral("forward"), QStringLiteral("nav_right.ji") },
        { QStringLiteral("stop"), QStringLiteral("nav_stop.ji") },
        { QStringLiteral("refresh"), QStringLiteral("nav_refresh.ji") },
        { QStringLiteral("print"), QStringLiteral("nav_print.ji") },
    };
    // Only the path is set here; loadPicture has already stored the reason.
    auto fail = [&](const QString& file) {
        *failedFile = base + file;
        return false;
    };
    for (const auto& [key, file] : nav) {
        const QPixmap pixmap = loadPicture(base + file, problem);
        if (pixmap.isNull())
            return fail(file);
        browserNav.insert(key, QIcon(pixmap));
    }
    QPixmap pixmap = loadPicture(base + QStringLiteral("win.ji"), problem);
    if (pixmap.isNull())
        return fail(QStringLiteral("win.ji"));
    full = QIcon(pixmap);
    pixmap = loadPicture(base + QStringLiteral("win_side.ji"), problem);
    if (pixmap.isNull())
        return fail(QStringLiteral("win_side.ji"));
    side = QIcon(pixmap);
    const QString cursorFile = base + QStringLiteral("hand.cur");
    pixmap = loadPicture(cursorFile, problem);
    if (pixmap.isNull())
        return fail(QStringLiteral("hand.cur"));
    const QPoint hot = cursorHotSpot(cursorFile);
    // The hot spot is passed explicitly because QCursor would otherwise take the middle of the
    // pixmap.
    hand = QCursor(pixmap, hot.x(), hot.y());
    return true;
}
