// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogControls.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "TestProgram.h"
#include "TestSite.h"
#include "WebTestUtil.h"
#include "app/frm_bwn2_NewMain.h"
#include "manage/frm_bwn1_DBedit.h"
#include "query/SiteConfigFiles.h"
#include "shell/AppSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QtTest>

// Address profiles: the shipped ones, broken ones, and the choice of one at start-up and later.
class tst_SiteConfig : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot ending in _data with the slot of the same name: it fills the table
    // first, then runs the test once for each row.
    void shippedProfilesHaveEveryPiece_data();
    void shippedProfilesHaveEveryPiece();
    void lackingOrBrokenPieces_data();
    void lackingOrBrokenPieces();
    void unquotedCommasStayOneValue();
    void templateFields_data();
    void templateFields();
    void countryCodes_data();
    void countryCodes();
    void startUpFallsBackToTheOtherProfile();
    void startUpRefusedWithoutAnyProfile();
    void choosingAProfileAppliesAtOnce();
};

void tst_SiteConfig::shippedProfilesHaveEveryPiece_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("scheme");
    QTest::newRow("classic") << "classic"
                             << "Classic"
                             << "http";
    QTest::newRow("today") << "today"
                           << "Today's site"
                           << "https";
}

// Loads a shipped profile, checks its identity and domains, then walks the full list of address
// pieces. A piece must either expand to a usable address or be absent together with a stated
// reason.
void tst_SiteConfig::shippedProfilesHaveEveryPiece()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, scheme);
    // Made before anything is loaded, because the profile paths used by SiteConfigFiles lie in
    // this folder.
    TestFolder folder;
    QVERIFY(folder.isValid());
    SiteConfig site;
    SiteConfigFiles::Failure failure;
    // The failure text becomes the test's message, so a profile that does not load shows which
    // piece was at fault.
    QVERIFY2(SiteConfigFiles::load(id, site, &failure), qPrintable(failure.problem));
    QCOMPARE(site.profileId(), id);
    QCOMPARE(site.profile().name, name);
    QCOMPARE(site.domain("UK"), QString("ebay.co.uk"));
    // An empty country code stands for the US domain, while a code the profile does not know gives
    // an empty string instead of a default.
    QCOMPARE(site.domain(""), QString("ebay.com"));
    QCOMPARE(site.domain("FR"), QString());
    // Every address the profile offers is built on its scheme and never with an empty piece.
    for (const QString& piece : AddressProfile::addressPieces()) {
        // For a piece that is not offered, the null address and the non-empty reason must go
        // together. There is nothing to expand, so the loop moves on.
        if (!site.offers(piece)) {
            QVERIFY(site.address(piece) == nullptr);
            QVERIFY(!site.missingReason(piece).isEmpty());
            continue;
        }
        // Fills the fields by their enum position, whichever of them the piece uses. The item must
        // be digits, since a template refuses to expand with any other item, as templateFields
        // shows.
        AddressValues values;
        values[size_t(AddressField::Text)] = "x";
        values[size_t(AddressField::User)] = "seller_1";
        values[size_t(AddressField::Item)] = "123";
        values[size_t(AddressField::Records)] = "50";
        values[size_t(AddressField::Product)] = "all";
        const QString address = site.buildAddress(piece, "DE", values);
        QVERIFY2(address.startsWith(scheme + "://"), qPrintable(piece + ": " + address));
        // A brace left over would be a field that was not replaced, and "://." would be a host
        // whose first part came out empty.
        QVERIFY2(!address.contains("{") && !address.contains("://."), qPrintable(address));
    }
}

