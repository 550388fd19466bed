// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

// The choices the program keeps between runs, per user, under the program title. The
// program object holds one and hands it to whoever reads or writes a choice.
class AppSettings {
public:
    AppSettings();
    ~AppSettings();
    AppSettings(const AppSettings&) = delete;
    AppSettings& operator=(const AppSettings&) = delete;

    static const QStringList& countries();

    QString ebayCountry() const;
    void setEbayCountry(const QString& country);
    // Box states: 1 ticked, 0 clear.
    int viewSellersOtherItems() const;
    void setViewSellersOtherItems(int state);
    int viewSellersFeedback() const;
    void setViewSellersFeedback(int state);
    // Minutes before a tracked auction's end at which the alert comes: 0 off, default 10.
    static constexpr int MaxAlertMinutes = 24 * 60;
    int alertMinutes() const;
    void setAlertMinutes(int minutes);
    // The address profile in use: "today" (the default) or "classic".
    QString siteProfile() const;
    void setSiteProfile(const QString& profileId);
    // The windows' language: "" follows the desktop, else "en", "de" or "it".
    QString language() const;
    void setLanguage(const QString& code);
    // Window layouts as Qt saves them (QWidget::saveGeometry, QSplitter::saveState), kept as
    // base64 text; empty when none was kept. Keys below.
    QByteArray layout(const QString& key) const;
    void setLayout(const QString& key, const QByteArray& state);
    static QString mainWindowGeometryKey() { return QStringLiteral("MainWindowGeometry"); }
    static QString viewTrackSplittersKey() { return QStringLiteral("ViewTrackSplitters"); }
    void sync();

private:
    QString readValue(const QString& key) const;
    void writeValue(const QString& key, const QString& value);
    int readBox(const QString& key) const;

    std::unique_ptr<QSettings> m_settings;
};
