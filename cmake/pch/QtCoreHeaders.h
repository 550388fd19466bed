// SPDX-License-Identifier: GPL-3.0-or-later
// Qt headers that most files of the core library include, precompiled once for the library
// (cmake/BidwrenCommon.cmake). Only a speed matter: a header missing here is parsed as usual.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QTimeZone>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <QVector>