// Each row spoils one key of today's profile. The problem column holds only the part of the
// message that must appear, so the rest of the wording is free to change.
void tst_SiteConfig::lackingOrBrokenPieces_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value"); // empty: the key is left out
    QTest::addColumn<QString>("problem");

    // The first four rows take a key out of four different sections, and each must be reported as
    // lacking, by section and key.
    QTest::newRow("no address") << "Addresses"
                                << "seller_feedback"
                                << ""
                                << "lacks the piece [Addresses] seller_feedback";
    QTest::newRow("no search piece") << "Search"
                                     << "buy_it_now"
                                     << ""
                                     << "lacks the piece [Search] buy_it_now";
    QTest::newRow("no domain") << "Domains"
                               << "IT"
                               << ""
                               << "lacks the piece [Domains] IT";
    QTest::newRow("no link rule") << "Links"
                                  << "item"
                                  << ""
                                  << "lacks the piece [Links] item";
    // The key is present here, so the message changes from "lacks the piece" to "cannot be used".
    // The template names a field, seller, that does not exist.
    QTest::newRow("unknown field") << "Addresses"
                                   << "seller_feedback"
                                   << "{host:main_page}/fdbk/{seller}"
                                   << "[Addresses] seller_feedback cannot be used: unknown field";
    QTest::newRow("unknown encoding") << "Search"
                                      << "words"
                                      << "_nkw={words:base64}"
                                      << "[Search] words cannot be used: unknown encoding";
    // The fault shows in the address but its cause is in another section, so the message must name
    // both the address key and the host key it refers to.
    QTest::newRow("unknown host") << "Addresses"
                                  << "usercheck_about"
                                  << "{host:members}/usr/{user}"
                                  << "[Addresses] usercheck_about cannot be used: [Hosts] members";
    // The group and the character class are both left open, which makes this an invalid regular
    // expression.
    QTest::newRow("broken pattern") << "Links"
                                    << "item"
                                    << "/itm/(["
                                    << "[Links] item cannot be used";
    // This row and the next hold plain words that must come from a fixed set of choices; an
    // unknown one is refused and not replaced by a default.
    QTest::newRow("unknown word encoding") << "Search"
                                           << "words_encoding"
                                           << "fancy"
                                           << "[Search] words_encoding cannot be used";
    QTest::newRow("unknown title rule") << "Title"
                                        << "rule"
                                        << "guess"
                                        << "[Title] rule cannot be used";
}

// Spoils one key and expects the load to fail with the right file and problem, then deletes the
// file to check the other kind of failure.
void tst_SiteConfig::lackingOrBrokenPieces()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, problem);
    TestFolder folder;
    QVERIFY(folder.isValid());
    const QString path = SiteConfigFiles::profilePath("today");
    {
        // The inner block matters: QSettings writes its changes when it is destroyed at the
        // latest, so the edited file is on disk before load reads it.
        QSettings file(path, QSettings::IniFormat);
        // An empty value in the row means that the key is removed. The part of the name before the
        // slash is the section, so "Links/item" is item under [Links].
        if (value.isEmpty())
            file.remove(section + "/" + key);
        else
            file.setValue(section + "/" + key, value);
    }
    SiteConfig site;
    SiteConfigFiles::Failure failure;
    QVERIFY(!SiteConfigFiles::load("today", site, &failure));
    QCOMPARE(failure.file, path);
    QVERIFY2(failure.problem.contains(problem), qPrintable(failure.problem));

    // With the whole file gone, the same failure object is used again, so load must replace the
    // earlier problem text and not add to it.
    QFile::remove(path);
    QVERIFY(!SiteConfigFiles::load("today", site, &failure));
    QCOMPARE(failure.problem, QString("File not found."));
    // The other profile is untouched.
    QVERIFY(SiteConfigFiles::load("classic", site, &failure));
}

// QSettings reads an INI value with unquoted commas as a list of strings. A profile edited by hand
// may hold such a value, and it must still load as one piece of text.
void tst_SiteConfig::unquotedCommasStayOneValue()
{
    TestFolder folder;
    QVERIFY(folder.isValid());
    QFile file(SiteConfigFiles::profilePath("today"));
    // The file is edited as raw bytes because QSettings would put quotes around a value with
    // commas when writing it, and the case under test would be lost.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    // Both replacements depend on the exact text of the shipped profile. QByteArray::replace
    // changes nothing when the text is not found, so keep them in step with that file.
    text.replace("records_choices=\"60,120,240\"", "records_choices=60, 120,240");
    // This comma ends up before the closing quote, so it is part of a quoted value, unlike the
    // commas in the line above.
    text.replace("_nkw={words:form}\"", "_nkw={words:form},\"");
    folder.writeFile(AddressProfile::fileName("today"), text);
    SiteConfig site;
    SiteConfigFiles::Failure failure;
    QVERIFY2(SiteConfigFiles::load("today", site, &failure), qPrintable(failure.problem));
    // 100 is not among 60, 120 and 240, and the answer is 120. It can only come out if the choices
    // after the first comma were kept, and the blank before 120 must not show in it.
    QCOMPARE(site.recordsPerPage("100"), QString("120"));
    // With no wish given, the first choice is taken.
    QCOMPARE(site.recordsPerPage(""), QString("60"));
}

