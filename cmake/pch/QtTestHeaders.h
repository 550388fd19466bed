// SPDX-License-Identifier: GPL-3.0-or-later
// Qt headers that the tests include, precompiled once in the test support library and reused by
// every test (cmake/BidwrenCommon.cmake; tests/CMakeLists.txt keeps their macros the same).
#include "QtGuiHeaders.h"

#include <QtTest/QtTest>

#include <QAbstractHttpServer>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QHostAddress>
#include <QListWidget>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrlQuery>
