// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFolder.h"
#include "TestSite.h"
#include "WebTestUtil.h"
#include "tools/UserCheckPage.h"

#include <QFile>
#include <QUrlQuery>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

// Checks the user check page in three ways: as the exact text of the file, as the addresses of its
// five sections, and as the document a web engine builds from it. The literal addresses pin what
// address() returns, and the browser test then uses address() as its expected value for each
// frame. A TestFolder is created before filePath() is asked, because the page's path lies in that
// folder. The classic configuration is shared by the tests, while today's and one with closed
// hosts are built where they are needed.
class tst_UserCheckPage : public QObject {
    Q_OBJECT
private slots:
    void exactPageUnitedKingdom();
    void addressesKeepEbayNames_data();
    void addressesKeepEbayNames();
    void hostileNameStaysInert_data();
    void hostileNameStaysInert();
    void todaysSiteLacksTwoPages();

private:
    // Built once with the test object and never changed, so no test can affect another through it.
    const SiteConfig m_classic = TestSite::shipped("classic");
};

void tst_UserCheckPage::exactPageUnitedKingdom()
{
    TestFolder folder;
    QVERIFY(folder.isValid());
    const QString path = UserCheckPage::filePath();
    QCOMPARE(path, folder.file(QStringLiteral("bwn2_usercheck.htm")));
    // Every character of this name may stand in an address unescaped, so the expected text below
    // contains it as typed.
    QVERIFY(UserCheckPage::write(path, QStringLiteral("jo.smith-1_*"), m_classic, "UK"));

    // Each entry is one line of the file; the long one is a single line although it is split here
    // for reading. Spelling, letter case and quoting are all part of the comparison. Inside the
    // src attributes each & of an address is written as &amp;.
    const QStringList lines {
        QStringLiteral("<HTML><HEAD><SCRIPT LANGUAGE=javascript>"),
        QStringLiteral("function displayDiv(divNumber)"),
        QStringLiteral("{"),
        QStringLiteral("   div1.style.display='none';"),
        QStringLiteral("div2.style.display='none';"),
        QStringLiteral("div3.style.display='none';"),
        QStringLiteral("div4.style.display='none';"),
        QStringLiteral("div5.style.display='none';"),
        QStringLiteral("switch (divNumber){"),
        QStringLiteral("case 1:"),
        QStringLiteral("div1.style.display='block';"),
        QStringLiteral("break;"),
        QStringLiteral("case 2:"),
        QStringLiteral("div2.style.display='block';"),
        QStringLiteral("break;"),
        QStringLiteral("case 3:"),
        QStringLiteral("div3.style.display='block';"),
        QStringLiteral("break;"),
        QStringLiteral("case 4:"),
        QStringLiteral("div4.style.display='block';"),
        QStringLiteral("break;"),
        QStringLiteral("case 5:"),
        QStringLiteral("div5.style.display='block';"),
        QStringLiteral("break;"),
        QStringLiteral("default:"),
        QStringLiteral("}"),
        QStringLiteral("}"),
        QStringLiteral("</SCRIPT>"),
        QStringLiteral("</HEAD><BODY bgcolor=whitesmoke><table><tr>"
                       "<td valing=top nowrap><a href='' onclick='displayDiv(1); return false'>"
                       "<font face=arial size=2>Selling</font></a>&nbsp&nbsp&nbsp</td>"
                       "<td valing=top nowrap><a href='' onclick='displayDiv(2); return false'>"
                       "<font face=arial size=2>Bidding On</font></a>&nbsp&nbsp&nbsp</td>"
                       "<td valing=top nowrap><a href='' onclick='displayDiv(3); return false'>"
                       "<font face=arial size=2>Feedback</font></a>&nbsp&nbsp&nbsp</td>"
                       "<td valing=top nowrap><a href='' onclick='displayDiv(4); return false'>"
                       "<font face=arial size=2>About Me</font></a>&nbsp&nbsp&nbsp</td>"
                       "<td valing=top nowrap><a href='' onclick='displayDiv(5); return false'>"
                       "<font face=arial size=2>ID History</font></a>&nbsp&nbsp&nbsp</td>"
                       "</tr></table><hr>"
                       "<DIV id='div1'><IFRAME border=1 frameBorder=yes width=100% height=92% "
                       "SCROLLING=yes src='http://cgi6.ebay.co.uk/ws/eBayISAPI.dll?"
                       "ViewSellersOtherItems&amp;include=0&amp;userid=jo.smith-1_*&amp;sort=3"
                       "&amp;rows=25&amp;since=-1&amp;rd=1'></IFRAME></DIV>"
                       "<div id='div2'><IFRAME border=1 frameBorder=yes width=100% height=92% "
                       "SCROLLING=yes src='http://cgi6.ebay.co.uk/ws1/eBayISAPI.dll?"
                       "MfcISAPICommand=ViewBidItems&amp;userid=jo.smith-1_*&amp;completed=1"
                       "&amp;sort=3&amp;all=1&amp;rows=25'></IFRAME></div>"
                       "<div id=div3><IFRAME border=1 frameBorder=yes width=100% height=92% "
                       "SCROLLING=yes src='http://feedbackprofile.ebay.co.uk/aw-cgi/eBayISAPI.dll?"
                       "ViewFeedback&amp;userid=jo.smith-1_*'></IFRAME></div>"
                       "<div id=div4><IFRAME border=1 frameBorder=yes width=100% height=92% "
                       "SCROLLING=yes src='http://members.ebay.co.uk/ws2/eBayISAPI.dll?"
                       "ViewUserPage&amp;userid=jo.smith-1_*'></IFRAME></div>"
                       "<div id=div5><IFRAME border=1 frameBorder=yes width=100% height=92% "
                       "SCROLLING=yes src='http://contact.ebay.co.uk/ws1/eBayISAPI.dll?"
                       "ReturnUserIdHistory&amp;requested=jo.smith-1_*'></IFRAME></b></font></div>"
                       "<SCRIPT LANGUAGE=javascript>"),
        QStringLiteral("displayDiv(1);"),
        QStringLiteral("</SCRIPT>"),
        QStringLiteral("</BODY></HTML>"),
    };
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is opened without text mode, so its line ends are compared as stored: CR LF between
    // the lines and once more after the last.
    QCOMPARE(QString::fromUtf8(file.readAll()),
        lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

void tst_UserCheckPage::addressesKeepEbayNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("inAddress");
    QTest::newRow("letters, digits, . _ - *")
        << QStringLiteral("Ab.c_9-x*") << QStringLiteral("Ab.c_9-x*");
    QTest::newRow("space") << QStringLiteral("jo smith") << QStringLiteral("jo%20smith");
    // Each of these would change the address if left as it is: & starts a new parameter, # ends
    // the query, and + can be read as a space. So & becomes %26, # becomes %23 and + becomes %2B.
    QTest::newRow("query characters")
        << QStringLiteral("a&b=c#d?e+f") << QStringLiteral("a%26b%3Dc%23d%3Fe%2Bf");
    // The letter is U+00FC, which is the two bytes C3 BC in UTF-8, and each byte is escaped by
    // itself.
    QTest::newRow("non-ASCII") << QStringLiteral("m\u00fcller") << QStringLiteral("m%C3%BCller");
    // An empty name keeps the parameter with nothing after its equals sign; the address does not
    // become empty.
    QTest::newRow("empty") << QString() << QString();
}

void tst_UserCheckPage::addressesKeepEbayNames()
{
    QFETCH(QString, name);
    QFETCH(QString, inAddress);
    const SiteConfig& hosts = m_classic;
    const QString ca = QStringLiteral("CA");
    // address() returns the plain address with a bare &; the escaping for HTML belongs to write().
    QCOMPARE(UserCheckPage::address(1, name, hosts, ca),
        QStringLiteral(
            "http://cgi6.ebay.ca/ws/eBayISAPI.dll?ViewSellersOtherItems&include=0&userid=")
            + inAddress + QStringLiteral("&sort=3&rows=25&since=-1&rd=1"));
    QCOMPARE(UserCheckPage::address(2, name, hosts, ca),
        QStringLiteral("http://cgi6.ebay.ca/ws1/eBayISAPI.dll?MfcISAPICommand=ViewBidItems&userid=")
            + inAddress + QStringLiteral("&completed=1&sort=3&all=1&rows=25"));
    QCOMPARE(UserCheckPage::address(3, name, hosts, ca),
        QStringLiteral("http://feedbackprofile.ebay.ca/aw-cgi/eBayISAPI.dll?ViewFeedback&userid=")
            + inAddress);
    QCOMPARE(UserCheckPage::address(4, name, hosts, ca),
        QStringLiteral("http://members.ebay.ca/ws2/eBayISAPI.dll?ViewUserPage&userid=")
            + inAddress);
    QCOMPARE(UserCheckPage::address(5, name, hosts, ca),
        QStringLiteral("http://contact.ebay.ca/ws1/eBayISAPI.dll?ReturnUserIdHistory&requested=")
            + inAddress);
    // The sections are numbered 1 to 5. The numbers next to that range give an empty address.
    QVERIFY(UserCheckPage::address(0, name, hosts, ca).isEmpty());
    QVERIFY(UserCheckPage::address(6, name, hosts, ca).isEmpty());
}

// Each name tries another way out of the src attribute, and each would set window.hit to a value
// of its own if its script ran.
void tst_UserCheckPage::hostileNameStaysInert_data()
{
    QTest::addColumn<QString>("name");
    // The page puts its addresses in single quotes, so a bare quote would end src and turn the
    // rest into an event handler.
    QTest::newRow("single quote and handler") << QStringLiteral("x' onload='window.hit=1");
    QTest::newRow("double quote and tag") << QStringLiteral("x\"><script>window.hit=2</script>");
    // Would close the frame and add an image, which the count of images in the document shows.
    QTest::newRow("closing frame")
        << QStringLiteral("a b</IFRAME><img src=x onerror=window.hit=3>");
    // If the ampersand stayed bare, the entity would turn into a quote when the page is read, and
    // &userid= would add a second user to the query.
    QTest::newRow("entity and ampersand")
        << QStringLiteral("&#39; onload=window.hit=4 &userid=evil");
}

// Loads the written page in a real browser: the name may change nothing but the query values.
void tst_UserCheckPage::hostileNameStaysInert()
{
    QFETCH(QString, name);
    TestFolder folder;
    // A closed local port: the frames fail at once and nothing leaves the machine.
    AddressProfile closed = TestSite::shippedProfile("classic");
    // Four roles are enough for five frames, because the selling and bidding sections share one
    // host.
    for (const char* role : { "item_listing", "feedback", "member_page", "contact" })
        closed.hosts.insert(QLatin1String(role), QStringLiteral("127.0.0.1:9"));
    const SiteConfig hosts = TestSite::config(closed);
    const QString us = QStringLiteral("US");
    const QString path = UserCheckPage::filePath();
    QVERIFY(UserCheckPage::write(path, name, hosts, us));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The page has two script elements of its own, one in the head and one at the end. Closing
    // tags do not match because of their slash.
    QCOMPARE(text.count(QStringLiteral("<script"), Qt::CaseInsensitive), 2);
    // Every name in the table holds characters that must be escaped, so the raw name may not
    // appear anywhere.
    QVERIFY(!text.contains(name));

    QWebEngineView view;
    view.resize(800, 600);
    // Only the page itself has to load; the refused connections of its frames do not make this
    // false.
    QVERIFY(WebTestUtil::loadAndWait(view.page(), QUrl::fromLocalFile(path)));
    // Each frame is written with six attributes: border, frameBorder, width, height, SCROLLING and
    // src. A name that broke out of src would add a seventh. getAttribute() gives the value after
    // HTML decoding, so &amp; is a plain & again and can be compared with address().
    const QVariantMap dom = WebTestUtil::runJavaScript(view.page(),
        QStringLiteral("(function(){var f=document.querySelectorAll('iframe');var s=[];"
                       "for(var i=0;i<f.length;i++){s.push(f[i].getAttribute('src'));"
                       "if(f[i].attributes.length!==6)return {bad:'attributes'};}"
                       "return {frames:s,scripts:document.scripts.length,"
                       "images:document.images.length,hit:window.hit===undefined?0:1,"
                       "shown:document.getElementById('div1').style.display};})()"))
                                .toMap();
    QVERIFY2(!dom.contains(QStringLiteral("bad")), qPrintable(dom.value("bad").toString()));
    QCOMPARE(dom.value(QStringLiteral("scripts")).toInt(), 2);
    QCOMPARE(dom.value(QStringLiteral("images")).toInt(), 0);
    QCOMPARE(dom.value(QStringLiteral("hit")).toInt(), 0);
    // The page's closing script calls displayDiv(1), so a visible first section shows that its own
    // scripts still run with such a name in the page.
    QCOMPARE(dom.value(QStringLiteral("shown")).toString(), QStringLiteral("block"));
    const QStringList frames = dom.value(QStringLiteral("frames")).toStringList();
    QCOMPARE(frames.size(), 5);
    // The parameter that carries the name in each frame, in the order of the sections; the last
    // one differs.
    const char* const keys[] = { "userid", "userid", "userid", "userid", "requested" };
    for (int k = 0; k < 5; ++k) {
        QCOMPARE(frames.at(k), UserCheckPage::address(k + 1, name, hosts, us));
        const QUrlQuery query { QUrl(frames.at(k)) };
        // Collects every value of the parameter, so a list holding just the name proves two
        // things: it decodes back unchanged, and no second parameter of that key was slipped in.
        QCOMPARE(query.allQueryItemValues(QLatin1String(keys[k]), QUrl::FullyDecoded),
            QStringList { name });
    }
}

// Today's site has no page of a member's bids or earlier ids: those two show why, and no frame
// loads an address the site has retired.
void tst_UserCheckPage::todaysSiteLacksTwoPages()
{
    TestFolder folder;
    const SiteConfig today = TestSite::shipped("today");
    const QString name = QStringLiteral("jo smith*");
    // The name is escaped differently by place: in the query of the search address a space becomes
    // +, while in the path of the feedback and member pages it becomes %20. The asterisk is %2A in
    // both.
    QCOMPARE(UserCheckPage::address(1, name, today, "DE"),
        QStringLiteral("https://www.ebay.de/sch/i.html?_ssn=jo+smith%2A"));
    QCOMPARE(UserCheckPage::address(3, name, today, "DE"),
        QStringLiteral("https://www.ebay.de/fdbk/feedback_profile/jo%20smith%2A"));
    QCOMPARE(UserCheckPage::address(4, name, today, "DE"),
        QStringLiteral("https://www.ebay.de/usr/jo%20smith%2A"));
    // An empty address is how a section without a page is told apart; missingReason() then
    // supplies the text shown for it.
    QVERIFY(UserCheckPage::address(2, name, today, "DE").isEmpty());
    QVERIFY(UserCheckPage::address(5, name, today, "DE").isEmpty());

    const QString path = UserCheckPage::filePath();
    QVERIFY(UserCheckPage::write(path, name, today, "DE"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Five sections less the two without an address leave three frames and three links that switch
    // to them.
    QCOMPARE(text.count(QStringLiteral("<IFRAME")), 3);
    QCOMPARE(text.count(QStringLiteral("onclick='displayDiv(")), 3);
    QVERIFY(!text.contains(QStringLiteral("eBayISAPI")));
    for (const int section : { 2, 5 }) {
        const QString why = UserCheckPage::missingReason(section, today);
        QVERIFY(!why.isEmpty());
        // Shown as the link's tooltip and in place of the frame.
        QCOMPARE(text.count(why.toHtmlEscaped().replace(QLatin1Char('\''), "&#39;")), 2);
    }
}

// Supplies main(), which creates the test object after the application, so m_classic is built only
// then.
BIDWREN_WEB_TEST_MAIN(tst_UserCheckPage)

#include "tst_usercheckpage.moc"