// Each row gives a template, the values for user and item, and the text after expansion. An empty
// expected text means that the expansion is refused.
void tst_SiteConfig::templateFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("expected");
    // Without an encoding the value goes in unchanged, so even the space and the ampersand stay.
    QTest::newRow("raw") << "u={user}"
                         << "a b&c"
                         << ""
                         << "u=a b&c";
    // Only the space changes, to a plus sign; the ampersand is left as it is.
    QTest::newRow("plus") << "u={user:plus}"
                          << "a b&c"
                          << ""
                          << "u=a+b&c";
    // The form encoding also turns the space into a plus, but escapes the rest: & becomes %26, *
    // becomes %2A and / becomes %2F.
    QTest::newRow("form") << "u={user:form}"
                          << "a b&c*/"
                          << ""
                          << "u=a+b%26c%2A%2F";
    // Here the space becomes %20 and not a plus, and the star is escaped too.
    QTest::newRow("percent") << "u={user:percent}"
                             << "a b*"
                             << ""
                             << "u=a%20b%2A";
    // Same input as the row above; the star is the one difference between the two encodings that
    // these rows show.
    QTest::newRow("userid keeps the star") << "u={user:userid}"
                                           << "a b*"
                                           << ""
                                           << "u=a%20b*";
    // The leading zero must survive, so the item is handled as text and not as a number.
    QTest::newRow("item of digits") << "/itm/{item}"
                                    << ""
                                    << "0123"
                                    << "/itm/0123";
    // One bad item empties the whole result, so no half-built address such as "/itm/" can come
    // out.
    QTest::newRow("item with a slash is refused") << "/itm/{item}"
                                                  << ""
                                                  << "12/3"
                                                  << "";
    QTest::newRow("empty item is refused") << "/itm/{item}"
                                           << ""
                                           << ""
                                           << "";
    // A doubled opening brace stands for one literal brace, and a closing brace without a field
    // before it is copied as it is.
    QTest::newRow("doubled brace") << "a{{b}"
                                   << ""
                                   << ""
                                   << "a{b}";
}

// Compiling must succeed in each row, also where expansion is refused: a bad template is found by
// compile, a bad value only by expand.
void tst_SiteConfig::templateFields()
{
    QFETCH(QString, text);
    QFETCH(QString, user);
    QFETCH(QString, item);
    QFETCH(QString, expected);
    AddressTemplate compiled;
    QString problem;
    QVERIFY2(AddressTemplate::compile(text, compiled, &problem), qPrintable(problem));
    AddressValues values;
    values[size_t(AddressField::User)] = user;
    values[size_t(AddressField::Item)] = item;
    QCOMPARE(compiled.expand(values), expected);
}

// Maps country names to the codes used elsewhere for domains and time zones; a name that is not
// known gives US.
void tst_SiteConfig::countryCodes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::newRow("United States") << "United States"
                                   << "US";
    QTest::newRow("Australia") << "Australia"
                               << "AU";
    QTest::newRow("Canada") << "Canada"
                            << "CA";
    QTest::newRow("Italy") << "Italy"
                           << "IT";
    QTest::newRow("Germany") << "Germany"
                             << "DE";
    QTest::newRow("United Kingdom") << "United Kingdom"
                                    << "UK";
    // The names are compared with regard to case, so "germany" is unknown and falls back to US
    // instead of giving DE.
    QTest::newRow("other case is another name") << "germany"
                                                << "US";
    QTest::newRow("empty") << ""
                           << "US";
}

void tst_SiteConfig::countryCodes()
{
    QFETCH(QString, name);
    QFETCH(QString, code);
    QCOMPARE(SiteConfig::countryCodeOf(name), code);
}

// Breaks the chosen profile and expects the program to start all the same, on the other one, after
// telling the user once.
void tst_SiteConfig::startUpFallsBackToTheOtherProfile()
{
    TestFolder folder;
    ScriptedDialogs dialogs;
    QVERIFY(folder.isValid());
    // The unnamed QSettings object is destroyed at the end of this statement, which writes the
    // removal to disk before the program starts.
    QSettings(SiteConfigFiles::profilePath("today"), QSettings::IniFormat)
        .remove("Addresses/item_number");
    TestSite::chooseProfile("today");
    TestProgram program;
    QVERIFY(program.start());
    QCOMPARE(program.app().site().profileId(), QString("classic"));
    QCOMPARE(dialogs.messages().size(), 1);
    const QString text = dialogs.messages().first().text;
    // The message must give the path of the broken file, the piece at fault and the name of the
    // profile used in its place.
    QVERIFY2(text.contains(SiteConfigFiles::profilePath("today"))
            && text.contains("[Addresses] item_number") && text.contains("\"Classic\""),
        qPrintable(text));
    QVERIFY(program.stop());
}

