// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ResourceFile.h"

#include "shell/ProgramFolder.h"
#include "shell/TextLines.h"

#include <QCoreApplication>

namespace {

// A list counts its rows in a 16-bit number.
constexpr int maxRows = 32767;

// The values serve as indexes into the seen array of readLists(), so a new section needs a larger
// array there as well as a row in sectionTags.
enum class Section { Sites, Categories, Regions, Countries };

struct SectionTag {
    Section section;
    const char* open;
    const char* close;
};

// Drives both the search for opening tags and the final check for missing sections; when several
// are missing, the first in this order is reported.
const SectionTag sectionTags[] = {
    { Section::Sites, "<site>", "</site>" },
    { Section::Categories, "<ebay_cat>", "</ebay_cat>" },
    { Section::Regions, "<ebay_region>", "</ebay_region>" },
    { Section::Countries, "<ebay_country>", "</ebay_country>" },
};

// The result is false in every case, so that a caller can store the reason and leave in one
// statement. The error pointer may be null.
bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

// Reads the name/value keys the way the first search does; returns the key whose value line
// would be read past the end of the file, or an empty text.
QString scanKeys(const QStringList& lines, QHash<QString, QString>* keys)
{
    const QStringList& names = ResourceFile::keyNames();
    for (int i = 0; i < lines.size(); ++i) {
        // The whole line has to equal a key, case and spaces included.
        if (!names.contains(lines.at(i)))
            continue;
        if (i + 1 >= lines.size())
            return lines.at(i);
        // A key that occurs twice keeps its last value. With a null map the scan only checks that
        // each key has a value line.
        if (keys)
            keys->insert(lines.at(i), lines.at(i + 1));
        // Steps over the value so that it is not taken for a key: after "query", a line "category"
        // is the value of query and starts no key of its own.
        ++i;
    }
    return QString();
}

}

QString ResourceFile::filePath()
{
    return ProgramFolder::file(QStringLiteral("bwn.rsc"));
}

// Works in two passes over the same lines: first the tagged sections, then the keys, which are
// only checked here and read by readKeys(). The caller's lists change only on success; on failure
// they keep what they held.
bool ResourceFile::readLists(const QString& path, ResourceLists& result, QString* error)
{
    QStringList lines;
    QString readError;
    if (!TextLines::read(path, lines, &readError))
        return fail(error,
            QCoreApplication::translate("ResourceFile", "The file cannot be opened: %1")
                .arg(readError));

    ResourceLists out;
    bool seen[4] = { false, false, false, false };
    // An entry line without a comma takes the columns of the last line that had one.
    CodeName lastPair;

    for (int i = 0; i < lines.size(); ++i) {
        const SectionTag* tag = nullptr;
        for (const SectionTag& t : sectionTags) {
            if (lines.at(i) == QLatin1String(t.open))
                tag = &t;
        }
        // Lines outside a section are passed over, among them the key lines and a closing tag that
        // follows the last counted row.
        if (!tag)
            continue;
        if (i + 1 >= lines.size())
            return fail(error,
                QCoreApplication::translate(
                    "ResourceFile", "The section %1 has no count line: the file ends after it.")
                    .arg(QLatin1String(tag->open)));
        bool ok = false;
        // Moves on to the count line. Spaces around the number are allowed, but "12a", "-1" and
        // "40000" are refused.
        const int count = lines.at(++i).trimmed().toInt(&ok);
        if (!ok || count < 0 || count > maxRows)
            return fail(error,
                QCoreApplication::translate("ResourceFile",
                    "The count of the section %1 is not a whole number from 0 to %2: "
                    "\"%3\".")
                    .arg(QLatin1String(tag->open))
                    .arg(maxRows)
                    .arg(lines.at(i)));

        QStringList sites;
        QVector<CodeName> pairs;
        // The count, not the closing tag, decides how many lines belong to the section. With a
        // count of 3 and four entry lines, the fourth is left to the outer loop, which ignores it
        // unless it is an opening tag.
        for (int row = 0; row < count; ++row) {
            if (i + 1 >= lines.size())
                return fail(error,
                    QCoreApplication::translate("ResourceFile",
                        "The section %1 counts %2 entries but the file ends after %3.")
                        .arg(QLatin1String(tag->open))
                        .arg(count)
                        .arg(row));
            const QString& line = lines.at(++i);
            if (line == QLatin1String(tag->close)) {
                // An early closing tag leaves the remaining rows empty.
                for (; row < count; ++row) {
                    // Goes on with the same row counter, so the lists end up exactly as long as
                    // the count: with a count of 3 and the closing tag after two entries, one
                    // empty row is added.
                    sites.append(QString());
                    pairs.append(CodeName());
                }
                break;
            }
            // Each line is kept both whole and as a pair, whatever the section; the switch below
            // picks the form that the section needs.
            sites.append(line);
            const qsizetype comma = line.indexOf(QLatin1Char(','));
            // Splits at the first comma only and trims nothing: "12,Books, Music" gives code "12"
            // and name "Books, Music". A following line "Other" repeats that pair. The pair also
            // outlives the section, so a first line without a comma takes the last pair of the
            // section before, or an empty one.
            if (comma >= 0)
                lastPair = CodeName { line.left(comma), line.mid(comma + 1) };
            pairs.append(lastPair);
        }

        // A section that occurs twice is no error; the later one replaces the earlier.
        seen[int(tag->section)] = true;
        switch (tag->section) {
        case Section::Sites:
            out.sites = sites;
            break;
        case Section::Categories:
            out.categories = pairs;
            break;
        case Section::Regions:
            out.regions = pairs;
            break;
        case Section::Countries:
            out.countries = pairs;
            break;
        }
    }

    for (const SectionTag& t : sectionTags) {
        if (!seen[int(t.section)])
            return fail(error,
                QCoreApplication::translate("ResourceFile", "The section %1 is missing.")
                    .arg(QLatin1String(t.open)));
    }
    // A count of 0 passes the count check but is refused here for sites, categories and regions;
    // the country list may be empty. Rows left blank by an early closing tag count as entries.
    if (out.sites.isEmpty())
        return fail(error,
            QCoreApplication::translate("ResourceFile", "The site list <site> has no entry."));
    if (out.categories.isEmpty())
        return fail(error,
            QCoreApplication::translate(
                "ResourceFile", "The category list <ebay_cat> has no entry."));
    if (out.regions.isEmpty())
        return fail(error,
            QCoreApplication::translate(
                "ResourceFile", "The region list <ebay_region> has no entry."));
    // The keys are read at the first search; a key without its value line is found now.
    const QString lastKey = scanKeys(lines, nullptr);
    if (!lastKey.isEmpty())
        return fail(error,
            QCoreApplication::translate("ResourceFile",
                "The key %1 is the last line: its value is read past the end of the "
                "file.")
                .arg(lastKey));

    // Handed over only after the last check, so the caller never sees half-read lists.
    result = out;
    return true;
}

