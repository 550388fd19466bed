// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Scripts.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// A JavaScript string literal holding the text.
QString jsString(const QString& text)
{
    // JSON only allows an array or object at the top level, so the text travels as a single
    // element. JSON's escapes for quotes, backslashes and line breaks mean the same in JavaScript:
    // the text a"b becomes ["a\"b"], and cutting the brackets leaves "a\"b".
    const QByteArray json = QJsonDocument(QJsonArray { text }).toJson(QJsonDocument::Compact);
    // "[...]" around the one element.
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

}

// The keys here must match those WebBrowser::readDocument looks up; a key renamed on one side only
// would silently read as empty text.
QString Scripts::documentSnapshot()
{
    // Wrapped in a function so that its variables do not become globals that a later script would
    // meet.
    return QStringLiteral(R"JS((function() {
    var text = function(e) { return (e && (e.innerText || e.textContent)) || ""; };
    var result = { links: [], images: [], active: {}, selection: "",
                   title: document.title, url: document.URL };
    var links = document.links;
    for (var i = 0; i < links.length; ++i)
        result.links.push({ href: links[i].href || "", innerText: text(links[i]) });
    var images = document.images;
    for (var j = 0; j < images.length; ++j) {
        var img = images[j];
        var parent = img.parentElement;
        result.images.push({ name: img.name || "", alt: img.alt || "", src: img.src || "",
                             parentTag: parent ? parent.tagName : "",
                             parentHash: (parent && parent.hash) || "" });
    }
    var a = document.activeElement;
    if (a)
        result.active = { tagName: a.tagName || "", name: a.name || a.getAttribute("name") || "",
                          innerText: text(a), href: a.href || "" };
    var sel = window.getSelection ? window.getSelection() : null;
    result.selection = sel ? sel.toString() : "";
    return result;
})())JS");
}

// The HTML goes in as an escaped literal, so quotes or line breaks in it cannot end the script's
// string early.
QString Scripts::writeDocument(const QString& html)
{
    return QStringLiteral("(function() { document.open(); document.write(") + jsString(html)
        + QStringLiteral("); document.close(); return true; })()");
}

QString Scripts::scrollTo(int x, int y)
{
    return QStringLiteral("window.scrollTo(%1, %2)").arg(x).arg(y);
}
