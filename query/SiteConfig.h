// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "query/AddressProfile.h"
#include "query/AddressTemplate.h"
#include "shell/ResourceFile.h"

#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QVector>

#include <array>

// Everything the program knows about the auction site for a run: the resource file's lists and
// keys and the chosen address profile, compiled once. The program object owns it and hands it
// down by const reference; the country is always a parameter of what asks it.
class SiteConfig {
public:
    // The pieces of an eBay search address, in the order they are appended.
    enum class SearchPiece {
        Start,
        StartCompleted,
        StartStores,
        Words,
        Exclude,
        WordOption,
        Category,
        CategoryAll,
        Records,
        PriceMin,
        PriceMax,
        TitleDesc,
        Sort0,
        Sort1,
        Sort2,
        Sort3,
        Region,
        Country,
        PayPal,
        BuyItNow,
        Completed,
        Count
    };
    // The rules that read links, in the order a result browser asks them.
    enum class LinkRule { Promotion, Item, HalfItem, OtherItem, Seller, ItemNumber, Count };
    static constexpr int characterKeyCount = 24;

    // Compiles a profile over the resource file's lists and keys; false with the problem (naming
    // the piece) when a piece names an unknown host, field or pattern.
    static bool build(const ResourceLists& lists, const QHash<QString, QString>& resourceKeys,
        const AddressProfile& profile, SiteConfig& out, QString* problem);

    const ResourceLists& lists() const { return m_lists; }
    const AddressProfile& profile() const { return m_profile; }
    const QHash<QString, QString>& resourceKeys() const { return m_resourceKeys; }
    // "today" or "classic": which of the shipped profiles this is.
    QString profileId() const;

    // "US", "AU", "CA", "IT", "DE", "UK" for the names of the "eBay Country:" list; "US" for any
    // other name.
    static QString countryCodeOf(const QString& countryName);

    // The eBay domain of a country code; the US domain for an empty code, empty for an unknown.
    QString domain(const QString& countryCode) const;
    // Every country's domain, for telling which site served an address.
    const QHash<QString, QString>& domains() const { return m_profile.domains; }

    // Why the site lacks a piece ("paypal", "half", "usercheck_bidding", ...), in the user's
    // language where the reason is one of the shipped profiles'; empty when the profile offers it.
    QString missingReason(const QString& piece) const;
    bool offers(const QString& piece) const { return !m_profile.missing.contains(piece); }

    const AddressTemplate& searchPiece(SearchPiece piece) const { return m_search[size_t(piece)]; }
    bool offersSearchPiece(SearchPiece piece) const { return m_searchOffered[size_t(piece)]; }
    // One of the other addresses; null when the profile lacks it.
    const AddressTemplate* address(const QString& piece) const;
    // The address of a piece for a country with the given values; empty when the profile lacks
    // the piece or a value does not fit its place.
    QString buildAddress(
        const QString& piece, const QString& countryCode, AddressValues values = {}) const;

    // True when search words are escaped by the resource file's character keys (the classic
    // form); otherwise they go in as typed and the piece's encoding applies.
    bool classicWords() const { return m_classicWords; }
    const QString& characterKey(int index) const { return m_characterKeys[size_t(index)]; }
    // The characters the classic form replaces, in the order of replacement.
    static QChar specialCharacter(int index);
    // Results per page for a typed number: the nearest the site offers, or the number itself
    // when the profile names no choices; the default for an empty text.
    QString recordsPerPage(const QString& typed) const;
    // Results per page for the other addresses: as chosen (empty stays empty) unless the site
    // offers fixed choices.
    QString recordsForListing(const QString& typed) const;

    // An empty pattern matches nothing.
    const QRegularExpression& linkPattern(LinkRule rule) const { return m_links[size_t(rule)]; }

    // Page titles: the classic rule reads item number and end time out of the title; the
    // suffix rule takes the title without the site's suffix and the item number from the address.
    bool classicTitles() const { return m_classicTitles; }
    const QString& titleSuffix() const { return m_titleSuffix; }

private:
    ResourceLists m_lists;
    AddressProfile m_profile;
    QHash<QString, QString> m_resourceKeys;
    std::array<AddressTemplate, size_t(SearchPiece::Count)> m_search;
    std::array<bool, size_t(SearchPiece::Count)> m_searchOffered {};
    QHash<QString, AddressTemplate> m_addresses;
    std::array<QRegularExpression, size_t(LinkRule::Count)> m_links;
    std::array<QString, characterKeyCount> m_characterKeys;
    bool m_classicWords = true;
    QVector<int> m_recordChoices;
    QString m_recordsDefault;
    bool m_classicTitles = true;
    QString m_titleSuffix;
};
