// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/RunningCopyChannel.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace {

// The whole request; anything else is dropped.
const QByteArray showRequest = "show\n";

}

RunningCopyChannel::RunningCopyChannel(const QString& socketPath, QObject* parent)
    : QObject(parent)
    , m_socketPath(socketPath)
    , m_server(new QLocalServer(this))
{
    // Has to be set before listen() to take effect; it limits connections to the user who runs the
    // program.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        // Takes all waiting connections, as several may have come in by the time the signal is
        // handled.
        while (QLocalSocket* peer = m_server->nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                // The request is 5 bytes and may arrive in pieces; the rest brings another
                // readyRead.
                if (peer->bytesAvailable() < showRequest.size())
                    return;
                const bool show = peer->read(showRequest.size()) == showRequest;
                // Closed after one request, valid or not, and before the signal, so that a slow
                // receiver does not hold the connection open.
                peer->disconnectFromServer();
                if (show)
                    emit showRequested();
            });
        }
    });
}

RunningCopyChannel::~RunningCopyChannel() = default;

bool RunningCopyChannel::listen(QString* error)
{
    // A socket file left by a crashed run would make listen() fail. A live copy's file would go
    // too, so only the one running copy may call this.
    QLocalServer::removeServer(m_socketPath);
    if (m_server->listen(m_socketPath))
        return true;
    if (error)
        *error = m_server->errorString();
    return false;
}

// True means that the request was written, not that a window was shown. Connecting and writing
// each have the full timeout, so a call can take about twice timeoutMs.
bool RunningCopyChannel::askToShow(const QString& socketPath, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(showRequest);
    const bool sent = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    return sent;
}
