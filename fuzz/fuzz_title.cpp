// SPDX-License-Identifier: GPL-3.0-or-later
// Any page title, under any of the countries' rules, splits without a crash.
#include "query/AuctionTitleParser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const char* const codes[] = { "US", "UK", "CA", "AU", "IT", "DE", "", "XX" };
    if (size == 0)
        return 0;
    const QString code = QLatin1String(codes[data[0] % 8]);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    // Both decodings: titles come as UTF-16 from the browser.
    for (const QString& title : { QString::fromUtf8(bytes),
             QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2) }) {
        const ParsedTitle parsed
            = AuctionTitleParser::parse(title, code.isEmpty() ? QStringLiteral("US") : code);
        if (!parsed.endTime.isValid() || parsed.endTimeText.isEmpty())
            __builtin_trap();
    }
    return 0;
}