const QStringList& ResourceFile::keyNames()
{
    // The names are matched letter for letter against the file, so odd spellings such as
    // "Exclaimation" or "Backwords_Single_Quote" cannot be changed here alone. A name taken off
    // the list is no longer recognised, and its value line would then be tested as a key.
    static const QStringList names {
        // URL keys
        QStringLiteral("query"),
        QStringLiteral("max_records_per_page"),
        QStringLiteral("min_price"),
        QStringLiteral("max_price"),
        QStringLiteral("sort_prop_end_date"),
        QStringLiteral("sort_prop_start_date"),
        QStringLiteral("sort_prop_low_price"),
        QStringLiteral("sort_prop_high_price"),
        QStringLiteral("title_and_description"),
        QStringLiteral("category"),
        QStringLiteral("region"),
        QStringLiteral("country"),
        // character keys
        QStringLiteral("Ampersand"),
        QStringLiteral("Quotes"),
        QStringLiteral("Exclaimation"),
        QStringLiteral("Carrot_Symbol"),
        QStringLiteral("Left_Paren"),
        QStringLiteral("Right_Paren"),
        QStringLiteral("Plus_Sign"),
        QStringLiteral("Equal_Sign"),
        QStringLiteral("Tilda"),
        QStringLiteral("Left_Bracket"),
        QStringLiteral("Right_Bracket"),
        QStringLiteral("Left_SquareBracket"),
        QStringLiteral("Right_SquareBracket"),
        QStringLiteral("Pipe_Symbol"),
        QStringLiteral("BackSlash"),
        QStringLiteral("Colon"),
        QStringLiteral("SemiColon"),
        QStringLiteral("Apostrophe"),
        QStringLiteral("LessThan"),
        QStringLiteral("GreaterThan"),
        QStringLiteral("Comma"),
        QStringLiteral("QuestionMark"),
        QStringLiteral("Backwords_Single_Quote"),
        QStringLiteral("Dollar_Sign"),
        // known but unused: their value lines must not be read as keys
        QStringLiteral("base"),
        QStringLiteral("search_completed_base"),
        QStringLiteral("max_records"),
        QStringLiteral("exclude"),
        QStringLiteral("<ebaytablestart>"),
        QStringLiteral("<ebaytableend>"),
    };
    return names;
}

// A file that cannot be read gives an empty map, the same as a file without keys; a caller who
// needs the reason gets it from readLists().
QHash<QString, QString> ResourceFile::readKeys(const QString& path)
{
    QHash<QString, QString> keys;
    QStringList lines;
    if (TextLines::read(path, lines))
        scanKeys(lines, &keys);
    return keys;
}

bool ResourceFile::Sub_LoadResourceLists(ResourceLists& lists, QString* error)
{
    return readLists(filePath(), lists, error);
}

QHash<QString, QString> ResourceFile::Sub_LoadResourceKeys()
{
    // Opens and scans the file again at each call; nothing is kept between calls.
    return readKeys(filePath());
}
