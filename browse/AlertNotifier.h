// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>

// One alert as the user is told it; activating it opens trackId's auction, or does what the
// action names.
struct AlertNote {
    Q_DECLARE_TR_FUNCTIONS(AlertNote)

public:
    QString summary;
    QString body; // plain text
    qint32 trackId = 0;
    QString action = tr("View Auction"); // the text of the button that activates it
};

// Where alerts go. Never blocks and never shows a modal box.
class AlertNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void notify(const AlertNote& note) = 0;

signals:
    void activated(qint32 trackId);
};
