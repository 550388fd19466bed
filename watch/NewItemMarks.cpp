// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/NewItemMarks.h"

#include "watch/ResultPageLinks.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

// Produces a script that runs inside a result page and puts a badge after the link of each listed
// item it finds there. script() filters the item numbers, packs them with the item number pattern
// and the translated texts into one JSON array, and inserts that into a fixed script. The pattern
// comes from ResultPageLinks, so page and program read item numbers by the same rule.
QString NewItemMarks::scriptName()
{
    return QStringLiteral("bidwren-new-item-marks");
}

QString NewItemMarks::script(const SiteConfig& site, const QSet<QString>& itemNumbers)
{
    QJsonArray numbers;
    // Entries other than 1 to 30 digits are dropped. If none remain, the result is empty, as for
    // an empty set.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,30}$"));
    for (const QString& n : itemNumbers) {
        if (digits.match(n).hasMatch())
            numbers.append(n);
    }
    if (numbers.isEmpty())
        return QString();
    // The values go in as JSON, never as script text.
    const QString data = QString::fromUtf8(QJsonDocument(
        QJsonArray { numbers, ResultPageLinks::itemNumberPattern(site),
            QCoreApplication::translate("NewItemMarks", "New"),
            QCoreApplication::translate("NewItemMarks", "New since the last look (Bidwren)") })
                                               .toJson(QJsonDocument::Compact));
    // The array arrives as data[0] numbers, data[1] pattern, data[2] badge text and data[3]
    // tooltip. A pattern the browser's engine rejects ends the script without marks. Links without
    // text, such as pictures, are passed over before the number is noted, so with a picture link
    // and a title link to the same item the badge follows the title, and just once.
    return QStringLiteral(R"((function () {
  var data = %1;
  var items = new Set(data[0]);
  var pattern;
  try { pattern = new RegExp(data[1], 'i'); } catch (e) { return; }
  var marked = new Set();
  var links = document.querySelectorAll('a[href]');
  for (var i = 0; i < links.length; ++i) {
    var a = links[i];
    var m = pattern.exec(a.href);
    var n = m && m.groups ? m.groups.item : '';
    if (!n || !items.has(n) || marked.has(n) || !a.textContent.trim()) continue;
    marked.add(n);
    var badge = document.createElement('span');
    badge.className = 'bidwren-new-item';
    badge.textContent = data[2];
    badge.title = data[3];
    badge.setAttribute('style', 'display:inline-block;margin-left:.4em;padding:0 .35em;' +
      'border-radius:.6em;background:#d93025;color:#fff;font:bold 11px sans-serif;' +
      'vertical-align:middle');
    a.insertAdjacentElement('afterend', badge);
  }
})();)")
        .arg(data);
}