// With both profile files deleted there is nothing to fall back on, so start returns false after a
// single message.
void tst_SiteConfig::startUpRefusedWithoutAnyProfile()
{
    TestFolder folder;
    ScriptedDialogs dialogs;
    QVERIFY(folder.isValid());
    QFile::remove(SiteConfigFiles::profilePath("today"));
    QFile::remove(SiteConfigFiles::profilePath("classic"));
    TestProgram program;
    QVERIFY(!program.start());
    QCOMPARE(dialogs.messages().size(), 1);
    const QString text = dialogs.messages().first().text;
    // The chosen profile's file is named.
    QVERIFY2(text.startsWith("Bidwren cannot start because of the file:")
            && text.contains(SiteConfigFiles::profilePath("classic"))
            && text.contains("File not found."),
        qPrintable(text));
}

// Follows one running program through a change of profile and then a refused one, checking after
// each that the site, the lists, the controls and the stored setting agree.
void tst_SiteConfig::choosingAProfileAppliesAtOnce()
{
    TestFolder folder;
    ScriptedDialogs dialogs;
    QVERIFY(folder.isValid());
    // Removes the stored choice before start-up, so that the program has to settle on a profile by
    // itself.
    QSettings(QStringLiteral("Bidwren"), QStringLiteral("Bidwren 2.0"))
        .remove("Settings/SiteProfile");
    TestProgram program;
    QVERIFY(program.start());
    // A new program folder starts with today's site.
    QCOMPARE(program.app().site().profileId(), QString("today"));
    auto* choice = program.window()->findChild<QComboBox*>("cboSiteProfile");
    QVERIFY(choice);
    QCOMPARE(choice->currentText(), QString("Today's site"));
    // What the site no longer has is there, disabled, and says why.
    const SearchEditorControls editor(program.app().searchEditor());
    // Whether a single entry is enabled is known to the combo box's item model and not to the box
    // itself. Gives nullptr when the model is of another type or the text is not in the list.
    const auto siteEntry = [](QComboBox* list, const QString& text) {
        auto* model = qobject_cast<QStandardItemModel*>(list->model());
        const int row = list->findText(text);
        return model && row >= 0 ? model->item(row) : nullptr;
    };
    // This pointer is used again after the profile change below, so the change must update the
    // entries in place; rebuilding the list would leave it dangling.
    QStandardItem* half = siteEntry(editor.cboSite, "half.com");
    QVERIFY(half);
    QVERIFY(!half->isEnabled());
    QCOMPARE(half->toolTip(), QString("Half.com closed in 2017."));
    QVERIFY(siteEntry(editor.cboSite, "ebay")->isEnabled());
    // The main window has a site list of its own, which must follow the profile just as the search
    // editor's does.
    QVERIFY(!siteEntry(program->cboSite, "yahoo - auctions")->isEnabled());
    editor.chooseSite("ebay");
    QVERIFY(!editor.chkPayPal->isEnabled());
    QVERIFY(editor.chkPayPal->toolTip().contains("PayPal"));
    QVERIFY(!editor.optCountry->isEnabled());

    // Nothing is restarted or reopened from here on: the checks below look at the same windows and
    // the same list entry as before.
    QVERIFY(program.app().chooseSiteProfile("classic"));
    QCOMPARE(program.app().site().profile().name, QString("Classic"));
    QVERIFY(half->isEnabled());
    QVERIFY(half->toolTip().isEmpty());
    QVERIFY(editor.chkPayPal->isEnabled());
    QVERIFY(editor.optCountry->isEnabled());
    // The change was made through the application and not through this box, so the box has to
    // follow it.
    QCOMPARE(choice->currentText(), QString("Classic"));
    QCOMPARE(AppSettings().siteProfile(), QString("classic"));

    // A broken profile is refused with one message; the one in use stays.
    QSettings(SiteConfigFiles::profilePath("today"), QSettings::IniFormat)
        .setValue("Links/item", "(");
    // The stored pattern is a lone opening parenthesis, which is invalid, so the load fails and
    // the change must be dropped as a whole: site, box and setting all stay at classic.
    QVERIFY(!program.app().chooseSiteProfile("today"));
    // The count covers the whole test, so it also shows that start-up and the successful change
    // before gave no message.
    QCOMPARE(dialogs.messages().size(), 1);
    QVERIFY(dialogs.messages().first().text.contains("[Links] item"));
    QCOMPARE(program.app().site().profileId(), QString("classic"));
    QCOMPARE(choice->currentText(), QString("Classic"));
    QCOMPARE(AppSettings().siteProfile(), QString("classic"));
    QVERIFY(program.stop());
}

BIDWREN_WEB_TEST_MAIN(tst_SiteConfig)
#include "tst_siteconfig.moc"
