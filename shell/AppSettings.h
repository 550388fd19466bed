#pragma once

#include <QString>
#include <QStringList>

// The three choices the program keeps between runs, per user, under the program title.
class AppSettings {
public:
    static const QStringList& countries();

    static QString ebayCountry();
    static void setEbayCountry(const QString& country);
    // Box states: 1 ticked, 0 clear.
    static int viewSellersOtherItems();
    static void setViewSellersOtherItems(int state);
    static int viewSellersFeedback();
    static void setViewSellersFeedback(int state);

    static void sync();
};
