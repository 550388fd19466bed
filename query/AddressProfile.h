// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// One address profile as its file holds it: every host, path and parameter piece the program
// puts into an address, the rules that read result and auction pages, and the pieces the site
// no longer offers, each with the reason. The file is an INI file read through QSettings.
struct AddressProfile {
    QString id; // "today", "classic"
    QString filePath;
    QString name; // "Today's site", "Classic"
    QString scheme; // "https", "http"
    QHash<QString, QString> domains; // country code -> domain
    QHash<QString, QString> hosts; // role -> host, "{domain}" standing for the country's domain
    QHash<QString, QString> search; // eBay search pieces
    QHash<QString, QString> addresses; // the other addresses
    QHash<QString, QString> links; // patterns of links and addresses
    QHash<QString, QString> title; // the page-title rule
    QHash<QString, QString> missing; // piece -> why the site lacks it

    // The file names of the two shipped profiles, by their ids.
    static QString fileName(const QString& id);
    static QString todayId() { return QStringLiteral("today"); }
    static QString classicId() { return QStringLiteral("classic"); }

    // Reads a profile file; false with the problem (naming the piece) when the file cannot be
    // read or lacks a piece. A piece listed under [Missing] needs no value.
    static bool read(const QString& path, AddressProfile& out, QString* problem);
    // The problem of a profile that lacks a piece; empty when every piece is there.
    QString lackingPiece() const;

    static const QStringList& countryCodes();
    static const QStringList& searchPieces();
    static const QStringList& addressPieces();
    static const QStringList& linkPieces();
};
